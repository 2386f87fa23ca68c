#pragma once

namespace vindemar {

/// Ends the process with `status` without unloading the libraries. Call it once the application object and
/// everything of ours is gone.
///
/// As the media library unloads, its list of sound devices drops its connection to the sound server
/// without taking the lock of the thread that serves the connection. When the server sends an event at
/// that moment, as it does when a stream of ours has just ended and its sink goes idle, both threads change
/// the connection at once and the sound library aborts the process. Nothing is lost by skipping the unload:
/// our stores write through, and the log goes to the console.
[[noreturn]] void exitWithoutUnloading(int status);

} // namespace vindemar
