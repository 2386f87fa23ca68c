#include "tools/service/Gateway.h"

#include "platform/amf/Packet.h"
#include "platform/core/Logger.h"
#include "services/records/OrvelError.h"
#include "tools/service/Refusal.h"
#include "tools/service/operations/Operations.h"

namespace vindemar::standin {

namespace {

using Operation = amf::Value (*)(Invocation&);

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

Gateway::Gateway(QString databaseFile, const ContentFolder& content, Interceptor& interceptor)
    : m_databaseFile(std::move(databaseFile))
    , m_content(content)
    , m_interceptor(interceptor)
{
    Database database(m_databaseFile);
    Users(database).seed();
    database.commit();
}

std::optional<QByteArray> Gateway::answer(QByteArrayView request, Caller& caller)
{
    amf::Packet answers;
    for (const auto& [target, response, body] : amf::Packet::decode(request).messages) {
        const amf::Value message = body.list().empty() ? body : body.list().front();
        const amf::Call call = callIn(message);

        const std::optional<Interceptor::Reply> reply = m_interceptor.onCall(call);
        if (reply && std::holds_alternative<QByteArray>(*reply))
            return std::get<QByteArray>(*reply);
        if (reply && std::holds_alternative<Interceptor::HangUp>(*reply))
            return std::nullopt;
        answers.messages.push_back(replyTo(response, message["messageId"],
                                           reply ? std::get<amf::Answer>(*reply) : invoke(call, caller)));
    }
    return answers.encode();
}

amf::Answer Gateway::invoke(const amf::Call& call, Caller& caller)
{
    const Logger log(typeid(Gateway));
    const std::scoped_lock lock(m_oneCallAtATime);
    try {
        const Operation operation = operationFor(call);
        Database database(m_databaseFile);
        Invocation invocation{call.arguments, caller, database, m_content};
        amf::Value result = operation(invocation);
        database.commit();
        log.info("{0}", call.operation);
        return result;
    } catch (const Refusal& refusal) {
        log.info("{0}: {1}", call.operation, messageOf(refusal));
        return refusal.toFault();
    } catch (const std::exception& failure) {
        log.error("{0}: {1}", call.operation, messageOf(failure));
        return amf::Fault{QString::number(OrvelError::ERROR_UNKNOWN), messageOf(failure)};
    }
}

} // namespace vindemar::standin
