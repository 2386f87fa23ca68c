#pragma once

#include <cmath>

namespace vindemar {

/// Where the recorder takes a float index of a recording to, whether it plays, cuts or draws from there:
/// n + (n mod 4) of the index rounded half upward. That is always a frame boundary, though not the
/// nearest one: 5 → 6, 6 → 8, 7 → 10, −1 → −2.
inline double snapSamplePosition(double position)
{
    const double rounded = std::floor(position + 0.5);
    return rounded + std::fmod(rounded, 4.0);
}

} // namespace vindemar
