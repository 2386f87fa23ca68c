#pragma once

#include "platform/ui/View.h"

namespace vindemar {

/// Screens that the course screens lead to but that are built in folders above this one. The application
/// names them at start-up; until it does, a tab shows nothing and a push is refused with a log line.
struct LaterScreens {
    /// The first screen of the progress tab.
    static inline ViewClass progress;
    /// The course's publication settings.
    static inline ViewClass settings;
};

} // namespace vindemar
