/*
 * Implements the kinds of widget: pictures, sound, video, PDF documents and exercises. Each turns
 * attributes of its element into addresses for its skin, and repeats the attribute's signal when
 * something else the address depends on changes, such as the media folder or the thumbnail script.
 * Pictures and videos also resize their content when the board sets their width, and may ask for a
 * new layout in return. Taps on documents and exercises leave as signals for others to act on.
 */
#include "unit/WidgetKinds.h"

#include "media/NewWebViewVideoPlayer.h"
#include "platform/core/Number.h"
#include "unit/WidgetList.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <cmath>

namespace vindemar {

MediaWidget::MediaWidget(QQuickItem* parent)
    : AbstractWidget(parent)
{
    // The address of the media is built from src and the folder, so a new folder has to refresh
    // whatever is bound to src.
    connect(this, &AbstractWidget::mediaFolderChanged, this, &MediaWidget::srcAttrChanged);
}

void MediaWidget::onAttributeChanged(const QString& name)
{
    if (name == QLatin1String("src"))
        emit srcAttrChanged();
}

ImageWidget::ImageWidget(QQuickItem* parent)
    : MediaWidget(parent)
{
    image.whenAdded([this](Picture& picture) {
        if (QQuickItem* item = picture.item()) {
            // The natural size is known once the picture has loaded.
            connect(item, &QQuickItem::implicitWidthChanged, this, &AbstractWidget::layoutChanged);
            connect(item, &QQuickItem::implicitHeightChanged, this, &AbstractWidget::layoutChanged);
        }
        sizePicture();
    });
}

QUrl ImageWidget::imageUrl() const
{
    return hasSrc() ? QUrl(mediaAddress(src())) : QUrl();
}

QSizeF ImageWidget::pictureSize(double width, quint32 span, QSizeF natural)
{
    // Finds the width of one column from the widget's whole width, with gaps of 2. For a span of 2
    // and a width of 402 the column is 200 and the limit 402: a picture 300 wide keeps its natural
    // size, while one of 804 by 402 becomes 400 by 201. Another span gives -1, which rules out the
    // natural size.
    double column = 0;
    switch (span) {
    case 1:
        column = roundHalfUp(width);
        break;
    case 2:
        column = roundHalfUp((width - 2) / 2);
        break;
    case 3:
        column = roundHalfUp((width - 4) / 3);
        break;
    default:
        column = -1;
    }
    const double limit = span * column + 2.0 * (span - 1);
    if (column >= 0 && natural.width() <= limit)
        return natural;
    // Guards the division below; a picture that has not loaded can have no width.
    if (natural.width() <= 0)
        return {0, 0};
    return {width - 2, width * natural.height() / natural.width()};
}

void ImageWidget::setLayoutBoundsSize(double width)
{
    setWidth(width);
    // The picture must have its size for the new width before the base class works out the
    // widget's preferred height.
    sizePicture();
    MediaWidget::setLayoutBoundsSize(width);
}

void ImageWidget::sizePicture()
{
    if (!image)
        return;
    QQuickItem* item = image->item();
    if (!item || width() <= 0)
        return;
    // A span outside the grid is sized as the board lays it out.
    const auto* board = qobject_cast<const WidgetList*>(parentItem());
    // Outside a board a default layout with three columns does the clamping, so a span of 7 counts
    // as 3.
    const quint32 shownSpan =
        board ? board->layout().clampedSpan(span()) : FreeUnitLayout().clampedSpan(span());
    const QSizeF size = pictureSize(width(), shownSpan, {item->implicitWidth(), item->implicitHeight()});
    item->setSize(size);
}

QUrl AudioWidget::audioUrl() const
{
    return hasSrc() ? QUrl(mediaAddress(src())) : QUrl();
}

VideoWidget::VideoWidget(QQuickItem* parent)
    : MediaWidget(parent)
{
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible())
            stop();
    });
    // Only the player's source can depend on the folder; the movie's address comes from src alone,
    // so without a player there is nothing to reload.
    connect(this, &AbstractWidget::mediaFolderChanged, this, [this] {
        if (videoPlayer)
            reload();
    });
    videoHolder.whenAdded([this](QQuickItem& holder) {
        connect(&holder, &QQuickItem::heightChanged, this, &VideoWidget::placePlayer);
        connect(&holder, &QQuickItem::widthChanged, this, &VideoWidget::placePlayer);
    });
    // The skin's parts may arrive in any order, so each arrival runs the steps that need it, and
    // those steps return early while another part they use is absent.
    kinetLoader.whenAdded([this](MovieLoader& loader) {
        connect(&loader, &MovieLoader::ready, this, &VideoWidget::resizeMovie);
        connect(&loader, &MovieLoader::pressed, this, &VideoWidget::onPlayerPressed);
        reload();
    });
    videoPlayer.whenAdded([this](QQuickItem&) {
        reload();
        placePlayer();
    });
}

void VideoWidget::onAttributeChanged(const QString& name)
{
    // The base call sends srcAttrChanged; an override that left it out would cut off the bindings
    // to src.
    MediaWidget::onAttributeChanged(name);
    if (name == QLatin1String("src"))
        reload();
}

IVideoPlayer* VideoWidget::player() const
{
    // Null when the part is absent or does not implement the player interface, so callers test the
    // result.
    return videoPlayer ? qobject_cast<IVideoPlayer*>(videoPlayer.get()) : nullptr;
}

