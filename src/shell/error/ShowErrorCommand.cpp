/*
 * Builds the error window, shows it modally in the application's pop-up layer, and returns at
 * once. What follows the closing happens in the connected lambda, which holds its own pointer to
 * the error record.
 */
#include "shell/error/ShowErrorCommand.h"

#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "services/notifications/CommonNotifications.h"
#include "shell/VideoOverlay.h"
#include "shell/error/ErrorView.h"

namespace vindemar {

void ShowErrorCommand::execute(const OrvelErrorPtr& error)
{
    PopUpLayer* layer = PopUpLayer::forApplication();
    if (!layer) {
        log().error("There is no window to show the error {0} in", error ? error->errorContext() : QString());
        return;
    }
    auto* window = new TitleWindow;
    window->setStyleName("errorTitleWindow");
    window->setTitle(title);
    auto* view = new ErrorView;
    view->setError(error);
    window->setContent(view);
    VideoOverlayHiding::followModalPopUps(*layer);
    layer->addPopUp(window, true);
    layer->centrePopUp(window);
    // The learner closes the window with the button inside the error view instead.
    window->setCloseButtonVisible(false);

    Facade* owner = &facade();
    // The facade is the connection's context, so the layer may go first; the QPointer tells
    // whether it is still there. Being single-shot, a second close request removes nothing and
    // sends no second exit.
    QObject::connect(
        window, &TitleWindow::closeRequested, owner,
        [owner, layer = QPointer(layer), window, error] {
            guarded([&] {
                // A pop-up without an error record has nothing to say about the session.
                const bool isFatal = error && error->isFatal();
                if (layer)
                    layer->removePopUp(window);
                if (isFatal)
                    owner->sendNotification(CommonNotifications::EXIT);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace vindemar
