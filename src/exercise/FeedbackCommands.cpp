/*
 * Passes requests for feedback to the objects that answer them: three commands hand their payload
 * unchanged to FeedbackWindows, and the last asks the run of the current exercise.
 */
#include "exercise/FeedbackCommands.h"

#include "exercise/ExerciseProxy.h"
#include "exercise/FeedbackWindows.h"
#include "services/menu/OrvelProxy.h"

namespace vindemar {

void FeedbackShowCommand::execute(const FeedbackRequest& request)
{
    proxy<FeedbackWindows>().showFeedback(request);
}

void HintShowCommand::execute(const HintRequest& request)
{
    proxy<FeedbackWindows>().showHint(request);
}

void FeedbackReminderShowCommand::execute(const QString& text)
{
    proxy<FeedbackWindows>().showReminder(text);
}

void ExerciseShowFeedbackCommand::execute()
{
    const auto* menu = facade().retrieveProxy<OrvelProxy>();
    const ExerciseDocumentPtr& exercise = menu ? menu->currentExercise() : nullptr;
    if (!exercise)
        return;
    // Runs are found by their exercise's uid; without one, nothing is shown.
    if (auto* run = facade().retrieveProxy<ExerciseProxy>(exercise->uid()))
        run->showExerciseFeedback();
}

} // namespace vindemar
