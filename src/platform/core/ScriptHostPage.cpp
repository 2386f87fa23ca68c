#include "platform/core/ScriptHostPage.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"

#include <QFile>
#include <QPointer>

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

ScriptHostPage::ScriptHostPage()
{
    m_engine.installExtensions(QJSEngine::ConsoleExtension);
    m_engine.globalObject().setProperty("window", m_engine.globalObject());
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
    const QJSValue result = m_engine.evaluate(script, fileName, 1, &stackTrace);
    if (result.isError() || !stackTrace.isEmpty()) {
        throw Error(QString("The host script failed at %1:%2: %3")
                        .arg(fileName, result.property("lineNumber").toString(), result.toString()));
    }
    return textOf(result);
}

QString ScriptHostPage::call(const QString& function, const QStringList& args)
{
    const QJSValue outcome = m_engine.evaluate(CallByName).call({function, m_engine.toScriptValue(args)});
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
