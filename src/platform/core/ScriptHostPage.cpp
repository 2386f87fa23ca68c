#include "platform/core/ScriptHostPage.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"
#include "platform/core/Number.h"

#include <QFile>
#include <QPointer>
#include <QScopedValueRollback>

namespace vindemar {

namespace {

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

// Catches in the page itself, since the engine hands back a thrown text as if it had been returned.
constexpr auto CallByName = R"((function (name, args) {
    try {
        const path = name.split(".");
        const method = path.pop();
        const owner = path.reduce((object, member) => object[member], window);
        return { answer: owner[method](...args) };
    } catch (error) {
        return { failure: String(error) };
    }
}))";

} // namespace

ScriptHostPage::ScriptHostPage(std::chrono::milliseconds timeLimit)
    : m_timeLimit(timeLimit)
    , m_watch([this] { watch(); })
{
    m_engine.installExtensions(QJSEngine::ConsoleExtension);
    m_engine.globalObject().setProperty("window", m_engine.globalObject());
}

ScriptHostPage::~ScriptHostPage()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_isEnding = true;
    }
    m_changed.notify_all();
    m_watch.join();
}

void ScriptHostPage::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_isEnding) {
        if (!m_isRunning) {
            m_changed.wait(lock);
            continue;
        }
        const quint64 run = m_run;
        if (!m_changed.wait_for(lock, m_timeLimit,
                                [&] { return m_isEnding || m_run != run || !m_isRunning; }))
            m_engine.setInterrupted(true);
        m_changed.wait(lock, [&] { return m_isEnding || m_run != run || !m_isRunning; });
    }
}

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
    }
    m_changed.notify_all();
    const QJSValue result = run();
    {
        const std::scoped_lock lock(m_mutex);
        m_isRunning = false;
    }
    m_changed.notify_all();
    if (m_engine.isInterrupted()) {
        m_engine.setInterrupted(false);
        m_problem = QString("The host page did not answer within %1 seconds.")
                        .arg(numberToText(m_timeLimit.count() / 1000.0));
        Logger(typeid(*this)).warn("{0}", m_problem);
    }
    return result;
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
    QStringList stackTrace;
    const QJSValue result = timed([&] { return m_engine.evaluate(script, fileName, 1, &stackTrace); });
    if (!m_problem.isEmpty())
        throw Error(QString("The host script failed: %1").arg(m_problem));
    if (result.isError() || !stackTrace.isEmpty()) {
        throw Error(QString("The host script failed at %1:%2: %3")
                        .arg(fileName, result.property("lineNumber").toString(), result.toString()));
    }
    return textOf(result);
}

QString ScriptHostPage::call(const QString& function, const QStringList& args)
{
    if (!m_problem.isEmpty())
        return {};
    const QJSValue outcome = timed([&] {
        return m_engine.evaluate(CallByName).call({function, m_engine.toScriptValue(args)});
    });
    if (!m_problem.isEmpty())
        return {};
    if (outcome.hasProperty("failure"))
        Logger(typeid(*this)).debug("{0} gave no answer: {1}", function, outcome.property("failure"));
    return textOf(outcome.property("answer"));
}

void ScriptHostPage::addCallback(const QString& name, QObject* receiver, Callback callback)
{
    const QJSValue bridge = m_engine.newQObject(new CallbackBridge(receiver, std::move(callback), &m_engine));
    const QJSValue wrap = m_engine.evaluate("(bridge => () => bridge.invoke())");
    m_engine.globalObject().setProperty(name, wrap.call({bridge}));
}

} // namespace vindemar

#include "ScriptHostPage.moc"
