#include "media/WebSurface.h"

#include "platform/core/Guard.h"
#include "platform/core/Logger.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>

namespace vindemar {

namespace {

/// Takes the result of one script back from the page.
class ScriptRelay : public QObject {
    Q_OBJECT

public:
    ScriptRelay(QObject* parent, std::function<void(const QVariant&)> done)
        : QObject(parent)
        , m_done(std::move(done))
    {
    }

    Q_INVOKABLE void take(const QVariant& result)
    {
        deleteLater();
        if (auto done = std::exchange(m_done, nullptr))
            done(result);
    }

private:
    std::function<void(const QVariant&)> m_done;
};

} // namespace

WebSurface* WebSurface::create(QQmlEngine& engine, QObject* parent)
{
    QQmlComponent component(&engine, QUrl("qrc:/media/WebSurface.qml"));
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) {
        Logger(typeid(WebSurface))
            .error("This platform offers no web view to show videos in: {0}", component.errorString());
        return nullptr;
    }
    return new WebSurface(view, parent);
}

WebSurface::WebSurface(QQuickItem* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
{
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    connect(view, SIGNAL(urlChanged()), this, SLOT(onUrlChanged()));
    connect(view, SIGNAL(loadingChanged(QQuickWebViewLoadRequest*)), this, SLOT(onLoadingChanged()));
}

WebSurface::~WebSurface()
{
    delete m_view;
}

bool WebSurface::isWebAddress(const QString& text)
{
    return text.startsWith("http://", Qt::CaseInsensitive)
           || text.startsWith("https://", Qt::CaseInsensitive);
}

void WebSurface::loadUrl(const QUrl& url)
{
    if (m_view)
        m_view->setProperty("url", url);
}

void WebSurface::loadHtml(const QString& html)
{
    // No base address: the page has an origin of its own that reaches no file and no other page.
    if (m_view)
        QMetaObject::invokeMethod(m_view, "loadHtml", Q_ARG(QString, html), Q_ARG(QUrl, QUrl()));
}

void WebSurface::runScript(const QString& script, QObject* receiver,
                           std::function<void(const QVariant&)> done)
{
    QQmlEngine* engine = m_view ? qmlEngine(m_view) : nullptr;
    if (!engine)
        return;
    QPointer<QObject> alive(receiver);
    auto* relay = new ScriptRelay(this, [alive, done = std::move(done)](const QVariant& result) {
        if (alive)
            guarded([&] { done(result); });
    });
    QQmlEngine::setObjectOwnership(relay, QQmlEngine::CppOwnership);
    const QJSValue callback =
        engine->evaluate("(function (relay) { return function (result) { relay.take(result); }; })")
            .call({engine->newQObject(relay)});
    QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
}

void WebSurface::onUrlChanged()
{
    const QUrl url = m_view ? m_view->property("url").toUrl() : QUrl();
    const QString scheme = url.scheme().toLower();
    if (url.isEmpty() || scheme == "http" || scheme == "https" || scheme == "about" || scheme == "data")
        return;
    Logger(typeid(WebSurface))
        .warn("A video page tried to open {0}; it is not a web address", url.toString());
    QMetaObject::invokeMethod(m_view, "stop");
    loadHtml({});
}

void WebSurface::onLoadingChanged()
{
    if (m_view && !m_view->property("loading").toBool())
        emit loaded();
}

} // namespace vindemar

#include "WebSurface.moc"
