/*
 * Answers packets of remote calls. Each message is turned into a call and shown to the
 * interceptor, which may reply in place of the service; otherwise the call runs as an operation in
 * a database transaction of its own. Results and faults alike become reply messages, and these go
 * back in one packet. A request that cannot be decoded or holds too many calls throws instead,
 * before any of them has run.
 */
#include "tools/service/Gateway.h"

#include "platform/amf/Packet.h"
#include "platform/core/Logger.h"
#include "services/records/OrvelError.h"
#include "tools/service/Refusal.h"
#include "tools/service/operations/Operations.h"

namespace vindemar::standin {

namespace {

/// The player sends one call a packet. A packet of many would hold the gateway for all the others.
constexpr size_t MaxCallsInAPacket = 10;
/// Well below what the player takes.
constexpr qsizetype MaxAnswerSize = 16 * 1024 * 1024;
/// The player's are identifiers of 36 characters.
constexpr qsizetype MaxMessageIdLength = 128;

using Operation = amf::Value (*)(Invocation&);

// This table is the full list of what can be called by name. A wrong service name gets the same
// refusal as an unknown operation, so the caller cannot tell which of the two was wrong.
Operation operationFor(const amf::Call& call)
{
    static const QHash<QString, Operation> operations{
        {"getCopy", getCopy},
        {"getIPMatch", getIPMatch},
        {"getAccountSettings", getAccountSettings},
        {"login", login},
        {"logout", logout},
        {"addUser", addUser},
        {"updateUser", updateUser},
        {"startSession", startSession},
        {"updateSession", updateSession},
        {"stopSession", stopSession},
        {"writeScore", writeScore},
        {"getEveryoneSummary", getEveryoneSummary},
        {"xhtmlLoad", xhtmlLoad},
        {"courseSessionUpdate", courseSessionUpdate},
        {"courseCreate", courseCreate},
        {"courseSave", courseSave},
        {"courseDelete", courseDelete},
        {"sendWelcomeEmail", sendWelcomeEmail},
    };
    if (call.source != Gateway::ServiceName || !operations.contains(call.operation))
        throw Refusal("errorNoSuchOperation");
    return operations.value(call.operation);
}

amf::Call callIn(const amf::Value& message)
{
    return {.channel = message["headers"]["DSEndpoint"].toText(),
            .destination = message["destination"].toText(),
            .source = message["source"].toText(),
            .operation = message["operation"].toText(),
            .arguments = message["body"].list()};
}

/// What an answer's `correlationId` echoes. Anything but a short text could be made to grow on the way back.
amf::Value correlationIdOf(const amf::Value& message)
{
    const amf::Value id = message["messageId"];
    return id.kind() == amf::Value::Kind::Text && id.toText().size() <= MaxMessageIdLength ? id
                                                                                           : amf::Value();
}

// The caller matches a reply by its target: for the response "/1" a result goes to "/1/onResult"
// and a fault to "/1/onStatus". The correlation id ties it to the message once more, inside the
// body.
amf::Packet::Message replyTo(const QString& response, const amf::Value& messageId, const amf::Answer& answer)
{
    if (const auto* fault = std::get_if<amf::Fault>(&answer)) {
        return {response + "/onStatus", "null",
                amf::Object(amf::MessageType::Error, {{"correlationId", messageId},
                                                      {"faultCode", fault->code},
                                                      {"faultString", fault->message},
                                                      {"faultDetail", fault->detail}})};
    }
    return {response + "/onResult", "null",
            amf::Object(amf::MessageType::Acknowledge,
                        {{"correlationId", messageId}, {"body", std::get<amf::Value>(answer)}})};
}

} // namespace

// Opens the database once up front, so a file that cannot be used fails here and not at the first
// call. Without the commit the seeded users would be rolled back.
Gateway::Gateway(QString databaseFile, const ContentFolder& content, Interceptor& interceptor)
    : m_databaseFile(std::move(databaseFile))
    , m_content(content)
    , m_interceptor(interceptor)
{
    Database database(m_databaseFile);
    Users(database).seed();
    database.commit();
}

// Gives the bytes to send, or nothing when the interceptor wants the connection dropped without an
// answer.
std::optional<QByteArray> Gateway::answer(QByteArrayView request, Caller& caller)
{
    const amf::Packet packet = amf::Packet::decode(request);
    if (packet.messages.size() > MaxCallsInAPacket) {
        throw amf::FormatError(QString("A packet of %1 calls is more than the %2 that one may hold")
                                   .arg(packet.messages.size())
                                   .arg(MaxCallsInAPacket));
    }

    amf::Packet answers;
    std::vector<std::pair<QString, amf::Value>> askers;
    for (const auto& [target, response, body] : packet.messages) {
        // The message may come wrapped in a list of arguments or stand alone as the body.
        const amf::Value message = body.list().empty() ? body : body.list().front();
        const amf::Call call = callIn(message);

        const std::optional<Interceptor::Reply> reply = m_interceptor.onCall(call);
        // Raw bytes or a hang-up end the whole packet. Calls before this one have already run and
        // been committed, but their answers are not sent.
        if (reply && std::holds_alternative<QByteArray>(*reply))
            return std::get<QByteArray>(*reply);
        if (reply && std::holds_alternative<Interceptor::HangUp>(*reply))
            return std::nullopt;
        // Kept apart from the answers so that each caller can still be addressed if those have to
        // be thrown away.
        askers.emplace_back(response, correlationIdOf(message));
        answers.messages.push_back(replyTo(response, askers.back().second,
                                           reply ? std::get<amf::Answer>(*reply) : invoke(call, caller)));
    }

    // The size is known only after encoding, when the operations are already committed. An answer
    // that is too large therefore undoes nothing: each call in the packet is told of a fault, even
    // one whose own result was small.
    QByteArray encoded = answers.encode();
    if (encoded.size() <= MaxAnswerSize)
        return encoded;
    Logger(typeid(Gateway)).error("An answer of {0} bytes is too large to send", encoded.size());
    answers.messages.clear();
    for (const auto& [response, correlationId] : askers) {
        answers.messages.push_back(replyTo(
            response, correlationId,
            amf::Fault{QString::number(OrvelError::ERROR_UNKNOWN), "The answer is too large to send."}));
    }
    return answers.encode();
}

// Runs one call from lookup to commit and turns its exceptions into faults, so that one failed
// call does not cost the others in the packet their answers.
amf::Answer Gateway::invoke(const amf::Call& call, Caller& caller)
{
    const Logger log(typeid(Gateway));
    // Held for one call, not for the packet, so calls from other packets may run in between. It
    // outlives the database object, which means that a rollback is finished before the next call
    // starts.
    const std::scoped_lock lock(m_oneCallAtATime);
    try {
        // Looked up first, so an unknown operation is refused without opening the database.
        const Operation operation = operationFor(call);
        Database database(m_databaseFile);
        Invocation invocation{call.arguments, caller, database, m_content};
        amf::Value result = operation(invocation);
        // Comes before the success is logged and inside the try block, so a commit that fails is
        // reported as a fault. When the operation throws, this is skipped and the transaction is
        // rolled back before the handlers below run.
        database.commit();
        log.info("{0}", call.operation);
        return result;
    } catch (const Refusal& refusal) {
        log.info("{0}: {1}", call.operation, messageOf(refusal));
        return refusal.toFault();
    } catch (const std::exception& failure) {
        // The library's own words name files and tables, which are nothing to the caller.
        log.error("{0}: {1}", call.operation, messageOf(failure));
        return amf::Fault{QString::number(OrvelError::ERROR_UNKNOWN),
                          "The learning service failed to do that."};
    }
}

} // namespace vindemar::standin
