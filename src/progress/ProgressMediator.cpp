#include "progress/ProgressMediator.h"

#include "services/login/LoginProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/records/User.h"

namespace vindemar {

using namespace JXNotifications;

ProgressMediator::ProgressMediator(QString name, ProgressView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(MENU_XHTML_NOT_LOADED, [this] {
        if (auto* progress = viewAs<ProgressView>())
            progress->stopBusy();
    });
    // A reloaded menu that cannot be read is reported as an error alone; the wait is over all the same.
    listen(CommonNotifications::ORVEL_ERROR, [this] {
        if (auto* progress = viewAs<ProgressView>())
            progress->stopBusy();
    });
}

void ProgressMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* progress = viewAs<ProgressView>();
    if (!progress)
        return;
    const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML();
    if (menu)
        progress->setHref(menu->href());
    const UserPtr& user = proxy<LoginProxy>().user();
    progress->setAnonymousUser(!user || user->isAnonymous());
    if (!menu) {
        // Nothing is held to show or to load again.
        progress->stopBusy();
        return;
    }
    if (reloadMenuXHTMLOnProgress)
        sendNotification(MENU_XHTML_RELOAD);
}

} // namespace vindemar
