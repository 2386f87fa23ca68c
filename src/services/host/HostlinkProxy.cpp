/*
 * Registers three callbacks through which the host page learns of unsaved work; each looks up the
 * state when it is called.
 */
#include "services/host/HostlinkProxy.h"

#include "platform/core/HostPage.h"
#include "services/menu/OrvelProxy.h"
#include "services/sessions/ProgressProxy.h"

namespace vindemar {

HostlinkProxy::HostlinkProxy()
    : Proxy(NAME)
{
}

void HostlinkProxy::onRegister()
{
    HostPage& page = HostPage::current();
    if (!page.isAvailable())
        return log().debug("The host-page bridge is not available in this container");

    log().debug("Binding the host page's callbacks");
    page.addCallback("isDirty", this, [this] { return proxy<OrvelProxy>().isDirty(); });
    page.addCallback("getDirtyMessage", this, [this] {
        const QString message = proxy<OrvelProxy>().getDirtyMessage();
        // A null text goes out as an explicit null, so the page can tell no message from an empty
        // one.
        return message.isNull() ? QVariant::fromValue(nullptr) : message;
    });
    page.addCallback("isExerciseDirty", this, [this] { return isExerciseDirty(); });
}

bool HostlinkProxy::isExerciseDirty() const
{
    const auto& orvel = proxy<OrvelProxy>();
    if (!orvel.currentExercise()) {
        // No open exercise means nothing to lose, but the question still updates the session.
        proxy<ProgressProxy>().updateSession();
        return false;
    }
    const ExerciseRun* run = orvel.currentExerciseRun();
    // An exercise that has no run yet counts as unchanged.
    return run && run->exerciseDirty;
}

} // namespace vindemar
