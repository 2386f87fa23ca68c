/*
 * Passes the outcome of a remote call on to its responders, as a result or as a fault according to
 * what the answer holds.
 */
#include "platform/net/CallToken.h"

#include "platform/core/Guard.h"

namespace vindemar {

ResultResponder::ResultResponder(QObject* receiver, ResultHandler onResult, FaultHandler onFault)
    : m_receiver(receiver)
    , m_onResult(std::move(onResult))
    , m_onFault(std::move(onFault))
{
}

void ResultResponder::result(const amf::Value& data) const
{
    // A receiver that has been destroyed turns its `QPointer` null, and the handler is then
    // skipped.
    if (m_receiver && m_onResult)
        m_onResult(data);
}

void ResultResponder::fault(const amf::Fault& info) const
{
    if (m_receiver && m_onFault)
        m_onFault(info);
}

void ResultResponder::respond(const amf::Answer& answer) const
{
    if (const auto* info = std::get_if<amf::Fault>(&answer))
        fault(*info);
    else
        result(std::get<amf::Value>(answer));
}

void CallToken::resolve(const amf::Answer& answer) const
{
    // The shared list is emptied before the first responder runs, so one added by a handler cannot
    // disturb this loop.
    for (const ResultResponder& responder : std::exchange(*m_responders, {}))
        guarded([&] { responder.respond(answer); });
}

} // namespace vindemar
