#pragma once

// Text handling that the platform layer and the helpers above it share.

#include <QString>

#include <functional>
#include <optional>

namespace vindemar {

/// Space, tab, line feed, form feed and carriage return. A no-break space is not blank.
constexpr bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\f'
           || character == u'\r';
}

QStringView withoutLeadingBlanks(QStringView text);
QStringView withoutTrailingBlanks(QStringView text);
QStringView withoutOuterBlanks(QStringView text);

/// Replaces each "{name}" for which there is a value. What is put in is never searched again.
QString fillPlaceholders(QStringView text,
                         const std::function<std::optional<QString>(QStringView name)>& valueOf);

} // namespace vindemar
