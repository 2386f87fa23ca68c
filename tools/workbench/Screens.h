#pragma once

#include <QString>

#include <functional>
#include <span>

namespace vindemar {
class OrvelFacade;
}

namespace vindemar::workbench {

/// What a screen of the workbench is given once the learner has logged in.
struct ScreenContext {
    OrvelFacade& facade;
    /// The FILE argument; empty without one.
    QString file;
    /// The repository's samples folder, from which the screens take what they show without a FILE.
    QString samples;
    /// Where the recorder saves its MP3 files.
    QString recordings;
};

/// A screen that the player itself never opens.
struct Screen {
    const char* name;
    const char* description;
    std::function<void(ScreenContext&)> open;
};

/// Every screen of the workbench, in the order its help lists them.
std::span<const Screen> screens();
/// The screen of that name, or null.
const Screen* screenNamed(const QString& name);

void openRecorder(ScreenContext& context);
void openPublication(ScreenContext& context);
void openProgress(ScreenContext& context);
void openExercise(ScreenContext& context);

} // namespace vindemar::workbench
