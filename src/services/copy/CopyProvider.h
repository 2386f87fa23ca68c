#pragma once

#include <QMap>
#include <QString>

namespace vindemar {

/// The values for a copy text's "{name}" placeholders.
using CopyReplacements = QMap<QString, QString>;

/// Where a screen gets the texts that it shows.
class CopyProvider {
public:
    virtual ~CopyProvider() = default;

    /// The text in the current language, else in the default one, else the key itself.
    virtual QString getCopyForId(const QString& id, const CopyReplacements& replace = {}) const = 0;
    virtual QString getLanguageCode() const = 0;
    virtual QString getDefaultLanguageCode() const = 0;
};

} // namespace vindemar
