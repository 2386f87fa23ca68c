#pragma once

#include "platform/core/Seam.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

namespace vindemar {

/// The time of day and the passing of time. Everything that waits asks the clock, so tests can move it.
class Clock : public Seam<Clock> {
public:
    static Clock& system();
    virtual ~Clock() = default;

    /// In the device's time zone. Any thread may ask.
    virtual QDateTime now() const = 0;

    /// Calls a function once, from the event loop, unless its receiver has gone by then.
    virtual void callAfter(std::chrono::milliseconds delay, QObject* receiver,
                           std::function<void()> function) = 0;

    qint64 millisecondsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

} // namespace vindemar
