#pragma once

#include "services/records/Record.h"

namespace vindemar {

struct OrvelError;
using OrvelErrorPtr = std::shared_ptr<OrvelError>;

/// A failure on its way to the learner. It is sent in a notification, never thrown.
///
/// A particular fault is recognised by the code of its copy text (see `CopyProxy::isErrorFor`), not
/// by the constants here.
struct OrvelError : Record {
    static constexpr quint32 ERROR_UNKNOWN = 1;
    static constexpr quint32 ERROR_DATABASE_READING = 100;
    static constexpr quint32 ERROR_DATABASE_WRITING = 101;
    static constexpr quint32 ERROR_LOGIN_WRONG_DETAILS = 102;
    static constexpr quint32 ERROR_LOGIN_USER_EXPIRED = 103;
    static constexpr quint32 ERROR_NO_SUCH_ACCOUNT = 200;
    static constexpr quint32 ERROR_ACCOUNT_SUSPENDED = 201;
    static constexpr quint32 ERROR_CONTENT_MENU = 301;
    static constexpr quint32 ERROR_CONTENT_EXERCISE = 302;
    static constexpr auto NO_SUCH_USER = "no_such_user";

    /// A fault whose code is not a number gets the number 0.
    static OrvelErrorPtr create(const amf::Fault& fault, bool isFatal = true)
    {
        return std::make_shared<OrvelError>(toUint32(toNumber(fault.code)), fault.message, isFatal);
    }

    explicit OrvelError(quint32 number = 0, const QString& context = {}, bool fatal = true)
    {
        errorNumber = number;
        errorContext = context;
        isFatal = fatal;
    }

    Field<quint32> errorNumber{this, "errorNumber"};
    /// What the learner reads.
    Field<QString> errorContext{this, "errorContext"};
    Field<QString> errorName{this, "errorName"};
    /// Closing the pop-up of a fatal error logs the learner out.
    Field<bool> isFatal{this, "isFatal"};
};

} // namespace vindemar
