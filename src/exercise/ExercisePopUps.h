#pragma once

namespace vindemar {

class OrvelFacade;

/// The marking, feedback, hint and reminder windows of exercises: their commands, views and skins.
void registerExercisePopUps(OrvelFacade& facade);
/// The proxy that keeps the feedback, hint and reminder windows; registered after the course model.
void registerFeedbackWindows(OrvelFacade& facade);

} // namespace vindemar
