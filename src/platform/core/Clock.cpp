/*
 * Tells the time from the system clock and runs delayed functions on single-shot timers, each of
 * which belongs to its receiver and deletes itself after firing.
 */
#include "platform/core/Clock.h"

#include "platform/core/Guard.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace vindemar {

namespace {

using std::chrono::milliseconds;

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    void callAfter(milliseconds delay, QObject* receiver, std::function<void()> function) override
    {
        // The longest delay an int of milliseconds holds, about 24.8 days. A longer one is cut to
        // it, and a negative one becomes zero and fires at the next chance.
        constexpr milliseconds longestDelay(std::numeric_limits<int>::max());

        // As the receiver's child the timer goes with it, where `QTimer::singleShot` would wait out its
        // delay.
        auto* timer = new QTimer(receiver);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout(timer, &QObject::deleteLater);
        connectGuarded(timer, &QTimer::timeout, receiver, std::move(function));
        timer->start(std::clamp(delay, milliseconds::zero(), longestDelay));
    }
};

} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

} // namespace vindemar
