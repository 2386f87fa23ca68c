/*
 * Keeps the calls in order of their due time and makes them from within advance(), so nothing runs
 * until a test moves the clock.
 */
#include "tests/support/ManualClock.h"

#include "platform/core/Guard.h"

namespace vindemar::test {

void ManualClock::callAfter(std::chrono::milliseconds delay, QObject* receiver,
                            std::function<void()> function)
{
    m_calls.emplace(m_elapsed + delay, Call{receiver, std::move(function)});
}

void ManualClock::advance(std::chrono::milliseconds span)
{
    const auto end = m_elapsed + span;
    while (!m_calls.empty() && m_calls.begin()->first <= end) {
        // Taken out before it runs, so the function may schedule further calls; one that falls due
        // within the span still runs in this loop.
        const auto due = m_calls.extract(m_calls.begin());
        moveTo(due.key());
        // The pointer is null once the receiver has been destroyed, and its call is then dropped.
        if (due.mapped().receiver)
            guarded(due.mapped().function);
    }
    moveTo(end);
}

void ManualClock::moveTo(std::chrono::milliseconds elapsed)
{
    // Adds only the difference, so a time given by setNow() is kept: going from 1000 to 1500 moves
    // the time of day by 500.
    m_now += (elapsed - std::exchange(m_elapsed, elapsed)).count();
}

} // namespace vindemar::test
