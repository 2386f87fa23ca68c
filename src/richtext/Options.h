#pragma once

#include <QString>

namespace vindemar::richtext {

/// Sets the engine's class-wide options once at start: the medium of `@media` rules, the offset added
/// to font sizes in pixels, and whether gaps take the tablet's controls: the touch wheel for drop-downs
/// and the tablet's skin for typed gaps and drop targets.
void setOptions(const QString& medium, int fontSizeOffset, bool touchControls);

} // namespace vindemar::richtext
