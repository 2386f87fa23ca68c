#pragma once

namespace vindemar {

class Facade;
class XHTMLProxy;

/// The commands that run exercises and take the learner away from them.
void registerExercise(Facade& facade);
/// Lets the loader build exercise documents.
void openExercisesWith(XHTMLProxy& loader);

} // namespace vindemar
