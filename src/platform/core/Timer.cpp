/*
 * Whether the timer runs is simply whether `m_pendingTick` exists: each start hands a new one to
 * the clock along with the tick, and stopping destroys it.
 */
#include "platform/core/Timer.h"

#include "platform/core/Clock.h"

namespace vindemar {

Timer::Timer(Mode mode, std::chrono::milliseconds delay, std::function<void()> onTick)
    : m_mode(mode)
    , m_delay(delay)
    , m_onTick(std::move(onTick))
{
}

void Timer::start()
{
    if (!isRunning())
        restart();
}

void Timer::stop()
{
    m_pendingTick.reset();
}

void Timer::restart()
{
    m_pendingTick = std::make_unique<QObject>();
    Clock::current().callAfter(m_delay, m_pendingTick.get(), [this] { tick(); });
}

void Timer::setDelay(std::chrono::milliseconds delay)
{
    if (std::exchange(m_delay, delay) != delay && isRunning())
        restart();
}

void Timer::tick()
{
    // Settled before the function is called, so that a stop or restart made inside it has the last
    // word.
    if (m_mode == Mode::Repeating)
        restart();
    else
        stop();

    // A copy, because the function may destroy this timer.
    const auto onTick = m_onTick;
    onTick();
}

} // namespace vindemar
