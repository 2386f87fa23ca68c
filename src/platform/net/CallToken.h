#pragma once

#include "platform/amf/Remoting.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace vindemar {

/// The functions that hear how one remote call ended, for as long as their receiver lives.
class ResultResponder {
public:
    using ResultHandler = std::function<void(const amf::Value&)>;
    using FaultHandler = std::function<void(const amf::Fault&)>;

    /// Without a fault handler a fault is ignored.
    ResultResponder(QObject* receiver, ResultHandler onResult, FaultHandler onFault = {});

    /// With a value that either handler gets back as its second argument.
    template <typename OnResult, typename OnFault, typename Token>
    ResultResponder(QObject* receiver, OnResult onResult, OnFault onFault, Token token)
        : ResultResponder(
            receiver, [=](const amf::Value& data) { onResult(data, token); },
            [=](const amf::Fault& info) { onFault(info, token); })
    {
    }

    void result(const amf::Value& data) const;
    void fault(const amf::Fault& info) const;
    void respond(const amf::Answer& answer) const;

private:
    QPointer<QObject> m_receiver;
    ResultHandler m_onResult;
    FaultHandler m_onFault;
};

/// Stands for a call under way. Copies are the same token.
class CallToken {
public:
    void addResponder(ResultResponder responder) const { m_responders->push_back(std::move(responder)); }

    /// Tells each responder, in the order in which they were added, and lets go of them. One that
    /// throws is logged, and the others still hear.
    void resolve(const amf::Answer& answer) const;

private:
    std::shared_ptr<std::vector<ResultResponder>> m_responders =
        std::make_shared<std::vector<ResultResponder>>();
};

} // namespace vindemar
