/*
 * Fetches the mark of a running exercise, shows it in a pop-up window, writes the score if that is
 * still to be done, and then announces that the marks are shown. An exercise that is null, not
 * running or failed to display ends the command early, with nothing written or announced. The
 * window is the only optional step: without a pop-up layer the rest still happens.
 */
#include "exercise/MarkingShowCommand.h"

#include "exercise/ExerciseProxy.h"
#include "exercise/MarkingView.h"
#include "exercise/PopUpWindows.h"
#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

void MarkingShowCommand::execute(const ExercisePtr& exercise)
{
    if (!exercise)
        return;
    auto* run = facade().retrieveProxy<ExerciseProxy>(ExerciseProxy::NAME(*exercise));
    if (!run) {
        log().error("The exercise {0} is not running, so it cannot be marked", exercise->uid());
        return;
    }
    if (exercise->hasStylesheetFailed()) {
        log().error("The exercise {0} could not be shown, so it is not marked", exercise->uid());
        return;
    }
    const ExerciseMarkPtr mark = run->getExerciseMark();

    if (PopUpLayer* layer = PopUpLayer::forApplication()) {
        auto* window = new TitleWindow;
        window->setStyleName("markingTitleWindow");
        window->setTitle("Marking");
        auto* view = new MarkingView;
        view->setExerciseMark(mark);
        window->setContent(view);
        clampDrags(window, layer);
        layer->addPopUp(window, false);
        layer->centrePopUp(window);
        window->setCloseButtonVisible(false);
        // The layer is the context of the connection, so the captured pointer is not used after
        // the layer has gone. Single-shot, because a repeated close request must not remove the
        // same window twice.
        QObject::connect(
            window, &TitleWindow::closeRequested, layer,
            [layer, window] { guarded([&] { layer->removePopUp(window); }); }, Qt::SingleShotConnection);
    } else {
        log().error("There is no window to show the mark of {0} in", exercise->uid());
    }

    // A failed look-up of the exercise's identifier is logged by the proxy; the marks are shown all the same.
    if (mark && exercise->hasQuestions() && !run->exerciseMarkWritten())
        run->writeScore(mark);
    // Sent last, so whoever reacts to it finds the window open and the score already handed to the
    // proxy.
    sendNotification(MARKING_SHOWN, exercise);
}

} // namespace vindemar
