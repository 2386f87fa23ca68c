#pragma once

#include "tests/support/OwnProcess.h"

namespace vindemar::test {

/// Runs part of a test in a time zone, such as "Asia/Hong_Kong".
inline void inTimeZone(const QString& zone, const std::function<void()>& part)
{
    inOwnProcess({{"TZ", zone}}, part);
}

} // namespace vindemar::test
