#pragma once

#include "platform/amf/Value.h"

namespace vindemar::amf {

inline constexpr auto ContentType = "application/x-amf";

/// The envelope that one HTTP request or response carries.
struct Packet {
    struct Message {
        /// In an answer, the request's `response` followed by "/onResult" or "/onStatus".
        QString target;
        QString response;
        Value body;
    };

    /// Throws `FormatError`.
    static Packet decode(QByteArrayView bytes);
    QByteArray encode() const;

    /// A packet's headers are read and passed over; none are written.
    std::vector<Message> messages;
};

} // namespace vindemar::amf
