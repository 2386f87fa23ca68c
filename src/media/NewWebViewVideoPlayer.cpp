/*
 * Covers a player item with a web view that is a child of the window's content item, not of the
 * player, so visibility, position and clipping have to be copied across by hand. Item changes and
 * new sources only call polish(); updatePolish() then sets the visibility, loads a changed source
 * and lays the view out, and a per-frame connection repeats the layout while the view is shown.
 * Leaving the window, stop() and the destructor end in destroyWebView(). A shared list of the
 * players on display lets pop-ups hide and show them together.
 */
#include "media/NewWebViewVideoPlayer.h"

#include "media/WebSurface.h"
#include "platform/core/DeploymentSettings.h"
#include "platform/core/Logger.h"
#include "platform/ui/NextFrame.h"
#include "platform/ui/Skinnable.h"
#include "util/RetinaRuntimeDPIProvider.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>

namespace vindemar {

namespace {

/// The players on the display; a player leaves when it leaves the display or goes.
QList<QPointer<NewWebViewVideoPlayer>>& videoPlayers()
{
    static QList<QPointer<NewWebViewVideoPlayer>> players;
    return players;
}

/// Set while a pop-up has put the videos out of its way: one that comes meanwhile stays hidden too.
bool& isHiddenUnderPopUp()
{
    static bool hidden = false;
    return hidden;
}

/// Web views are drawn above everything that the window draws, as on a tablet.
constexpr double AboveEverything = 1e6;

Logger log()
{
    return Logger(typeid(NewWebViewVideoPlayer));
}

} // namespace

NewWebViewVideoPlayer::NewWebViewVideoPlayer(QQuickItem* parent)
    : QQuickItem(parent)
{
}

// This class's itemChange() no longer runs once the QQuickItem base is being destroyed, so the
// clean-up that leaving a window would do is done here.
NewWebViewVideoPlayer::~NewWebViewVideoPlayer()
{
    videoPlayers().removeAll(this);
    videoPlayers().removeAll(nullptr);
    destroyWebView();
}

void NewWebViewVideoPlayer::hideAllVideo()
{
    isHiddenUnderPopUp() = true;
    for (const auto& player : videoPlayers()) {
        if (player)
            player->setVisible(false);
    }
}

void NewWebViewVideoPlayer::showAllVideo()
{
    isHiddenUnderPopUp() = false;
    for (const auto& player : videoPlayers()) {
        if (player)
            player->setVisible(true);
    }
}

QString NewWebViewVideoPlayer::webHost()
{
    const QString host = DeploymentSettings::current().value("video", "webHost");
    return host.isEmpty() ? QString("www.youtube.com") : host;
}

QString NewWebViewVideoPlayer::sourceToHtml(const QString& source)
{
    // The name runs up to the first character that is not a letter, digit or underscore:
    // "youtube:ab12" splits into "youtube" and "ab12", while "youtubeab12" is one name and is
    // refused.
    static const QRegularExpression split(R"(^([A-Za-z0-9_]+):?(.*)$)");
    const QRegularExpressionMatch match = split.match(source);
    // The page is drawn above everything, so what a course names is never run as a page of its own.
    const bool oneLine = !source.contains('\n') && !source.contains('\r');
    // The line-break test is needed because $ also matches before a final line feed. The refused
    // text is escaped, so markup in it shows as plain characters.
    if (!match.hasMatch() || !oneLine || match.captured(1) != "youtube")
        return "Unsupported source: " + source.toHtmlEscaped();
    const QString remainder = match.captured(2);

    // Keeps the remainder within one path segment: "a/b?c" becomes "a%2Fb%3Fc" and adds neither a
    // path nor parameters of its own.
    const QString identifier = QString::fromLatin1(QUrl::toPercentEncoding(remainder));
    const QString address = "http://" + webHost() + "/embed/" + identifier + "?rel=0&fs=1";
    return QStringList{"<!DOCTYPE html>",
                       "<html>",
                       "<body style='margin:0;padding:0;border:0;overflow:hidden;'>",
                       "\t<iframe id='ytplayer' style='position:absolute;top:0px;width:100%;height:100%'",
                       "\t\t\ttype='text/html'",
                       "\t\t\tsrc='" + address.toHtmlEscaped() + "'",
                       "\t\t\tframeborder='0'>",
                       "\t</iframe>",
                       "</body>",
                       "</html>"}
        .join(QString());
}

std::optional<QString> NewWebViewVideoPlayer::videoFilePage(const QString& address)
{
    static const QStringList videoFiles{"mp4", "m4v", "mov", "webm", "ogv"};
    const QUrl url(address);
    const QString path = url.path();
    // Only the path is examined, so a query does not hide the ending: "/a/Clip.MP4?t=5" has the
    // path "/a/Clip.MP4" and the ending "mp4".
    if (!WebSurface::isWebAddress(address) || !videoFiles.contains(path.section('.', -1).toLower()))
        return {};
    return "<!DOCTYPE html><html><body style='margin:0;background:#000;overflow:hidden;'>"
           "<video src=\""
           + url.toString(QUrl::FullyEncoded).toHtmlEscaped()
           + "\" controls playsinline preload='metadata' style='width:100%;height:100vh;display:block;'>"
             "</video></body></html>";
}

// Old and new are not compared, so the same value set again loads its page again. Of several
// sources set before the next polish, just the last is loaded.
void NewWebViewVideoPlayer::setSource(const QVariant& source)
{
    log().info("Source set to {0}", source.toString());
    m_source = source;
    m_sourceChanged = true;
    polish();
    emit sourceChanged();
}

void NewWebViewVideoPlayer::stop()
{
    callNextFrame(this, [this] { destroyWebView(); });
}

bool NewWebViewVideoPlayer::isWebViewShown() const
{
    return m_web && m_web->item() && m_web->item()->isVisible();
}

void NewWebViewVideoPlayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        if (value.window)
            addedToDisplay();
        else
            removedFromDisplay();
    } else if (change == ItemVisibleHasChanged) {
        // Comes too when an ancestor is hidden or shown, which the web view, not being its child,
        // would not notice.
        polish();
    }
}

void NewWebViewVideoPlayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void NewWebViewVideoPlayer::addedToDisplay()
{
    QQuickWindow* stage = window();
    // Each frame, so that the view follows scrolling; a still screen draws no frames, and costs nothing.
    disconnect(m_frames);
    m_frames = connect(stage, &QQuickWindow::afterAnimating, this, [this] {
        if (isWebViewShown() && m_viewPort)
            layoutWebView();
    });
    videoPlayers().removeAll(nullptr);
    if (!videoPlayers().contains(this))
        videoPlayers().append(this);
    if (isHiddenUnderPopUp())
        setVisible(false);
    // A screen of 160 dots per inch has scale 1, so one of 320 has scale 2.
    m_dpiScaleFactor = RetinaRuntimeDPIProvider::runtimeDPI() / 160.0;

    if (!m_web) {
        QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : SkinnableComponent::defaultEngine();
        m_web = engine ? WebSurface::create(*engine, this) : nullptr;
        if (m_web) {
            m_web->item()->setParentItem(stage->contentItem());
            m_web->item()->setZ(AboveEverything);
            // Stays hidden until updatePolish() shows and places it in one go.
            m_web->item()->setVisible(false);
        }
    }
    polish();
}

void NewWebViewVideoPlayer::removedFromDisplay()
{
    disconnect(m_frames);
    videoPlayers().removeAll(this);
    destroyWebView();
}

void NewWebViewVideoPlayer::updatePolish()
{
    // Returning before m_sourceChanged is cleared keeps a source that was set off display waiting
    // for a view.
    if (!m_web || !m_web->item())
        return;
    m_web->item()->setVisible(isVisible());
    if (m_sourceChanged) {
        m_sourceChanged = false;
        load();
    }
    layoutWebView();
}

void NewWebViewVideoPlayer::load()
{
    const QString source = m_source.toString();
    if (source.isEmpty()) {
        log().debug("SOURCE SET TO NULL???");
        return;
    }
    // Video files are tested first because they are web addresses too, and would otherwise be
    // opened directly.
    if (const std::optional<QString> page = videoFilePage(source))
        m_web->loadHtml(*page);
    else if (WebSurface::isWebAddress(source))
        m_web->loadUrl(QUrl(source));
    else
        m_web->loadHtml(sourceToHtml(source));
}

QRectF NewWebViewVideoPlayer::visibleArea() const
{
    // The nearest ancestor that scrolls or clips sets the limit; those further up are not looked
    // at. A Flickable counts even with its clip off.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable") || item->clip()) {
            const QRectF area = item->mapRectToScene(item->boundingRect());
            return {area.topLeft() * m_dpiScaleFactor, area.size() * m_dpiScaleFactor};
        }
    }
    return {};
}

void NewWebViewVideoPlayer::layoutWebView()
{
    if (!m_web || !m_web->item() || !window())
        return;
    const double scale = m_dpiScaleFactor;
    // The player's offset in its parent counts twice, as the widgets that hold it expect.
    const QPointF origin = mapToScene(QPointF(x(), y())) * scale;
    const double w = std::max(0.0, width() * scale);
    const double h = std::max(0.0, height() * scale);
    // Stops the view just outside the left or top edge: one 600 wide at x -900 is put at -600.
    QRectF candidate(std::max(origin.x(), -w), std::max(origin.y(), -h), w, h);
    const QRectF area = visibleArea();
    if (!area.isNull()) {
        // With the player from y 500 to 900 and an area from 0 to 600, the view gets y 500 to 600.
        // Its page is then laid out in a height of 100, not cropped.
        candidate = candidate.intersected(area);
        if (candidate.isEmpty())
            candidate = {};
    }
    if (m_viewPort && candidate == *m_viewPort)
        return;
    // A player scrolled out of its area, or one without size, leaves a 1 by 1 view at the window's
    // corner.
    m_viewPort = candidate.width() == 0 && candidate.height() == 0 ? QRectF(0, 0, 1, 1) : candidate;

    QQuickItem* view = m_web->item();
    const QRectF logical(m_viewPort->topLeft() / scale, m_viewPort->size() / scale);
    view->setPosition(view->parentItem()->mapFromScene(logical.topLeft()));
    view->setSize(logical.size());
}

void NewWebViewVideoPlayer::destroyWebView()
{
    if (!m_web)
        return;
    if (m_web->item())
        m_web->loadHtml({});
    m_viewPort.reset();
    m_sourceChanged = false;
    // The QPointer reads null after this, so a second call, as when the player leaves the window
    // after stop(), returns at once.
    delete m_web;
}

} // namespace vindemar
