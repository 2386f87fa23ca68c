/*
 * Sends named operations through one connection that all delegates share, and attaches whoever is
 * to hear the answer. The static setters fill that connection and `execute` reads it when sending,
 * so the gateway and service must be set before the first call.
 */
#include "util/RemoteDelegate.h"

#include "platform/core/Logger.h"
#include "platform/net/RemotingChannel.h"

namespace vindemar {

namespace {

constexpr auto ChannelId = "amfphp";
constexpr auto Destination = "amfphp";

struct Connection {
    RemotingChannel channel;
    QString service;
    bool showBusyCursor = true;
};

Connection& connection()
{
    static Connection shared;
    return shared;
}

} // namespace

void RemoteDelegate::setGateway(const QString& url, const std::optional<FormFields>& parameters)
{
    // Parameters that are given but empty still add the question mark.
    connection().channel = {ChannelId, parameters ? url + u'?' + encodeQuery(*parameters) : url};
}

void RemoteDelegate::setService(const QString& name)
{
    connection().service = name;
}

void RemoteDelegate::setShowBusyCursor(bool on)
{
    connection().showBusyCursor = on;
}

RemoteDelegate::RemoteDelegate(QString operationName, amf::List args)
    : m_operationName(std::move(operationName))
    , m_args(std::move(args))
{
}

CallToken RemoteDelegate::execute()
{
    const auto& [channel, service, showBusyCursor] = connection();
    CallToken token = channel.send(
        {.destination = Destination, .source = service, .operation = m_operationName, .arguments = m_args},
        showBusyCursor);
    // The log and the listeners are tied to the HTTP client rather than to this delegate, which
    // may be gone before the answer comes.
    QObject* forAsLongAsTheCall = &HttpClient::current();

    token.addResponder({forAsLongAsTheCall, {}, [](const amf::Fault& fault) {
                            Logger(typeid(RemoteDelegate)).debug("RemoteDelegate:{0}", fault);
                        }});
    // `m_responder` is a raw pointer, so the guarded object beside it has to tell whether it still
    // lives. The operation name is copied, so renaming the delegate later does not change what the
    // responder is told.
    token.addResponder({m_responderObject,
                        std::bind_front(&IDelegateResponder::onDelegateResult, m_responder, m_operationName),
                        std::bind_front(&IDelegateResponder::onDelegateFault, m_responder, m_operationName)});
    if (m_dispatchEvents) {
        const auto announce = std::bind_front(&CallToken::resolve, m_listeners);
        token.addResponder({forAsLongAsTheCall, announce, announce});
    }
    return token;
}

} // namespace vindemar
