#pragma once

#include "platform/messaging/Proxy.h"
#include "services/records/Wire.h"
#include "util/RemoteDelegate.h"

namespace vindemar {

/// A proxy that calls the remote service. A result of the wrong shape takes the path of a fault.
class ServiceProxy : public Proxy, public IDelegateResponder {
public:
    using Proxy::Proxy;

    void onDelegateResult(const QString& operation, const amf::Value& result) final;

protected:
    CallToken call(const QString& operation, amf::List args);

    /// A receiver that cannot use a result is no reason to report that result as a fault as well.
    template <typename Body>
    void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body = {}) const
    {
        try {
            Proxy::sendNotification(name, std::move(body));
        } catch (const ShapeError& error) {
            throw Error(messageOf(error));
        }
    }

    /// False for an operation that is not this proxy's. Throws `ShapeError`, before it has changed
    /// anything, for a result that it cannot use.
    virtual bool handleResult(const QString& operation, const amf::Value& result) = 0;
};

} // namespace vindemar
