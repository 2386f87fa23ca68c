/*
 * Finds a title by comparing its id with the product code as text, giving null when none matches.
 */
#include "services/records/Account.h"

namespace vindemar {

content::TitlePtr Account::getTitle(double productCode) const
{
    for (const content::TitlePtr& title : titles()) {
        if (productCode == 0 || title->id() == numberToText(productCode))
            return title;
    }
    return nullptr;
}

} // namespace vindemar
