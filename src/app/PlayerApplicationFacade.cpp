/*
 * Keeps one facade in a function-local static, built at the first call.
 */
#include "app/PlayerApplicationFacade.h"

namespace vindemar {

OrvelFacade& PlayerApplicationFacade::getInstance()
{
    static PlayerApplicationFacade facade;
    return facade;
}

} // namespace vindemar
