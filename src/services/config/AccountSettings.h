#pragma once

#include "services/records/Account.h"
#include "services/records/Group.h"
#include "services/records/OrvelError.h"

namespace vindemar {

/// What an account look-up or a login says about the account: an error, or an account with a title.
struct AccountSettings {
    /// Throws `ShapeError` for a result that holds neither.
    static AccountSettings fromResult(const amf::Value& result);

    OrvelErrorPtr error{};
    AccountPtr account{};
    /// The account's top group; may be null.
    GroupPtr group{};
};

} // namespace vindemar
