#pragma once

#include "platform/core/HostPage.h"

#include <QJSEngine>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vindemar {

/// A host page played by a JavaScript file, which sees `window` and `console` and nothing else of the player.
///
/// The player's callbacks appear as functions of `window`. The player waits for the page, so a script or
/// call that runs past the time limit is interrupted, and so is one that makes the player's memory grow by
/// more than the memory limit, counting what the page's earlier runs kept; the page counts as unavailable
/// from then on, and its memory is let go. An answer longer than `MaxAnswerLength` characters counts as none.
class ScriptHostPage : public HostPage {
public:
    static constexpr std::chrono::milliseconds TimeLimit{3000};
    static constexpr qint64 MemoryLimitMiB = 128;
    static constexpr qsizetype MaxAnswerLength = 64 * 1024 * 1024;

    explicit ScriptHostPage(std::chrono::milliseconds timeLimit = TimeLimit,
                            qint64 memoryLimitMiB = MemoryLimitMiB);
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
    /// Lets go of everything that the page holds, once it is unavailable.
    void dropPage();

    std::unique_ptr<QJSEngine> m_engine = std::make_unique<QJSEngine>();
    QString m_problem;
    int m_depth = 0;
    const std::chrono::milliseconds m_timeLimit;
    const qint64 m_memoryLimitKiB;
    /// Why the watch interrupted the run under way.
    QString m_interruption;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Counts the runs, so that the watch knows whether the one it timed is still going.
    quint64 m_run = 0;
    qint64 m_startKiB = 0;
    /// How far the page's runs so far have made the player's memory grow, all told.
    qint64 m_keptKiB = 0;
    bool m_isRunning = false;
    bool m_isEnding = false;
    std::thread m_watch;
};

} // namespace vindemar
