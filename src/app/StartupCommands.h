#pragma once

// Start-up: the services, the transforms of the player's documents, the application mediator, and the
// machine that leads from the copy texts to the title screen.

#include "platform/messaging/Command.h"
#include "platform/messaging/StateMachine.h"
#include "shell/OrvelApplication.h"

namespace vindemar {

/// Starts the inactivity timer, registers the services and asks for the configuration file.
class OrvelStartupCommand : public Command {
public:
    void execute(OrvelApplication* application);
};

/// Adds the player's own start-up, and the mediator of the application that is the body.
class PlayerStartupCommand : public OrvelStartupCommand {
public:
    void execute(OrvelApplication* application);
};

/// The player's machine: copy, account, login, session, title, and back to the login after a logout.
class VindemarStartupStateMachineCommand : public Command {
public:
    static StateMachineDescription description(bool disableAutoTimeout);

    void execute();
};

/// The framework's machine, which loads the menu itself and knows a state without network.
class OrvelStartupStateMachineCommand : public Command {
public:
    static StateMachineDescription description(bool hasDirectLogin, bool disableAutoTimeout);

    void execute();
};

} // namespace vindemar
