#pragma once

// The commands that log the learner out, reset the services, and log out after six idle hours.

#include "platform/messaging/Command.h"

#include <chrono>

namespace vindemar {

/// Does not wait for the service: `LOGGED_OUT` follows when it answers.
class LogoutCommand : public Command {
public:
    void execute();
};

/// The same after a failed network probe, which keeps the remembered login and the session with the
/// learning-management system, so that the learner can come back without typing.
class NetworkLostLogoutCommand : public Command {
public:
    void execute();
};

/// Forgets the learner's course, documents and account. The login, the copy and the stored language stay.
class OrvelResetCommand : public Command {
public:
    void execute();
};

/// Starts the six hours again. The timer belongs to the facade, so one run has one.
class ActivityTimerResetCommand : public Command {
public:
    static constexpr std::chrono::seconds TIMEOUT{21600};

    void execute();
};

class ItemDirtyCommand : public Command {
public:
    void execute(const QString& key);
};

class ItemCleanCommand : public Command {
public:
    void execute(const QString& key);
};

} // namespace vindemar
