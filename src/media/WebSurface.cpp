/*
 * Wraps a web view item made from QML, loading pages into it and running scripts in it by property
 * and method name. Views are costly to abandon, so create() first asks a pool for a blank one that
 * belongs to the same engine, and the destructor hands its view back there. Script results return
 * through a short-lived relay object. Each change of address is checked, and a page with a scheme
 * outside a short list is replaced by an empty one.
 */
#include "media/WebSurface.h"

#include "platform/core/Guard.h"
#include "platform/core/Logger.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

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
        // The script is still calling into this object, so deletion waits for the event loop. The
        // exchange empties m_done, so a second call before then does nothing.
        deleteLater();
        if (auto done = std::exchange(m_done, nullptr))
            done(result);
    }

private:
    std::function<void(const QVariant&)> m_done;
};

/// Qt's web view leaves a component and a context of its own behind for each view that it makes, so a
/// view that has gone out of use is kept, blank, and used again, for as long as its engine lives.
class SparePages {
public:
    static constexpr size_t Most = 4;

    QQuickItem* take(QQmlEngine& engine)
    {
        std::vector<QPointer<QQuickItem>>& spare = m_pages[&engine];
        // Takes the view returned last, passing over those deleted in the meantime, whose pointers
        // read null.
        while (!spare.empty()) {
            QPointer<QQuickItem> page = spare.back();
            spare.pop_back();
            if (page)
                return page;
        }
        return nullptr;
    }

    void giveBack(QQuickItem* page)
    {
        QQmlEngine* engine = qmlEngine(page);
        // A view without an engine cannot be matched to a later request, and a fifth spare for one
        // engine is not kept.
        if (!engine || m_pages[engine].size() >= Most) {
            delete page;
            return;
        }
        if (!m_watched.contains(engine)) {
            m_watched.insert(engine);
            QObject::connect(engine, &QObject::destroyed, engine, [this, engine] { forget(engine); });
        }
        page->setParentItem(nullptr);
        page->setVisible(false);
        // Replaces the old page, which could otherwise go on running out of sight.
        page->setProperty("url", QUrl("about:blank"));
        m_pages[engine].emplace_back(page);
    }

private:
    /// Pages cannot outlive their engine.
    void forget(QQmlEngine* engine)
    {
        for (const QPointer<QQuickItem>& page : m_pages.take(engine))
            delete page.data();
        // A later engine may be given the same address in memory; left in the set, it would not be
        // watched.
        m_watched.remove(engine);
    }

    QHash<QQmlEngine*, std::vector<QPointer<QQuickItem>>> m_pages;
    QSet<QQmlEngine*> m_watched;
};

SparePages& sparePages()
{
    static SparePages pages;
    return pages;
}

} // namespace

WebSurface* WebSurface::create(QQmlEngine& engine, QObject* parent)
{
    if (QQuickItem* spare = sparePages().take(engine)) {
        spare->setVisible(true);
        return new WebSurface(spare, parent);
    }
    QQmlComponent component(&engine, QUrl("qrc:/Vindemar/Media/WebSurface.qml"));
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
    // Applied to reused views as well, since the previous user may have allowed playing without a
    // tap.
    setPlaysWithoutTap(false);
    // The view's type is known only at run time, so the connections are made by signature text.
    connect(view, SIGNAL(urlChanged()), this, SLOT(onUrlChanged()));
    connect(view, SIGNAL(loadingChanged(QQuickWebViewLoadRequest*)), this, SLOT(onLoadingChanged()));
}

WebSurface::~WebSurface()
{
    if (m_view) {
        // Comes before the view is blanked, so that this last page change does not emit loaded().
        disconnect(m_view, nullptr, this, nullptr);
        sparePages().giveBack(m_view);
    }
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

void WebSurface::setPlaysWithoutTap(bool allowed)
{
    if (!m_view)
        return;
    // The desktop's web view draws through an engine view of its own, whose settings hold the rule.
    for (QQuickItem* engineView : m_view->childItems()) {
        // Children without such a property give a null pointer and are passed over.
        auto* settings = engineView->property("settings").value<QObject*>();
        if (settings)
            settings->setProperty("playbackRequiresUserGesture", !allowed);
    }
}

void WebSurface::runScript(const QString& script, QObject* receiver,
                           std::function<void(const QVariant&)> done)
{
    // Without a view or an engine the script is not run and done is not called.
    QQmlEngine* engine = m_view ? qmlEngine(m_view) : nullptr;
    if (!engine)
        return;
    // The result is dropped if the receiver has gone by the time it arrives, and also if the
    // receiver was null from the start.
    QPointer<QObject> alive(receiver);
    auto* relay = new ScriptRelay(this, [alive, done = std::move(done)](const QVariant& result) {
        if (alive)
            guarded([&] { done(result); });
    });
    // The relay is held by a script function while the page works, and must not be collected with
    // it. If no result comes, it goes with this surface, its parent.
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
    // A missing view gives an empty address and returns here, so m_view is set below. An address
    // with the scheme "file", for example, goes on to be logged, stopped and replaced.
    if (url.isEmpty() || scheme == "http" || scheme == "https" || scheme == "about" || scheme == "data")
        return;
    Logger(typeid(WebSurface))
        .warn("A video page tried to open {0}; it is not a web address", url.toString());
    QMetaObject::invokeMethod(m_view, "stop");
    loadHtml({});
}

void WebSurface::onLoadingChanged()
{
    // The signal comes when loading begins as well as when it ends; only the end is passed on.
    if (m_view && !m_view->property("loading").toBool())
        emit loaded();
}

} // namespace vindemar

#include "WebSurface.moc"
