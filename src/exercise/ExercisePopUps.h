#pragma once

namespace vindemar {

class OrvelFacade;

/// The marking, feedback, hint and reminder windows of exercises: their commands, views and skins.
void registerExercisePopUps(OrvelFacade& facade);

} // namespace vindemar
