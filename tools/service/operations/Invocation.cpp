/*
 * Reads a call's arguments and identifies its user; `userNamedBy` relies on `user`, so a missing
 * login is refused before ids are compared.
 */
#include "tools/service/operations/Invocation.h"

#include "tools/service/Refusal.h"

namespace vindemar::standin {

amf::Value Invocation::argument(size_t position) const
{
    // With two arguments, position 2 reads index 1 and position 3 gives none.
    return position <= arguments.size() ? arguments[position - 1] : amf::Value();
}

StoredUser Invocation::user() const
{
    if (const auto found = users().loggedInWith(caller.loginToken))
        return *found;
    throw Refusal("errorNotLoggedIn");
}

StoredUser Invocation::userNamedBy(const amf::Value& record) const
{
    StoredUser loggedIn = user();
    if (record["id"].toText() != loggedIn.id)
        throw Refusal("errorNotAllowed");
    return loggedIn;
}

} // namespace vindemar::standin
