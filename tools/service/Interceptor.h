#pragma once

#include "platform/amf/Remoting.h"
#include "platform/xml/Node.h"

#include <optional>

namespace vindemar::standin {

/// A test's way in: it sees what the stand-in receives and may change what is sent back.
///
/// It is called on the server's threads, several at a time, and may keep them waiting.
class Interceptor {
public:
    /// The connection closes after the headers, as when the service goes down in the middle of a call.
    struct HangUp {};
    /// An answer to send as AMF, bytes to send in place of the whole packet, or no answer at all.
    using Reply = std::variant<amf::Answer, QByteArray, HangUp>;

    virtual ~Interceptor() = default;

    /// With the path and query of every HTTP request.
    virtual void onRequest(const QString& /*target*/) {}
    /// Whether the connection of a request for this path closes before any answer, as when the network
    /// is down.
    virtual bool hangsUp(const QString& /*path*/) { return false; }
    /// With a configuration file that is about to be served.
    virtual void onConfiguration(const xml::Node& /*root*/) {}
    /// Without a reply the operation runs as usual.
    virtual std::optional<Reply> onCall(const amf::Call& /*call*/) { return std::nullopt; }
};

} // namespace vindemar::standin
