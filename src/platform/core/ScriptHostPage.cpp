/*
 * Runs the host page's scripts in a JavaScript engine, within limits of time and memory. Scripts
 * run on the caller's thread through `timed`, which marks the start and end of each outermost run;
 * a second thread, in `watch`, measures the run and interrupts the engine when it passes a limit.
 * The two share the run's state under `m_mutex` and signal changes through `m_changed`. An
 * interruption is final: it leaves a text in `m_problem`, `dropPage` frees the engine, and from
 * then on `evaluate` throws and `call` gives a null text.
 */
#include "platform/core/ScriptHostPage.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"
#include "platform/core/Number.h"

#include <QFile>
#include <QPointer>
#include <QScopedValueRollback>

#include <sys/resource.h>
#include <unistd.h>

namespace vindemar {

namespace {

// Lets a script call a function of the player: the engine can reach an invokable method of a
// QObject, but not a `std::function`.
class CallbackBridge : public QObject {
    Q_OBJECT

public:
    CallbackBridge(QObject* receiver, HostPage::Callback callback, QObject* parent)
        : QObject(parent)
        , m_receiver(receiver)
        , m_callback(std::move(callback))
    {
    }

    Q_INVOKABLE QVariant invoke() const
    {
        // Stays invalid when the receiver has gone or the callback throws, so no exception enters
        // the engine.
        QVariant answer;
        if (m_receiver)
            guarded([&] { answer = m_callback(); });
        return answer;
    }

private:
    QPointer<QObject> m_receiver;
    HostPage::Callback m_callback;
};

QString textOf(const QJSValue& value)
{
    // A null text means "no answer", so an empty answer must not be one.
    return value.isUndefined() || value.isNull() ? QString() : QString("") + value.toString();
}

// Catches in the page itself, since the engine hands back a thrown text as if it had been returned. The
// answer becomes text there too, within the limits of the page's run.
constexpr auto CallByName = R"((function (name, args, longest) {
    try {
        const path = name.split(".");
        const method = path.pop();
        const owner = path.reduce((object, member) => object[member], window);
        const answer = owner[method](...args);
        if (answer === undefined || answer === null)
            return {};
        const text = String(answer);
        return text.length <= longest ? { answer: text }
                                      : { failure: "an answer of " + text.length + " characters" };
    } catch (error) {
        return { failure: String(error).slice(0, 200) };
    }
}))";

/// The memory that the process holds now, where the system tells; elsewhere the most it has held so far.
qint64 memoryKiB()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_ANDROID)
    QFile statistics("/proc/self/statm");
    if (statistics.open(QIODevice::ReadOnly)) {
        static const qint64 pageKiB = sysconf(_SC_PAGESIZE) / 1024;
        // The second field counts the resident pages: 5000 pages of 4 KiB make 20000 KiB.
        const QList<QByteArray> pages = statistics.read(256).split(' ');
        if (pages.size() > 1)
            return pages[1].toLongLong() * pageKiB;
    }
#endif
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef Q_OS_DARWIN
    // Darwin gives this figure in bytes, the others in KiB.
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
}

} // namespace

ScriptHostPage::ScriptHostPage(std::chrono::milliseconds timeLimit, qint64 memoryLimitMiB)
    : m_timeLimit(timeLimit)
    , m_memoryLimitKiB(memoryLimitMiB * 1024)
    , m_watch([this] { watch(); })
{
    m_engine->installExtensions(QJSEngine::ConsoleExtension);
    // The global object doubles as `window`, so a function that a script declares globally is
    // found when `CallByName` walks a dotted name from there.
    m_engine->globalObject().setProperty("window", m_engine->globalObject());
}

ScriptHostPage::~ScriptHostPage()
{
    {
        // Set under the lock, or the watch could test the flag, miss the change and then sleep
        // through the notification, and the join would never return.
        const std::scoped_lock lock(m_mutex);
        m_isEnding = true;
    }
    m_changed.notify_all();
    m_watch.join();
}

// Handles one outermost run per turn of the loop and sleeps between runs. It holds the lock except
// while it waits.
void ScriptHostPage::watch()
{
    // Often enough that a script that takes memory in a loop is stopped soon after it passes the limit.
    constexpr auto Look = std::chrono::milliseconds(10);
    std::unique_lock lock(m_mutex);
    while (!m_isEnding) {
        if (!m_isRunning) {
            m_changed.wait(lock);
            continue;
        }
        // The number tells this run from the next, which may already have begun by the time this
        // thread wakes.
        const quint64 run = m_run;
        const auto isOver = [&] { return m_isEnding || m_run != run || !m_isRunning; };
        const auto started = std::chrono::steady_clock::now();
        // False after each 10 ms in which the run goes on, which leads to a look at the limits;
        // true as soon as the run is over, which ends the loop.
        while (!m_changed.wait_for(lock, Look, isOver)) {
            // Time is tested before memory. For memory, with a limit of 65536 KiB, 10000 kept from
            // earlier runs, 200000 at the start and 260000 now, the sum is 70000 and the run is
            // stopped.
            if (std::chrono::steady_clock::now() - started >= m_timeLimit) {
                m_interruption = QString("The host page did not answer within %1 seconds.")
                                     .arg(numberToText(m_timeLimit.count() / 1000.0));
            } else if (m_keptKiB + memoryKiB() - m_startKiB > m_memoryLimitKiB) {
                m_interruption =
                    QString("The host page took more than %1 MB of memory.").arg(m_memoryLimitKiB / 1024);
            } else {
                continue;
            }
            // The lock is still held, so the run cannot be marked as finished, nor the engine
            // freed, before the interruption is set.
            m_engine->setInterrupted(true);
            break;
        }
        // After an interruption this waits for the run to unwind, so that it is not interrupted
        // twice. If the run is already over it returns at once.
        m_changed.wait(lock, isOver);
    }
}

