/*
 * Puts a data-loss warning into a modal window on the application's pop-up layer, and removes it
 * when it asks to close.
 */
#include "shell/warning/WarningShowCommand.h"

#include "platform/core/Guard.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "shell/VideoOverlay.h"
#include "shell/warning/WarningView.h"

namespace vindemar {

void WarningShowCommand::execute(const Postponed& body, const QString& type)
{
    PopUpLayer* layer = PopUpLayer::forApplication();
    if (!layer) {
        log().error("There is no window to show the warning {0} in", type);
        return;
    }
    auto* window = new TitleWindow;
    window->setStyleName("warningTitleWindow");
    auto* view = new WarningView;
    // Type and body go in before the content is set, because the message is built from them as
    // soon as the skin adds its label.
    view->setType(type);
    view->setBody(body);
    window->setContent(view);
    VideoOverlayHiding::followModalPopUps(*layer);
    layer->addPopUp(window, true);
    layer->centrePopUp(window);
    window->setCloseButtonVisible(false);
    // The layer is the connection's context, so the lambda cannot run after the layer is gone.
    QObject::connect(
        window, &TitleWindow::closeRequested, layer,
        [layer, window] { guarded([&] { layer->removePopUp(window); }); }, Qt::SingleShotConnection);
}

} // namespace vindemar
