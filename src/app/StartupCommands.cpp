/*
 * Runs start-up in two stages. A startup command registers the proxies and asks for the
 * configuration; when CONFIG_LOADED comes, a second command builds the state machine, whose states
 * load the copy and the account, wait for a login and start a session. The description methods
 * give the machine as data, shaped by flags from the configuration.
 */
#include "app/StartupCommands.h"

#include "app/ApplicationMediators.h"
#include "exercise/Exercises.h"
#include "platform/core/Device.h"
#include "platform/core/Launch.h"
#include "progress/ProgressMediator.h"
#include "services/Services.h"
#include "services/config/ConfigProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/menu/MenuTransforms.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/JXStates.h"

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace JXStates;

void OrvelStartupCommand::execute(OrvelApplication*)
{
    LaunchParameters& parameters = Launch::current().parameters;
    // The parameters are held by reference, so the insert changes the launch itself; a sessionid
    // that the launch brought stays.
    if (Device::current().playerType == "StandAlone" && !parameters.contains("sessionid"))
        parameters.insert("sessionid", "flash");

    sendNotification(ACTIVITY_TIMER_RESET);
    // The proxies come first, because the next line looks one up, and CONFIG_LOAD comes last,
    // because its answer is handled with them.
    registerServiceProxies(facade());
    openExercisesWith(proxy<XHTMLProxy>());
    sendNotification(CONFIG_LOAD);
}

void PlayerStartupCommand::execute(OrvelApplication* application)
{
    // This already sends CONFIG_LOAD, so the mediator registered at the end hears CONFIG_LOADED
    // only if the load answers after that.
    OrvelStartupCommand::execute(application);
    // Neither the file nor the launch parameters are merged yet, so this start names nothing; the
    // transform keeps it for every menu.
    registerPlayerTransforms(proxy<XHTMLProxy>(), proxy<ConfigProxy>().getDirectStart());
    ProgressMediator::reloadMenuXHTMLOnProgress = true;
    // Its onRegister follows ConfigProxy and CopyProxy and passes over one that is missing, so
    // both must be registered by now.
    facade().registerMediator<PlayerApplicationMediator>(application);
}

StateMachineDescription VindemarStartupStateMachineCommand::description(bool disableAutoTimeout)
{
    // Each row is a state, the notification sent on entering it, and the notifications that lead
    // out. STATE_LOGIN sends nothing and waits for LOGGED_IN.
    StateMachineDescription machine{
        STATE_LOAD_COPY,
        {
            {STATE_LOAD_COPY, COPY_LOAD, {{COPY_LOADED, STATE_LOAD_ACCOUNT}}},
            {STATE_LOAD_ACCOUNT, ACCOUNT_LOAD, {{ACCOUNT_LOADED, STATE_LOGIN}}},
            {STATE_LOGIN, {}, {{LOGGED_IN, STATE_START_SESSION}}},
            // A session that cannot start ends in a logout, which must lead on as it does from the title.
            {STATE_START_SESSION,
             SESSION_START,
             {{SESSION_STARTED, STATE_TITLE}, {LOGGED_OUT, STATE_CREDITS}}},
            {STATE_TITLE, {}, {{LOGGED_OUT, STATE_CREDITS}}},
            // The credits are no end: the next learner goes on to the login screen.
            {STATE_CREDITS, {}, {{LOGIN_AGAIN, STATE_LOGIN}}},
        },
    };
    // The title's LOGGED_OUT, for one, then leads to STATE_LOGIN, past the credits.
    if (disableAutoTimeout)
        machine.retarget(STATE_CREDITS, STATE_LOGIN);
    return machine;
}

void VindemarStartupStateMachineCommand::execute()
{
    facade().registerMediator<StateMachine>(description(proxy<ConfigProxy>().getConfig().disableAutoTimeout));
}

StateMachineDescription OrvelStartupStateMachineCommand::description(bool hasDirectLogin,
                                                                     bool disableAutoTimeout)
{
    // Here the menu is a step of the machine, and a lost network leads from each other state to
    // STATE_NO_NETWORK; once it is back, the steps start again from the copy.
    StateMachineDescription machine{
        STATE_LOAD_COPY,
        {
            {STATE_LOAD_COPY,
             COPY_LOAD,
             {{COPY_LOADED, STATE_LOAD_ACCOUNT}, {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_LOAD_ACCOUNT,
             ACCOUNT_LOAD,
             {{ACCOUNT_LOADED, STATE_LOGIN}, {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_LOGIN, {}, {{LOGGED_IN, STATE_LOAD_MENU}, {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_LOAD_MENU,
             MENU_XHTML_LOAD,
             {{MENU_XHTML_LOADED, STATE_START_SESSION},
              {MENU_XHTML_NOT_LOADED, STATE_CREDITS},
              {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_START_SESSION,
             SESSION_START,
             {{SESSION_STARTED, STATE_TITLE}, {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_TITLE, {}, {{LOGGED_OUT, STATE_CREDITS}, {NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_CREDITS, {}, {{NETWORK_UNAVAILABLE, STATE_NO_NETWORK}}},
            {STATE_NO_NETWORK, {}, {{NETWORK_AVAILABLE, STATE_LOAD_COPY}}},
        },
    };
    // Without a direct login, a refused one moves nothing and the machine stays in STATE_LOGIN.
    if (hasDirectLogin) {
        machine.state(STATE_LOGIN).transitions.insert(INVALID_LOGIN, STATE_CREDITS);
        machine.state(STATE_LOGIN).transitions.insert(INVALID_DATA, STATE_CREDITS);
    }
    machine.state(STATE_LOGIN).transitions.insert(CONFIG_ERROR, STATE_CREDITS);
    machine.state(STATE_LOAD_ACCOUNT).transitions.insert(CONFIG_ERROR, STATE_CREDITS);
    // Comes after the inserts, so that they are retargeted too: with both flags set, INVALID_LOGIN
    // leads to STATE_LOAD_ACCOUNT.
    if (disableAutoTimeout)
        machine.retarget(STATE_CREDITS, STATE_LOAD_ACCOUNT);
    return machine;
}

void OrvelStartupStateMachineCommand::execute()
{
    ConfigProxy& config = proxy<ConfigProxy>();
    facade().registerMediator<StateMachine>(
        description(config.getDirectLogin().has_value(), config.getConfig().disableAutoTimeout));
}

} // namespace vindemar