QUrl VideoWidget::moviePlayerAddress(const QString& source)
{
    // Drops a leading word and its colon and keeps the rest as the identifier: "clip:ab/c" gives
    // "ab/c", encoded as "ab%2Fc" so that it stays one piece of the path. A source that is empty
    // or starts with no word character does not match, and the empty address makes reload unload
    // the movie.
    static const QRegularExpression pattern(QStringLiteral("^\\w+:?(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(source);
    if (!match.hasMatch())
        return {};
    const QString identifier = QString::fromLatin1(QUrl::toPercentEncoding(match.captured(1)));
    return QUrl("http://" + NewWebViewVideoPlayer::webHost() + "/v/" + identifier + "?version=3");
}

void VideoWidget::reload()
{
    if (!hasSrc())
        return;
    if (kinetLoader) {
        const QUrl address = moviePlayerAddress(src());
        if (address.isEmpty())
            kinetLoader->unload();
        else
            kinetLoader->load(address);
    }
    if (IVideoPlayer* shown = player())
        shown->setSource(tabletSource(src()));
}

QString VideoWidget::tabletSource(const QString& source) const
{
    // A name with a scheme of its own, such as a clip of the video service, goes to the player as it is;
    // any other names a file of the media folder.
    static const QRegularExpression scheme(QStringLiteral("^\\w+:"));
    return scheme.match(source).hasMatch() ? source : mediaAddress(source);
}

void VideoWidget::setLayoutBoundsSize(double width)
{
    // The base call comes first because both steps below read the widget's new width.
    MediaWidget::setLayoutBoundsSize(width);
    resizeMovie();
    placePlayer();
}

// The player keeps a margin of a few units inside the widget; the skin places the video's room so that
// the player covers it.
void VideoWidget::placePlayer()
{
    IVideoPlayer* shown = player();
    if (!shown || !videoHolder)
        return;
    QQuickItem* item = videoPlayer.get();
    // A widget 300 wide with a holder 180 high gives a player of 284 by 172; the lower bound keeps
    // tiny sizes from going negative.
    item->setSize({std::max(0.0, width() - 16), std::max(0.0, videoHolder->height() - 8)});
    item->setX(4);
    // Each placement ends in play, so the player gets repeated calls as the widget or its holder
    // is resized.
    shown->play();
}

void VideoWidget::resizeMovie()
{
    if (!kinetLoader || !videoHolder || !kinetLoader->offers(QStringLiteral("setSize")))
        return;
    kinetLoader->setSize(std::max(0.0, width() - 16), std::max(0.0, videoHolder->height() - 12));
    kinetLoader->setX(8);
    // The comparison ends a circle: layoutChanged makes the board lay out again, which leads back
    // here, and by then the widths agree.
    if (widgetText && widgetText->width() != width()) {
        widgetText->setWidth(width());
        emit layoutChanged();
    }
}

void VideoWidget::stop()
{
    if (kinetLoader && kinetLoader->offers(QStringLiteral("stopVideo")))
        kinetLoader->stopVideo();
    if (IVideoPlayer* shown = player())
        shown->stop();
}

void VideoWidget::onPlayerPressed()
{
    // Only a press that finds the flag set is announced as playVideo; the presses after it, on a
    // movie already started, are not.
    if (!m_isFirstPress)
        return;
    m_isFirstPress = false;
    emit playVideo();
}

PDFWidget::PDFWidget(QQuickItem* parent)
    : MediaWidget(parent)
{
    // The thumbnail comes from the script or from the folder, depending on the element, so a
    // change of either announces it anew.
    connect(this, &AbstractWidget::thumbnailScriptChanged, this, &PDFWidget::thumbnailAttrChanged);
    connect(this, &AbstractWidget::mediaFolderChanged, this, &PDFWidget::thumbnailAttrChanged);
}

QUrl PDFWidget::thumbnailUrl() const
{
    // The element's own thumbnail wins; without one the script supplies a picture for the type,
    // and without a script the address is empty.
    if (!hasThumbnail())
        return thumbnailScript().isEmpty() ? QUrl() : QUrl(thumbnailScript() + "?type=pdf");
    return QUrl(mediaAddress(thumbnail()));
}

void PDFWidget::openDocument()
{
    if (!hasSrc()) {
        log().error("The user managed to click on a PDF image when no src attribute was set");
        return;
    }
    // The plain src value is sent, not an address in the media folder, so the receiver has to
    // resolve it.
    emit openMedia(src());
}

void PDFWidget::onAttributeChanged(const QString& name)
{
    MediaWidget::onAttributeChanged(name);
    if (name == QLatin1String("thumbnail"))
        emit thumbnailAttrChanged();
}

ExerciseWidget::ExerciseWidget(QQuickItem* parent)
    : AbstractWidget(parent)
{
    // The thumbnail's address starts with the script, so a new script counts as a change of the
    // content.
    connect(this, &AbstractWidget::thumbnailScriptChanged, this, &ExerciseWidget::contentuidAttrChanged);
}

QString ExerciseWidget::getThumbnailForUid(const QString& uid, double index) const
{
    // The index does not enter the address, so exercises with the same uid share one thumbnail.
    Q_UNUSED(index)
    return thumbnailScript() + "?uid=" + uid;
}

QUrl ExerciseWidget::thumbnailUrl() const
{
    return thumbnailScript().isEmpty() ? QUrl() : QUrl(getThumbnailForUid(contentuid(), exIndex()));
}

void ExerciseWidget::openExercise()
{
    if (!hasContentuid()) {
        log().error("We shouldn't be able to get here...");
        return;
    }
    emit openContent(contentuid());
}

void ExerciseWidget::onAttributeChanged(const QString& name)
{
    // The base version does nothing, so it is not called here, unlike in the kinds built on
    // MediaWidget.
    if (name == QLatin1String("contentuid"))
        emit contentuidAttrChanged();
    else if (name == QLatin1String("exercisetitle"))
        emit exercisetitleAttrChanged();
    else if (name == QLatin1String("exIndex"))
        emit exIndexAttrChanged();
}

} // namespace vindemar
