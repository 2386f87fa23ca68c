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
    /// An answer to send as AMF, or bytes to send in place of the whole packet.
    using Reply = std::variant<amf::Answer, QByteArray>;

    virtual ~Interceptor() = default;

    /// With the path and query of every HTTP request.
    virtual void onRequest(const QString& /*target*/) {}
    /// With a configuration file that is about to be served.
    virtual void onConfiguration(const xml::Node& /*root*/) {}
    /// Without a reply the operation runs as usual.
    virtual std::optional<Reply> onCall(const amf::Call& /*call*/) { return std::nullopt; }
};

} // namespace vindemar::standin
