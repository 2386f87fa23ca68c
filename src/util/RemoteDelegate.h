#pragma once

#include "platform/net/CallToken.h"
#include "platform/net/HttpClient.h"

#include <concepts>
#include <optional>

namespace vindemar {

/// Something that sends one remote call.
class IDelegate {
public:
    virtual ~IDelegate() = default;

    virtual CallToken execute() = 0;
};

/// Hears how remote calls ended, each under the name of its operation.
class IDelegateResponder {
public:
    virtual ~IDelegateResponder() = default;

    virtual void onDelegateResult(const QString& operation, const amf::Value& result) = 0;
    virtual void onDelegateFault(const QString& operation, const amf::Fault& fault) = 0;
};

/// Sends one named operation to the remote service: `RemoteDelegate("logout", {...}, this).execute()`.
///
/// The call outlives the delegate, and is answered once, by a result or a fault. It is never queued or
/// sent again. To pair an answer with its request, add a `ResultResponder` to the token instead.
class RemoteDelegate : public IDelegate {
public:
    /// These three hold for every call sent from now on.
    static void setGateway(const QString& url, const std::optional<FormFields>& parameters = {});
    static void setService(const QString& name);
    static void setShowBusyCursor(bool on);

    explicit RemoteDelegate(QString operationName = "", amf::List args = {});

    /// The responder hears nothing if it has gone by the time of the answer.
    template <std::derived_from<IDelegateResponder> Responder>
    RemoteDelegate(QString operationName, amf::List args, Responder* responder, bool dispatchEvents = false)
        : RemoteDelegate(std::move(operationName), std::move(args))
    {
        m_responder = responder;
        m_responderObject = responder;
        m_dispatchEvents = dispatchEvents;
    }

    const QString& getOperationName() const { return m_operationName; }
    void setOperationName(QString name) { m_operationName = std::move(name); }
    void setArgs(amf::List args = {}) { m_args = std::move(args); }

    /// Listeners hear the answer, after the responder, only when the call was sent with this on.
    void setDispatchEvents(bool on) { m_dispatchEvents = on; }
    void addListener(ResultResponder listener) { m_listeners.addResponder(std::move(listener)); }

    CallToken execute() override;

private:
    QString m_operationName;
    amf::List m_args;
    IDelegateResponder* m_responder = nullptr;
    QPointer<QObject> m_responderObject;
    bool m_dispatchEvents = false;
    CallToken m_listeners;
};

} // namespace vindemar
