#pragma once

#include "platform/core/Clock.h"

#include <QPointer>

#include <map>

namespace vindemar::test {

/// A clock that stands still until the test moves it.
class ManualClock : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    void callAfter(std::chrono::milliseconds delay, QObject* receiver,
                   std::function<void()> function) override;

    /// Moves on, making each call that falls due at its own time.
    void advance(std::chrono::milliseconds span);
    /// Changes the time of day without bringing any call nearer.
    void setNow(const QDateTime& time) { m_start = time.addMSecs(-m_elapsed.count()); }

private:
    struct Call {
        QPointer<QObject> receiver;
        std::function<void()> function;
    };

    QDateTime m_start{QDate(2026, 3, 9), QTime(21, 7, 5)};
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Call> m_calls;
};

} // namespace vindemar::test
