#pragma once

#include "platform/net/CallToken.h"

namespace vindemar {

/// The road to one AMF gateway. Each call is a request of its own and ends in one result or one fault.
struct RemotingChannel {
    /// The codes of the faults that arise on this side.
    static constexpr auto CONNECTION_FAILED = "Client.ConnectionFailed";
    static constexpr auto UNREADABLE_ANSWER = "Client.UnreadableAnswer";

    /// The call goes on even if this channel is destroyed or changed.
    CallToken send(amf::Call call, bool showBusyCursor) const;

    QString id;
    QString endpoint;
};

} // namespace vindemar
