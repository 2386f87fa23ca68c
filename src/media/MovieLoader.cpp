/*
 * Chooses by the file ending of an address whether to show a picture item, a video player or a web
 * page, and keeps what it made as one child item that fills the loader. Loading first clears the
 * previous content; the outcome then comes back later through signals, or at once when nothing can
 * be shown. A web page is asked again and again until its title says it is ready, and the
 * functions found on it decide whether size, play and stop calls are passed to it as scripts.
 */
#include "media/MovieLoader.h"

#include "media/MovraVideoPlayer.h"
#include "media/WebSurface.h"
#include "platform/core/Logger.h"
#include "platform/ui/Skinnable.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

namespace vindemar {

namespace {

const QStringList PictureTypes{"png", "jpg", "jpeg", "svg", "webp", "bmp"};
const QStringList AnimationTypes{"gif"};
const QStringList VideoTypes{"mp4", "m4v", "mov", "webm", "ogv", "mkv", "flv"};

/// The picture's status, as the engine numbers it.
constexpr int PictureReady = 1;
constexpr int PictureError = 3;

} // namespace

MovieLoader::MovieLoader(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Presses that land on the content go to that child first; the filter lets the loader notice
    // them as well.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

MovieLoader::~MovieLoader()
{
    unload();
}

void MovieLoader::load(const QUrl& source)
{
    unload();
    m_source = source;
    // Only the path counts, so a query does not disturb the choice: "/a/Intro.MP4?x=1.png" gives
    // "mp4" and is a video. An ending in none of the lists, or a path without a dot, leads to the
    // player page.
    const QString type = source.path().section('.', -1).toLower();
    if (PictureTypes.contains(type) || AnimationTypes.contains(type))
        showPicture(type);
    else if (VideoTypes.contains(type))
        showVideo();
    else
        showPlayer();
    // New content gets its size here, because geometryChange runs only when the loader's own
    // rectangle changes.
    fitContent();
    emit sourceChanged();
}

void MovieLoader::unload()
{
    m_loaded = false;
    m_offered.clear();
    m_kind.clear();
    // Both pointers are QPointers: if deleting the page takes its item along, m_content reads null
    // and the second delete does nothing.
    delete m_page;
    delete m_content;
    if (m_unavailable) {
        m_unavailable = false;
        emit unavailableChanged();
    }
}

void MovieLoader::showPicture(const QString& type)
{
    QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : SkinnableComponent::defaultEngine();
    if (!engine)
        return;
    const bool animated = AnimationTypes.contains(type);
    m_kind = animated ? "animation" : "picture";
    QQmlComponent component(engine, QUrl(animated ? "qrc:/Vindemar/Media/MovieAnimation.qml"
                                                  : "qrc:/Vindemar/Media/MoviePicture.qml"));
    auto* picture = qobject_cast<QQuickItem*>(component.create());
    if (!picture)
        return becomeUnavailable();
    // Keeps the QML engine's garbage collector from deleting the picture; unload deletes it
    // instead.
    QQmlEngine::setObjectOwnership(picture, QQmlEngine::CppOwnership);
    picture->setParentItem(this);
    picture->setProperty("source", m_source);
    m_content = picture;
    // The status signal takes an enum of the engine's own, so it is reached through its property.
    const QMetaProperty status =
        picture->metaObject()->property(picture->metaObject()->indexOfProperty("status"));
    connect(picture, status.notifySignal(), this,
            metaObject()->method(metaObject()->indexOfSlot("onPictureStatus()")));
}

void MovieLoader::showVideo()
{
    m_kind = "video";
    auto* player = new MovraVideoPlayer;
    player->setParentItem(this);
    // With this off, the player shows its first frame once ready and waits there until playVideo
    // is called.
    player->setAutoPlay(false);
    m_content = player;
    connect(player, &MovraVideoPlayer::unavailableChanged, this, [this, player] {
        if (player->isUnavailable())
            becomeUnavailable();
    });
    connect(player, &MovraVideoPlayer::videoReady, this, [this] {
        completed();
        emit ready();
    });
    // The source is set after the connections, so a failure while it loads is already heard.
    player->setSource(m_source);
}

void MovieLoader::showPlayer()
{
    m_kind = "player";
    if (!WebSurface::isWebAddress(m_source.toString()))
        return becomeUnavailable();
    QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : SkinnableComponent::defaultEngine();
    m_page = engine ? WebSurface::create(*engine, this) : nullptr;
    if (!m_page)
        return becomeUnavailable();
    // The player page is started by the one who shows it, as a rich text's video that plays by itself.
    m_page->setPlaysWithoutTap(true);
    m_content = m_page->item();
    m_content->setParentItem(this);
    // Loading alone means only complete; ready waits until the page's title announces it.
    connect(m_page, &WebSurface::loaded, this, [this] {
        completed();
        askWhatThePlayerOffers();
    });
    m_page->loadUrl(m_source);
}

void MovieLoader::askWhatThePlayerOffers()
{
    if (!m_page)
        return;
    // In a script, typeof gives "undefined" for a name that does not exist instead of raising an
    // error. An answer of "function,function,undefined,onReady" means that the page has setSize
    // and playVideo but no stopVideo, and is ready.
    const QString script = "[typeof setSize, typeof playVideo, typeof stopVideo, document.title].join(',')";
    m_page->runScript(script, this, [this](const QVariant& result) {
        const QStringList answers = result.toString().split(',');
        if (answers.size() < 4)
            return;
        // Rebuilt from each answer, so functions that the page defines between two questions are
        // picked up.
        m_offered.clear();
        const QStringList names{"setSize", "playVideo", "stopVideo"};
        for (int index = 0; index < names.size(); ++index) {
            if (answers[index] == "function")
                m_offered << names[index];
        }
        if (answers[3] == "onReady")
            emit ready();
        else
            // Not ready yet: ask again shortly, as long as the page stands.
            QTimer::singleShot(200, m_page, [this] { askWhatThePlayerOffers(); });
    });
}

void MovieLoader::setSize(double width, double height)
{
    setImplicitSize(width, height);
    // A changed size reaches geometryChange, which fits the content; a page that offers setSize is
    // then told the numbers too, as in "setSize(640, 360)".
    QQuickItem::setSize(QSizeF(width, height));
    if (m_page && offers("setSize"))
        m_page->runScript(QString("setSize(%1, %2)").arg(width).arg(height), this, [](const QVariant&) {});
}

void MovieLoader::playVideo()
{
    // A page without this function gets no call: its content is not a MovraVideoPlayer, so the
    // cast gives null. The same holds for pictures.
    if (m_page && offers("playVideo"))
        m_page->runScript("playVideo()", this, [](const QVariant&) {});
    else if (auto* player = qobject_cast<MovraVideoPlayer*>(m_content))
        player->play();
}

void MovieLoader::stopVideo()
{
    if (m_page && offers("stopVideo"))
        m_page->runScript("stopVideo()", this, [](const QVariant&) {});
    else if (auto* player = qobject_cast<MovraVideoPlayer*>(m_content))
        player->stop();
}

void MovieLoader::onPictureStatus()
{
    if (!m_content)
        return;
    // Any other status, such as still loading, changes nothing, and the next status signal asks
    // again.
    const int status = m_content->property("status").toInt();
    if (status == PictureError)
        becomeUnavailable();
    else if (status == PictureReady)
        completed();
}

void MovieLoader::completed()
{
    // Set before the signal, so presses already count while the handlers of complete run.
    m_loaded = true;
    emit complete();
}

void MovieLoader::reportPress()
{
    // Only what has loaded can be pressed: a loader that is empty, still loading or unavailable shows
    // nothing of its own.
    if (m_loaded && !m_unavailable)
        emit pressed();
}

bool MovieLoader::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        reportPress();
    // False lets the event go on to the child, so the content still handles its own presses.
    return false;
}

void MovieLoader::mousePressEvent(QMouseEvent* event)
{
    reportPress();
    // Ignoring the event passes the press on to the items beneath the loader.
    event->ignore();
}

void MovieLoader::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchBegin)
        reportPress();
    event->ignore();
}

void MovieLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fitContent();
}

void MovieLoader::fitContent()
{
    if (!m_content)
        return;
    m_content->setPosition({0, 0});
    m_content->setSize(size());
}

void MovieLoader::becomeUnavailable()
{
    // Gives one warning and one signal per load, even if several failures are reported; unload
    // clears the flag.
    if (m_unavailable)
        return;
    Logger(typeid(MovieLoader)).warn("Cannot show {0}", m_source.toString());
    m_unavailable = true;
    emit unavailableChanged();
}

} // namespace vindemar
