#pragma once

#include "platform/css/Problem.h"
#include "platform/css/Value.h"

namespace vindemar::css {

/// A block or function nested deeper than this is an error, so code may recurse on values.
inline constexpr int MaxNesting = 32;

/// Reads a text as values, pairing its brackets. The end of the text closes whatever is still open.
///
/// An invalid value is not among the errors: whoever drops something for its sake reports that.
ValueList parseValues(const QString& text, QList<Problem>& errors);

} // namespace vindemar::css
