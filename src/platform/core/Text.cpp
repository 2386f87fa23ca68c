/*
 * Trims blanks by narrowing views, without copying text, and fills in "{name}" placeholders.
 */
#include "platform/core/Text.h"

namespace vindemar {

QStringView withoutLeadingBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    return text;
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QStringView withoutOuterBlanks(QStringView text)
{
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

QString fillPlaceholders(QStringView text,
                         const std::function<std::optional<QString>(QStringView name)>& valueOf)
{
    QString result("");
    // The nearest `{` before each `}` opens the name, so with x = 1, "{a {x}" becomes "{a 1".
    // Without an opening brace or a value, the text is copied up to and including the `}`.
    for (qsizetype close = text.indexOf(u'}'); close >= 0; close = text.indexOf(u'}')) {
        const qsizetype open = text.lastIndexOf(u'{', close);
        const auto value = open < 0 ? std::nullopt : valueOf(text.sliced(open + 1, close - open - 1));
        result += text.first(value ? open : close + 1);
        if (value)
            result += *value;
        text = text.sliced(close + 1);
    }
    return result += text;
}

} // namespace vindemar
