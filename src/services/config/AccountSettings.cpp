/*
 * Turns a service result into an error or a checked account: a positive error number wins, and
 * only without one are the account and its title required.
 */
#include "services/config/AccountSettings.h"

namespace vindemar {

AccountSettings AccountSettings::fromResult(const amf::Value& result)
{
    const amf::Value error = result["error"];
    if (const double number = error["errorNumber"].toNumber(); number > 0) {
        // A number that is not a whole quint32, such as 1.5, is stored as 0, with its context
        // kept.
        const quint32 exactNumber = toUint32(number) == number ? toUint32(number) : 0;
        return {.error = std::make_shared<OrvelError>(exactNumber, error["errorContext"].toText())};
    }

    const auto account = fromWire<AccountPtr>(result["account"]);
    if (!account)
        throw ShapeError("The service did not say which account this is.");
    if (!account->getTitle())
        throw ShapeError("This account has no title to study.");
    return {.account = account, .group = fromWire<GroupPtr>(result["group"])};
}

} // namespace vindemar
