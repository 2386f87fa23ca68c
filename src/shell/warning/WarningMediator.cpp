/*
 * Listens to the warning view's yes and no, and acts by the warning's type and the postponed body
 * that the view holds. The held-back step is either a notification, which is sent again, or a
 * function, which is called.
 */
#include "shell/warning/WarningMediator.h"

#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

WarningMediator::WarningMediator(QString name, WarningView* view)
    : OrvelMediator(std::move(name), view)
{
}

void WarningMediator::onRegister()
{
    OrvelMediator::onRegister();
    if (WarningView* view = warning()) {
        follow(view, &WarningView::yes, [this] { onYes(); });
        follow(view, &WarningView::no, [this] { onNo(); });
    }
}

void WarningMediator::onYes()
{
    WarningView* view = warning();
    if (!view)
        return;
    if (view->type() == WarningView::LOSE_ANSWERS) {
        // The mark is cleared first, so that the exercise no longer counts as dirty when the
        // held-back notification goes out.
        if (ExerciseRun* exercise = openExercise())
            exercise->exerciseDirty = false;
        sendPostponedAgain();
    } else if (view->type() == WarningView::FEEDBACK_NOT_SEEN) {
        sendNotification(JXNotifications::EXERCISE_SHOW_FEEDBACK);
    } else if (view->type() == WarningView::CHANGES_NOT_SAVED) {
        // The body can hold another alternative, or an action without a function; yes then does
        // nothing more.
        const auto* action = std::get_if<PostponedAction>(&view->body());
        if (action && action->func)
            action->func();
    }
}

void WarningMediator::onNo()
{
    WarningView* view = warning();
    // For the other two types, no simply drops the held-back step.
    if (!view || view->type() != WarningView::FEEDBACK_NOT_SEEN)
        return;
    if (ExerciseRun* exercise = openExercise())
        exercise->exerciseFeedbackSeen = true;
    sendPostponedAgain();
}

// Both callers have checked that the warning exists, since it is used here without a test.
void WarningMediator::sendPostponedAgain()
{
    // A copy, since the warning may go while the notification is delivered.
    if (const auto* postponed = std::get_if<Notification>(&warning()->body())) {
        const Notification again = *postponed;
        facade().send(again);
    }
}

ExerciseRun* WarningMediator::openExercise() const
{
    const auto* menu = facade().retrieveProxy<OrvelProxy>();
    return menu ? menu->currentExerciseRun() : nullptr;
}

} // namespace vindemar
