#pragma once

#include "shell/OrvelFacade.h"

namespace vindemar {

/// The exercise framework's commands and views.
void initializeOrvelController(OrvelFacade& facade);

/// Adds the course model, and the commands and views of the course screens.
class CommonAbstractApplicationFacade : public OrvelFacade {
public:
    CommonAbstractApplicationFacade();
};

/// The course player's facade: its own start-up and its own start-up machine.
class PlayerApplicationFacade : public CommonAbstractApplicationFacade {
public:
    PlayerApplicationFacade();

    /// Made at the first call; it belongs to the application object, when there is one.
    static OrvelFacade& getInstance();
};

} // namespace vindemar
