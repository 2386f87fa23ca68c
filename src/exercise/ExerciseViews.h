#pragma once

class QQmlEngine;

namespace vindemar {

class OrvelFacade;

/// The screens that show an exercise: the host, the exercise view and the movie view, with their
/// mediators, skins and names.
void registerExerciseViews(OrvelFacade& facade);

} // namespace vindemar
