#pragma once

#include "platform/core/HostPage.h"

#include <QJSEngine>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vindemar {

/// A host page played by a JavaScript file, which sees `window` and `console` and nothing else of the player.
///
/// The player's callbacks appear as functions of `window`. The player waits for the page, so a script or
/// call that runs past the time limit is interrupted, and the page counts as unavailable from then on.
class ScriptHostPage : public HostPage {
public:
    static constexpr std::chrono::milliseconds TimeLimit{3000};

    explicit ScriptHostPage(std::chrono::milliseconds timeLimit = TimeLimit);
    ~ScriptHostPage() override;

    /// Runs a script in the page. Both throw when it cannot be read or run.
    void load(const QString& path);
    QString evaluate(const QString& script, const QString& fileName = {});

    bool isAvailable() const override { return m_problem.isEmpty(); }
    QString problem() const override { return m_problem; }
    QString call(const QString& function, const QStringList& args = {}) override;
    void addCallback(const QString& name, QObject* receiver, Callback callback) override;

private:
    /// Runs a piece of the page's script under the time limit.
    template <typename Run>
    QJSValue timed(Run run);
    void watch();

    QJSEngine m_engine;
    QString m_problem;
    int m_depth = 0;
    const std::chrono::milliseconds m_timeLimit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Counts the runs, so that the watch knows whether the one it timed is still going.
    quint64 m_run = 0;
    bool m_isRunning = false;
    bool m_isEnding = false;
    std::thread m_watch;
};

} // namespace vindemar
