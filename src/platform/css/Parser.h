#pragma once

#include "platform/css/Stylesheet.h"

namespace vindemar::css {

/// Reads a stylesheet, and never fails: a bad rule or declaration is dropped and reported, and reading
/// goes on where the CSS Syntax standard says. Nothing is fetched, not even for `@import`.
Stylesheet parse(const QString& text);

} // namespace vindemar::css
