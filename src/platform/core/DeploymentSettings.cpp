#include "platform/core/DeploymentSettings.h"

#include "platform/core/Error.h"

#include <QFileInfo>
#include <QSettings>

namespace vindemar {

DeploymentSettings& DeploymentSettings::system()
{
    static DeploymentSettings settings;
    return settings;
}

DeploymentSettings DeploymentSettings::fromFile(const QString& path)
{
    if (const QFileInfo info(path); !info.isFile() || !info.isReadable())
        throw Error(QString("Cannot read the settings file %1").arg(path));

    DeploymentSettings settings;
    const QSettings file(path, QSettings::IniFormat);
    // Qt reads a value with a comma in it as a list.
    for (const QString& key : file.allKeys())
        settings.m_values.insert(key, file.value(key).toStringList().join(u','));

    if (file.status() != QSettings::NoError)
        throw Error(QString("The settings file %1 is not a valid INI file").arg(path));
    return settings;
}

QString DeploymentSettings::value(const QString& section, const QString& key) const
{
    return m_values.value(section + u'/' + key);
}

void DeploymentSettings::setValue(const QString& section, const QString& key, const QString& value)
{
    m_values.insert(section + u'/' + key, value);
}

} // namespace vindemar
