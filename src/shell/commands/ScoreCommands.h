#pragma once

// The commands that write a score and count it in the course menu once it is written.

#include "platform/messaging/Command.h"
#include "services/records/Score.h"

namespace vindemar {

/// Writes to the service and, inside a learning-management system, to that as well, without waiting for
/// the service's answer.
class ScoreWriteCommand : public Command {
public:
    void execute(const ExerciseMarkPtr& mark);
};

/// Adds a written score to its exercise in the menu that is held, and brings the menu's totals up to date.
class ScoreWrittenCommand : public Command {
public:
    void execute(const ScorePtr& score);
};

} // namespace vindemar
