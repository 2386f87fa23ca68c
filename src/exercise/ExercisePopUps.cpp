/*
 * Ties the marking window, its skin and the commands for marking, feedback, hints and reminders to
 * the facade. The proxy for the feedback windows is registered by a function of its own, so the
 * caller can do that at another point of the start-up than the commands and the view.
 */
#include "exercise/ExercisePopUps.h"

#include "exercise/FeedbackCommands.h"
#include "exercise/FeedbackWindows.h"
#include "exercise/MarkingShowCommand.h"
#include "exercise/MarkingView.h"
#include "platform/ui/SkinTable.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

namespace vindemar {

void registerExercisePopUps(OrvelFacade& facade)
{
    using namespace JXNotifications;
    facade.mapView<MarkingView, MarkingMediator>();
    SkinTable::add<MarkingView>(QUrl("qrc:/Vindemar/Exercise/skins/MarkingSkin.qml"));
    facade.registerCommands({
        commandFor<MarkingShowCommand>(MARKING_SHOW),
        commandFor<FeedbackShowCommand>(FEEDBACK_SHOW),
        commandFor<HintShowCommand>(HINT_SHOW),
        commandFor<FeedbackReminderShowCommand>(FEEDBACK_REMINDER_SHOW),
        commandFor<ExerciseShowFeedbackCommand>(EXERCISE_SHOW_FEEDBACK),
    });
}

void registerFeedbackWindows(OrvelFacade& facade)
{
    facade.registerProxy<FeedbackWindows>();
}

} // namespace vindemar
