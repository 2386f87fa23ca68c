#pragma once

#include "tools/service/ContentFolder.h"
#include "tools/service/Users.h"

namespace vindemar::standin {

/// What HTTP says about who is calling.
struct Caller {
    QString address;
    /// The web session's cookie. A login replaces it.
    QString loginToken;
};

/// One call of an operation, with all that the operation may use.
struct Invocation {
    /// Counted from 1, as in docs/service.md. None when the caller sent fewer.
    amf::Value argument(size_t position) const;
    Users users() const { return Users(database); }

    /// Whoever is logged in. Throws `Refusal` when nobody is.
    StoredUser user() const;
    /// The same, when the `User` that the call names must be them.
    StoredUser userNamedBy(const amf::Value& record) const;

    const amf::List& arguments;
    Caller& caller;
    Database& database;
    const ContentFolder& content;
};

} // namespace vindemar::standin
