/*
 * Sends remote calls with this proxy as their responder, so that answers come back to
 * onDelegateResult() and from there to the subclass's handleResult().
 */
#include "services/ServiceProxy.h"

#include "services/notifications/CommonNotifications.h"

namespace vindemar {

void ServiceProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    try {
        // An unknown operation is only traced; it does not become a fault.
        if (!handleResult(operation, result))
            sendNotification(CommonNotifications::TRACE_ERROR, "Result from unknown operation: " + operation);
    } catch (const ShapeError& error) {
        onDelegateFault(operation, error.toFault());
    }
}

CallToken ServiceProxy::call(const QString& operation, amf::List args)
{
    return RemoteDelegate(operation, std::move(args), this).execute();
}

} // namespace vindemar
