#pragma once

#include "platform/messaging/Command.h"
#include "services/notifications/Bodies.h"

namespace vindemar {

/// Opens a modal warning before something that would lose the learner's work; the warning's mediator
/// carries out the answer.
class WarningShowCommand : public Command {
public:
    /// The type is the kind of warning.
    void execute(const Postponed& body, const QString& type);
};

} // namespace vindemar
