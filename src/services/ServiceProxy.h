#pragma once

#include "platform/messaging/Proxy.h"
#include "util/RemoteDelegate.h"

namespace vindemar {

/// A proxy that calls the remote service. A result of the wrong shape takes the path of a fault.
class ServiceProxy : public Proxy, public IDelegateResponder {
public:
    using Proxy::Proxy;

    void onDelegateResult(const QString& operation, const amf::Value& result) final;

protected:
    CallToken call(const QString& operation, amf::List args);

    /// False for an operation that is not this proxy's. Throws `ShapeError`, before it has changed
    /// anything, for a result that it cannot use.
    virtual bool handleResult(const QString& operation, const amf::Value& result) = 0;
};

} // namespace vindemar
