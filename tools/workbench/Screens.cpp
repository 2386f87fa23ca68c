/*
 * Holds the table of screens that the command line is matched against and the help text is built
 * from.
 */
#include "tools/workbench/Screens.h"

namespace vindemar::workbench {

std::span<const Screen> screens()
{
    // Static, because the span and the pointers from screenNamed refer into it after these
    // functions return.
    static const Screen all[] = {
        {"recorder", "the voice recorder, saving MP3 files to the music folder", openRecorder},
        {"publication", "a course's publication settings, as its teacher", openPublication},
        {"progress", "the progress shell with all four of its screens", openProgress},
        {"exercise", "the sample exercises, or an exercise file and the files beside it", openExercise},
    };
    return all;
}

const Screen* screenNamed(const QString& name)
{
    // The comparison is exact and case-sensitive: "Recorder" finds nothing.
    for (const Screen& screen : screens()) {
        if (name == screen.name)
            return &screen;
    }
    return nullptr;
}

} // namespace vindemar::workbench
