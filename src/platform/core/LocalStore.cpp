/*
 * Keeps preferences in an INI file, opening it anew for each access, so the object itself holds
 * nothing but the path.
 */
#include "platform/core/LocalStore.h"

#include "platform/core/Logger.h"

#include <QSettings>
#include <QStandardPaths>

namespace vindemar {

LocalStore& LocalStore::system()
{
    static LocalStore store(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                            + "/settings.ini");
    return store;
}

LocalStore::LocalStore(QString path)
    : m_path(std::move(path))
{
}

QString LocalStore::value(const QString& key) const
{
    return QSettings(m_path, QSettings::IniFormat).value(key).toString();
}

void LocalStore::setValue(const QString& key, const QString& value)
{
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue(key, value);
    // Writes now, so that the status checked next covers the write; left to the destructor, a
    // failure would come too late to be logged.
    file.sync();
    if (file.status() != QSettings::NoError)
        Logger(typeid(LocalStore)).warn("Could not save {0} in {1}", key, m_path);
}

} // namespace vindemar
