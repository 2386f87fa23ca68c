/*
 * Sends an AMF call as an HTTP post and turns whatever comes back into a result or a fault. The
 * token returned to the caller and the one held by the HTTP handler share their responders, so
 * those added after `send` returns still hear the answer.
 */
#include "platform/net/RemotingChannel.h"

#include "platform/amf/Packet.h"
#include "platform/net/HttpClient.h"

#include <QCursor>
#include <QGuiApplication>

namespace vindemar {

namespace {

/// Shows the busy cursor while it lives.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

amf::Answer answerFrom(const HttpResponse& response)
{
    const amf::Fault connectionFailed{RemotingChannel::CONNECTION_FAILED, "The service could not be reached.",
                                      response.errorText};
    try {
        // A gateway may send its own account of a failure under an error status.
        const amf::Answer answer = amf::decodeAnswer(response.body);
        // A fault body under status 500 is passed on as it is, but a result under status 500
        // becomes `connectionFailed`.
        return response.succeeded() || std::holds_alternative<amf::Fault>(answer) ? answer : connectionFailed;
    } catch (const amf::FormatError& error) {
        if (!response.succeeded())
            return connectionFailed;
        return amf::Fault{RemotingChannel::UNREADABLE_ANSWER, "The service's answer could not be read.",
                          messageOf(error)};
    }
}

} // namespace

CallToken RemotingChannel::send(amf::Call call, bool showBusyCursor) const
{
    call.channel = id;
    const bool hasCursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Shared because a `std::function` must be copyable; the cursor is restored when the last copy
    // of the handler goes.
    auto cursor = showBusyCursor && hasCursor ? std::make_shared<BusyCursor>() : nullptr;

    CallToken token;
    HttpClient& http = HttpClient::current();
    http.post(endpoint, amf::ContentType, amf::encodeCall(call), &http,
              [token, cursor](const HttpResponse& response) { token.resolve(answerFrom(response)); });
    return token;
}

} // namespace vindemar
