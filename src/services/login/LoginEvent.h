#pragma once

#include "services/records/User.h"

#include <optional>

namespace vindemar {

/// One request to log a learner in, or to register a new one.
struct LoginEvent {
    static constexpr auto LOGIN = "login";
    static constexpr auto ADD_USER = "add_user";

    LoginEvent() = default;
    /// The event's user is a new one, built from the details.
    LoginEvent(QString eventType, const std::optional<UserDetails>& details, double option,
               bool isVerified = true)
        : type(std::move(eventType))
        , user(details ? std::make_shared<User>(*details) : nullptr)
        , loginOption(toUint32(option))
        , verified(isVerified)
    {
    }

    /// With a user of its own, where a plain copy shares this one's.
    LoginEvent clone() const
    {
        return {type, user ? std::optional(user->details()) : std::nullopt, static_cast<double>(loginOption),
                verified};
    }

    QString toString() const
    {
        return QString("[LoginEvent type=%1 user=%2 loginOption=%3 verified=%4]")
            .arg(type, user ? user->toString() : "null", QString::number(loginOption),
                 verified ? "true" : "false");
    }

    QString type;
    UserPtr user;
    /// `Config`'s LOGIN_BY_ bits: which of the user's details says who they are.
    quint32 loginOption = 0;
    /// Whether the account checks passwords.
    bool verified = true;
};

} // namespace vindemar
