#pragma once

// Remote calls and their answers, as the messages that a gateway reads and writes.

#include "platform/amf/Value.h"

namespace vindemar::amf {

namespace MessageType {
inline constexpr auto Remoting = "flex.messaging.messages.RemotingMessage";
inline constexpr auto Acknowledge = "flex.messaging.messages.AcknowledgeMessage";
inline constexpr auto Error = "flex.messaging.messages.ErrorMessage";
} // namespace MessageType

struct Call {
    QString channel{};
    QString destination{};
    /// The service whose operation is called.
    QString source{};
    QString operation{};
    List arguments{};
};

/// Why a call failed. The service puts its error number in `code`; a failure on the way has a word there.
struct Fault {
    QString toString() const;

    QString code{};
    QString message{};
    QString detail{};
};

using Answer = std::variant<Value, Fault>;

/// The packet that carries one call.
QByteArray encodeCall(const Call& call);

/// The answer in the packet that came back for `encodeCall`'s. Throws `FormatError`.
Answer decodeAnswer(QByteArrayView bytes);

} // namespace vindemar::amf
