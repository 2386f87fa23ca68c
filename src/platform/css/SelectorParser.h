#pragma once

#include "platform/css/Selector.h"
#include "platform/css/Value.h"

namespace vindemar::css {

/// Reads a group of selectors. Throws `SelectorError` if any one of them is invalid.
///
/// Since our documents number their elements, an id or a bare attribute value may begin with a digit.
QList<Selector> parseSelectors(ValueSpan values);
/// The same, except that a bracket, string or comment left open is an error as well.
QList<Selector> parseSelectors(const QString& text);

} // namespace vindemar::css
