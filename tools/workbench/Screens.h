#pragma once

#include <QString>

#include <functional>

namespace vindemar {
class OrvelFacade;
}

namespace vindemar::workbench {

/// What a screen of the workbench is given once the learner has logged in.
struct ScreenContext {
    OrvelFacade& facade;
    /// The FILE argument; empty without one.
    QString file;
};

/// A screen that the player itself never opens.
struct Screen {
    const char* name;
    const char* description;
    std::function<void(ScreenContext&)> open;
};

void openRecorder(ScreenContext& context);
void openPublication(ScreenContext& context);
void openProgress(ScreenContext& context);
void openExercise(ScreenContext& context);

} // namespace vindemar::workbench
