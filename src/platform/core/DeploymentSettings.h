#pragma once

#include "platform/core/Seam.h"

#include <QHash>
#include <QString>

namespace vindemar {

/// What differs from one installation to the next: keys, developer logins, the service's type names.
///
/// config/settings.example.ini describes every setting.
class DeploymentSettings : public Seam<DeploymentSettings> {
public:
    /// No settings at all.
    static DeploymentSettings& system();
    /// Throws when the file is missing or is not an INI file.
    static DeploymentSettings fromFile(const QString& path);

    /// Null when the setting is absent.
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    QHash<QString, QString> m_values;
};

} // namespace vindemar