// Runs a function that enters the engine, under the eye of the watch, and records in `m_problem`
// if it was cut short.
template <typename Run>
QJSValue ScriptHostPage::timed(Run run)
{
    // A callback of the player that calls the page again runs within the time of the outer call.
    if (m_depth > 0)
        return run();
    const QScopedValueRollback depth(m_depth, 1);
    {
        const std::scoped_lock lock(m_mutex);
        ++m_run;
        m_isRunning = true;
        // The baseline from which this run's growth is measured.
        m_startKiB = memoryKiB();
        m_interruption.clear();
    }
    m_changed.notify_all();
    const QJSValue result = run();
    QString interruption;
    {
        // Once the run is marked as over the watch can no longer interrupt it, so the check of the
        // engine below is final. The memory kept may shrink again, but never below zero.
        const std::scoped_lock lock(m_mutex);
        m_isRunning = false;
        interruption = m_interruption;
        // What a run leaves behind counts against the next, or a page would keep a little more each call.
        m_keptKiB = std::max<qint64>(0, m_keptKiB + memoryKiB() - m_startKiB);
    }
    m_changed.notify_all();
    if (m_engine->isInterrupted()) {
        // The engine refuses to run anything while the flag is set.
        m_engine->setInterrupted(false);
        m_problem = interruption;
        Logger(typeid(*this)).warn("{0}", m_problem);
    }
    return result;
}

// Frees the engine after an interruption, but not from a nested call, whose outer call is still
// running inside it. Callers let go of their script values first, which is why those sit in inner
// blocks.
void ScriptHostPage::dropPage()
{
    if (m_depth > 0 || m_problem.isEmpty())
        return;
    // The watch uses the engine under this lock.
    const std::scoped_lock lock(m_mutex);
    m_engine.reset();
}

void ScriptHostPage::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read the host script %1: %2").arg(path, file.errorString()));
    evaluate(QString::fromUtf8(file.readAll()), path);
}

QString ScriptHostPage::evaluate(const QString& script, const QString& fileName)
{
    if (!m_engine)
        throw Error(QString("The host script failed: %1").arg(m_problem));
    QString answer;
    QString failure;
    {
        QStringList stackTrace;
        // The stack trace is filled when the script throws, which also reveals a thrown value that
        // is no error object, such as a text.
        const QJSValue result = timed([&] { return m_engine->evaluate(script, fileName, 1, &stackTrace); });
        // Tested first, so that an interrupted run is reported by the limit it passed.
        if (!m_problem.isEmpty())
            failure = QString("The host script failed: %1").arg(m_problem);
        else if (result.isError() || !stackTrace.isEmpty())
            failure = QString("The host script failed at %1:%2: %3")
                          .arg(fileName, result.property("lineNumber").toString(), result.toString());
        else
            answer = textOf(result);
    }
    dropPage();
    if (!failure.isNull())
        throw Error(failure);
    return answer;
}

QString ScriptHostPage::call(const QString& function, const QStringList& args)
{
    // A page that was stopped has no engine left to call.
    if (!m_problem.isEmpty())
        return {};
    QString answer;
    {
        const QJSValue outcome = timed([&] {
            return m_engine->evaluate(CallByName)
                .call({function, m_engine->toScriptValue(args), double(MaxAnswerLength)});
        });
        // The outcome of an interrupted run is not looked at, and the answer stays null.
        if (m_problem.isEmpty()) {
            if (outcome.hasProperty("failure"))
                Logger(typeid(*this)).debug("{0} gave no answer: {1}", function, outcome.property("failure"));
            // A failure, or a function that returned nothing, leaves this property undefined,
            // which becomes a null text.
            answer = textOf(outcome.property("answer"));
        }
    }
    dropPage();
    return answer;
}

void ScriptHostPage::addCallback(const QString& name, QObject* receiver, Callback callback)
{
    // A page that has been dropped takes no more callbacks.
    if (!m_engine)
        return;
    // As the engine's child the bridge lives as long as the engine, which does not collect an
    // object that has a parent.
    const QJSValue bridge =
        m_engine->newQObject(new CallbackBridge(receiver, std::move(callback), m_engine.get()));
    // Gives the page a plain function to call, and ignores any arguments the page passes.
    const QJSValue wrap = m_engine->evaluate("(bridge => () => bridge.invoke())");
    m_engine->globalObject().setProperty(name, wrap.call({bridge}));
}

} // namespace vindemar

#include "ScriptHostPage.moc"
