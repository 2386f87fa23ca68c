#pragma once

namespace vindemar {

/// Gives the environment, while the process has one thread, what the web engine would otherwise add to it
/// later, from a thread of its own. Call it before the application object exists.
///
/// Adding a variable may move the whole environment to new memory, and the C library lets another thread
/// read it at that moment without a lock: the media backend's threads do, when they look up the language.
/// Given beforehand, the engine's write replaces the text with the same text and moves nothing.
void readyTheEnvironmentForTheWebEngine();

} // namespace vindemar
