/*
 * Hands login, registration, update and session notifications on to the login and progress
 * proxies, keeping no state. A session start reads the user and the account as it runs, so login
 * and account loading come first.
 */
#include "shell/commands/LoginCommands.h"

#include "services/config/ConfigProxy.h"
#include "services/sessions/ProgressProxy.h"

namespace vindemar {

void LoginCommand::execute(const LoginEvent& event)
{
    proxy<LoginProxy>().login(event.user, event.loginOption, event.verified);
}

void AddUserCommand::execute(const LoginEvent& event)
{
    proxy<LoginProxy>().addUser(event.user, event.loginOption);
}

void UpdateUserCommand::execute(const UserChanges& changes)
{
    proxy<LoginProxy>().updateUser(changes);
}

void SessionStartCommand::execute()
{
    proxy<ProgressProxy>().startSession(proxy<LoginProxy>().user(), proxy<ConfigProxy>().getAccount());
}

void SessionStopCommand::execute()
{
    proxy<ProgressProxy>().stopSession();
}

} // namespace vindemar
