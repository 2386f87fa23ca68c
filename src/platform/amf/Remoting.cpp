/*
 * Wraps a call in a packet with a single message, and sorts what comes back into a plain value or
 * a `Fault`. Both directions depend on `Response`: the request names it, and an answer is
 * recognised only by a target built from it.
 */
#include "platform/amf/Remoting.h"

#include "platform/amf/Packet.h"

#include <QUuid>

namespace vindemar::amf {

namespace {

/// Each call travels in a packet of its own, so they can all use the same number.
const QString Response = "/1";

Fault faultFrom(const Value& body)
{
    // A body that is no object has no code to give, so its text becomes the message.
    if (!body.isObject())
        return {.message = body.toText()};

    // An error message and a plain status object name the same things differently.
    const auto either = [&body](const char* first, const char* second) {
        // A first member that is present but null also gives way to the second.
        return (body[first].isNone() ? body[second] : body[first]).toText();
    };
    return {either("faultCode", "code"), either("faultString", "description"),
            either("faultDetail", "details")};
}

} // namespace

QString Fault::toString() const
{
    // This form of `arg` fills all three places at once, so a "%2" inside a message stays as it
    // is.
    return QString(R"([Fault code="%1" message="%2" detail="%3"])").arg(code, message, detail);
}

QByteArray encodeCall(const Call& call)
{
    const Object message(MessageType::Remoting,
                         {
                             {"source", call.source},
                             {"operation", call.operation},
                             {"body", call.arguments},
                             {"destination", call.destination},
                             {"headers", Object{{"DSEndpoint", call.channel}, {"DSId", "nil"}}},
                             {"messageId", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                             {"clientId", {}},
                             {"timestamp", 0},
                             {"timeToLive", 0},
                         });
    // The arguments sit two levels down: the packet's body is a list of one message, whose own
    // "body" member is the argument list.
    return Packet{{{"null", Response, List{message}}}}.encode();
}

Answer decodeAnswer(QByteArrayView bytes)
{
    for (const auto& [target, response, body] : Packet::decode(bytes).messages) {
        const bool isResult = target == Response + "/onResult";
        // An error message can also arrive as a result, so its type is checked before the result
        // is returned. For a body that is no object, `object()` is empty and matches neither type.
        if (target == Response + "/onStatus" || (isResult && body.object().type == MessageType::Error))
            return faultFrom(body);
        // An acknowledgement without a "body" member gives none.
        if (isResult)
            return body.object().type == MessageType::Acknowledge ? body["body"] : body;
    }
    throw FormatError("The packet holds no answer to the call");
}

} // namespace vindemar::amf
