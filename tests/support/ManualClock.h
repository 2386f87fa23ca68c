#pragma once

#include "platform/core/Clock.h"

#include <QPointer>

#include <atomic>
#include <map>

namespace vindemar::test {

/// A clock that stands still until the test moves it.
class ManualClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_now); }
    void callAfter(std::chrono::milliseconds delay, QObject* receiver,
                   std::function<void()> function) override;

    /// Moves on, making each call that falls due at its own time.
    void advance(std::chrono::milliseconds span);
    /// Changes the time of day without bringing any call nearer.
    void setNow(const QDateTime& time) { m_now = time.toMSecsSinceEpoch(); }

private:
    struct Call {
        QPointer<QObject> receiver;
        std::function<void()> function;
    };

    void moveTo(std::chrono::milliseconds elapsed);

    std::atomic<qint64> m_now = QDateTime(QDate(2026, 3, 9), QTime(21, 7, 5)).toMSecsSinceEpoch();
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Call> m_calls;
};

} // namespace vindemar::test
