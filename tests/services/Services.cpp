/*
 * Builds the program's services without its windows and takes them through the start-up that the
 * tests share. restart sets up a fresh facade; loadCopy, loadAccount and startSession each build
 * on the one before and check their own outcome, so a test enters at the stage it needs. The
 * notifications recorded by the facade link the steps: each outcome takes them away and leaves the
 * next step an empty list.
 */
#include "tests/services/Services.h"

#include "services/Services.h"
#include "services/documents/DocumentCommands.h"
#include "services/menu/MenuTransforms.h"
#include "services/menu/SelectionCommands.h"

#include <QDirIterator>

namespace vindemar::test {

void Services::restart()
{
    // These two are static and would carry over from the previous run, as the new facade does not
    // replace them. Settings, log and encrypted store are left alone on purpose: they outlast a
    // restart.
    Config::DEVELOPER = {};
    CopyProxy::languageCode = {};

    registerServiceProxies(facade.emplace());
    registerPlayerTransforms(the<XHTMLProxy>(), {});
    facade->registerCommands({
        commandFor<XHTMLLoadCommand>(XHTML_LOAD),
        commandFor<MenuXHTMLLoadCommand>(MENU_XHTML_LOAD),
        commandFor<MenuXHTMLReloadCommand>(MENU_XHTML_RELOAD),
        commandFor<SelectedNodeChangeCommand>(SELECTED_NODE_CHANGE),
        commandFor<SelectedNodeUpCommand>(SELECTED_NODE_UP),
    });
}

void Services::loadCopy()
{
    // The listener holds a reference to this local, so it must be removed before the function
    // returns. The wait is therefore an EXPECT; an ASSERT would return early and leave the
    // listener behind.
    bool isConfigured = false;
    facade->registerMediator<Listener>("start-up", CONFIG_LOADED, [&isConfigured] { isConfigured = true; });
    the<ConfigProxy>().loadConfig("android-config.xml");
    EXPECT_TRUE(waitUntil([&] { return isConfigured; }));
    facade->removeMediator("start-up");

    the<CopyProxy>().getCopy();
    EXPECT_THAT(outcome(), Contains("copy_loaded"));
}

void Services::loadAccount()
{
    loadCopy();
    the<ConfigProxy>().getApplicationParameters();
    settle();
    // Comes after settle, so that the answers have arrived before the clock moves.
    clock.advance(100ms);
    EXPECT_THAT(outcome(), ElementsAre("account_loaded"));
}

void Services::startSession()
{
    loadAccount();
    EXPECT_THAT(logIn(), ElementsAre("logged_in"));
    the<ProgressProxy>().startSession(the<LoginProxy>().user(), config().account);
    EXPECT_THAT(outcome(), ElementsAre("jx/session_started"));
}

QStringList Services::logIn(const UserDetails& details, double option)
{
    the<LoginProxy>().login(std::make_shared<User>(details), option);
    return outcome();
}

QStringList Services::outcome()
{
    settle();
    return facade->takeSent();
}

QStringList Services::tracesOf(const QString& secret) const
{
    QStringList traces = log.lines().filter(secret);
    // Where a variable is unset its root falls back to the folder, so one file may be listed more
    // than once. That does no harm to a check for an empty list.
    for (const QString& root : {folder.path(), qEnvironmentVariable("XDG_CONFIG_HOME", folder.path()),
                                qEnvironmentVariable("XDG_DATA_HOME", folder.path())}) {
        for (QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            if (QFile file(files.next());
                file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
                traces.append(file.fileName());
        }
    }
    return traces;
}

} // namespace vindemar::test
