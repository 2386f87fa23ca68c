/*
 * Small commands that start the loading of configuration, texts and application parameters through
 * their proxies, and switch the language.
 */
#include "shell/commands/ConfigCommands.h"

#include "platform/core/Launch.h"
#include "platform/core/LocalStore.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

void ConfigLoadCommand::execute()
{
    // A parameter that is missing or empty falls back to config.xml.
    const QString filename = Launch::current().parameters.value("configFile");
    proxy<ConfigProxy>().loadConfig(filename.isEmpty() ? "config.xml" : filename);
}

void CopyLoadCommand::execute()
{
    // A stored choice outranks the configuration file's language.
    if (const QString stored = LocalStore::current().value(LANGUAGE_KEY); !stored.isEmpty())
        CopyProxy::languageCode = stored;
    proxy<CopyProxy>().getCopy();
}

void AccountLoadCommand::execute()
{
    proxy<ConfigProxy>().getApplicationParameters();
}

void LanguageChangeCommand::execute(const QString& languageCode)
{
    if (languageCode == CopyProxy::languageCode)
        return;
    // The choice is stored and made current before it is announced, so listeners that read
    // CopyProxy::languageCode get the new language, and the next CopyLoadCommand finds it too.
    LocalStore::current().setValue(CopyLoadCommand::LANGUAGE_KEY, languageCode);
    CopyProxy::languageCode = languageCode;
    sendNotification(JXNotifications::LANGUAGE_CHANGED, languageCode);
}

} // namespace vindemar
