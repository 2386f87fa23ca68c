#pragma once

// The commands that open the windows in which an exercise talks back to the learner.

#include "exercise/ExerciseBodies.h"
#include "platform/messaging/Command.h"

namespace vindemar {

/// Shows feedback content of the exercise, its placeholders filled, in the one feedback window.
class FeedbackShowCommand : public Command {
public:
    void execute(const FeedbackRequest& request);
};

/// Shows a question's hint in the one hint window.
class HintShowCommand : public Command {
public:
    void execute(const HintRequest& request);
};

/// Shows the line of text that the notification carries in a small window titled "Feedback".
class FeedbackReminderShowCommand : public Command {
public:
    void execute(const QString& text);
};

/// Shows the score band that the mark of the exercise under way reached.
class ExerciseShowFeedbackCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
