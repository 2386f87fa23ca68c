/*
 * Starts the one remote request of the compare screen when the mediator is registered, using the
 * view's product code. The result goes straight into the view, whereas a fault leaves the view
 * untouched and is sent out as an ORVEL_ERROR with its text from the copy proxy.
 */
#include "progress/ProgressCompareMediator.h"

#include "services/copy/CopyProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "util/RemoteDelegate.h"

namespace vindemar {

using namespace CommonNotifications;

ProgressCompareMediator::ProgressCompareMediator(QString name, ProgressCompareView* view)
    : OrvelMediator(std::move(name), view)
{
}

void ProgressCompareMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* compare = viewAs<ProgressCompareView>();
    if (!compare)
        return;
    if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML())
        compare->setHref(menu->href());

    // The answer belongs to the view: one that comes after the view has gone is dropped.
    QPointer<ProgressCompareView> target = compare;
    // The fault handler captures the facade and a guarded pointer instead of this mediator. Once
    // the registration object is gone the pointer is null, and a late fault sends nothing.
    Facade* owner = &facade();
    QPointer<QObject> registered = registration();
    RemoteDelegate("getEveryoneSummary", {amf::Value(compare->productCode())})
        .execute()
        .addResponder(ResultResponder(
            compare, [target](const amf::Value& result) { target->setEveryoneCourseSummaries(result); },
            [owner, registered](const amf::Fault&) {
                if (!registered)
                    return;
                if (auto* copy = owner->retrieveProxy<CopyProxy>())
                    owner->sendNotification(ORVEL_ERROR,
                                            copy->getOrvelErrorForId("errorCantLoadEveryoneSummary"));
            }));
}

} // namespace vindemar
