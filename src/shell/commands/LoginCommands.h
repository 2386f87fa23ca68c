#pragma once

// The commands that log the learner in, register and update them, and keep their session.

#include "platform/messaging/Command.h"
#include "services/login/LoginEvent.h"
#include "services/login/LoginProxy.h"

namespace vindemar {

class LoginCommand : public Command {
public:
    void execute(const LoginEvent& event);
};

/// Whether the account checks passwords plays no part in registering.
class AddUserCommand : public Command {
public:
    void execute(const LoginEvent& event);
};

class UpdateUserCommand : public Command {
public:
    void execute(const UserChanges& changes);
};

/// For the learner who is logged in now, in the account that is loaded now.
class SessionStartCommand : public Command {
public:
    void execute();
};

class SessionStopCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
