#pragma once

#include <QString>

namespace vindemar::richtext {

/// Sets the engine's class-wide options once at start: the medium of `@media` rules, the offset added
/// to font sizes in pixels, and whether drop-down gaps take the touch wheel.
void setOptions(const QString& medium, int fontSizeOffset, bool touchDropDowns);

} // namespace vindemar::richtext
