/*
 * Turns logout, reset and unsaved-work notifications into proxy calls, and keeps the idle timer.
 * Both logouts call the login proxy and then send the reset notification straight away.
 */
#include "shell/commands/LogoutCommands.h"

#include "platform/core/Timer.h"
#include "services/config/ConfigProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/login/LoginProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/sessions/ProgressProxy.h"

namespace vindemar {

void LogoutCommand::execute()
{
    proxy<LoginProxy>().logout();
    sendNotification(JXNotifications::ORVEL_RESET);
}

void NetworkLostLogoutCommand::execute()
{
    proxy<LoginProxy>().logout(LoginProxy::Logout::NetworkLost);
    sendNotification(JXNotifications::ORVEL_RESET);
}

void OrvelResetCommand::execute()
{
    proxy<ProgressProxy>().reset();
    proxy<OrvelProxy>().reset();
    proxy<XHTMLProxy>().reset();
    proxy<ConfigProxy>().reset();
}

namespace {

constexpr auto InactivityTimerName = "inactivityTimer";

/// Lives as long as its facade, and logs out through it.
class InactivityTimer : public QObject {
public:
    // The facade is the parent and so destroys the timer with itself, which keeps the captured
    // reference valid.
    explicit InactivityTimer(Facade& facade)
        : QObject(&facade)
        , timer(Timer::Mode::Once, ActivityTimerResetCommand::TIMEOUT,
                [&facade] { facade.sendNotification(CommonNotifications::LOGOUT); })
    {
        // execute() finds the timer again by this name; without it each call would add another
        // timer.
        setObjectName(InactivityTimerName);
    }

    Timer timer;
};

} // namespace

void ActivityTimerResetCommand::execute()
{
    // The class has no Q_OBJECT, so the search asks for a plain QObject and the cast picks out the
    // type. The first call finds nothing and creates the timer.
    auto* inactivity = dynamic_cast<InactivityTimer*>(
        facade().findChild<QObject*>(InactivityTimerName, Qt::FindDirectChildrenOnly));
    if (!inactivity)
        inactivity = new InactivityTimer(facade());
    inactivity->timer.restart();
}

void ItemDirtyCommand::execute(const QString& key)
{
    proxy<OrvelProxy>().setDirty(key);
}

void ItemCleanCommand::execute(const QString& key)
{
    proxy<OrvelProxy>().setClean(key);
}

} // namespace vindemar
