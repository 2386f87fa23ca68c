#pragma once

#include "shell/OrvelFacade.h"

namespace vindemar {

/// The player's one facade.
class PlayerApplicationFacade : public OrvelFacade {
public:
    static OrvelFacade& getInstance();
};

} // namespace vindemar
