#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace vindemar {

/// A timer on the current `Clock`. Make it a member of whatever its function uses: it stops when destroyed.
class Timer {
public:
    enum class Mode { Once, Repeating };

    Timer(Mode mode, std::chrono::milliseconds delay, std::function<void()> onTick);
    Q_DISABLE_COPY_MOVE(Timer)

    /// Has no effect while the timer runs.
    void start();
    void stop();
    /// Starts a full delay from now, whether or not the timer was running.
    void restart();
    bool isRunning() const { return m_pendingTick != nullptr; }

    std::chrono::milliseconds delay() const { return m_delay; }
    /// A running timer counts a different delay from this moment.
    void setDelay(std::chrono::milliseconds delay);

private:
    void tick();

    Mode m_mode;
    std::chrono::milliseconds m_delay;
    std::function<void()> m_onTick;
    std::unique_ptr<QObject> m_pendingTick;
};

} // namespace vindemar
