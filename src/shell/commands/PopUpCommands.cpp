/*
 * Reports a page that did not open, and closes the titled pop-ups over an application.
 */
#include "shell/commands/PopUpCommands.h"

#include "platform/messaging/Facade.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/VindemarNotifications.h"
#include "services/records/OrvelError.h"
#include "shell/OrvelApplication.h"

namespace vindemar {

void tellNotOpened(Facade& facade, const QString& copyKey)
{
    const auto* copy = facade.retrieveProxy<CopyProxy>();
    // Without a copy proxy the notification still goes out, with an empty text.
    facade.sendNotification(
        VindemarNotifications::NOT_OPENED,
        std::make_shared<OrvelError>(0, copy ? copy->getCopyForId(copyKey) : QString(), false));
}

void CloseAllPopUpsCommand::execute(OrvelApplication* application)
{
    PopUpLayer* layer = PopUpLayer::of(application);
    if (!layer)
        return;
    // All are found first: a window leaves the layer as it closes.
    QList<QPointer<TitleWindow>> windows;
    for (QQuickItem* popUp : layer->popUps()) {
        // The cast gives null for a pop-up that is no TitleWindow, which leaves it open.
        if (auto* window = qobject_cast<TitleWindow*>(popUp))
            windows << window;
    }
    for (const QPointer<TitleWindow>& window : windows) {
        // Closing one window may destroy another in the list; its QPointer is then null and is
        // skipped.
        if (window)
            window->requestClose();
    }
}

} // namespace vindemar
