#pragma once

#include "exercise/ExerciseBodies.h"
#include "platform/messaging/Command.h"

namespace vindemar {

/// Marks the exercise and opens the marking window over it. An exercise with delayed marking has its
/// score written here, once a run; the view is then told to show the marks.
class MarkingShowCommand : public Command {
public:
    void execute(const ExercisePtr& exercise);
};

} // namespace vindemar
