/*
 * Parses INI text line by line into one flat hash, keyed by section and key joined with "/", and
 * looks settings up by the same joined key.
 */
#include "platform/core/DeploymentSettings.h"

#include "platform/core/Error.h"

#include <QFile>

namespace vindemar {

DeploymentSettings& DeploymentSettings::system()
{
    static DeploymentSettings settings;
    return settings;
}

DeploymentSettings DeploymentSettings::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read the settings file %1").arg(path));

    // `QSettings` would read backslashes, quotes, commas and "@" in a password as its own syntax.
    DeploymentSettings settings;
    QString section;
    int lineNumber = 0;
    // Trimming each line also drops the "\r" of Windows line ends.
    for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++lineNumber;
        const QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;

        // The first "=" splits a line, so `token = a=b` under `[api]` stores "a=b" as "api/token".
        // A line that starts with "=" has no key and is refused.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.sliced(1).chopped(1).trimmed();
        else if (line.indexOf(u'=') > 0)
            settings.setValue(section, line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
        else
            throw Error(QString("Line %1 of the settings file %2 is not valid").arg(lineNumber).arg(path));
    }
    return settings;
}

QString DeploymentSettings::value(const QString& section, const QString& key) const
{
    return m_values.value(section + u'/' + key);
}

void DeploymentSettings::setValue(const QString& section, const QString& key, const QString& value)
{
    // A repeated key replaces the earlier value, so the last one in a file wins.
    m_values.insert(section + u'/' + key, value);
}

} // namespace vindemar
