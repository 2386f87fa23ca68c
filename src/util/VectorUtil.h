#pragma once

#include <QList>

#include <ranges>

namespace vindemar::VectorUtil {

/// A new list of a sequence's elements, in order.
template <std::ranges::common_range Sequence>
auto vectorToArray(const Sequence& sequence)
{
    return QList<std::ranges::range_value_t<Sequence>>(std::ranges::begin(sequence),
                                                       std::ranges::end(sequence));
}

} // namespace vindemar::VectorUtil
