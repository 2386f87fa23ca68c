#include "media/Media.h"

#include "media/AudioPlayer.h"
#include "media/MovieLoader.h"
#include "media/MovraVideoPlayer.h"
#include "media/NewWebViewVideoPlayer.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "shell/VideoOverlay.h"

#include <QGuiApplication>
#include <QQuickWindow>

VINDEMAR_QML_MODULE(Vindemar_Media)

namespace vindemar {

namespace {

void allowEmbeddedPlayersToStart()
{
    // The player starts an embedded video itself, which the web engine otherwise allows only after a tap
    // inside the page.
    static const QByteArray flag = "--autoplay-policy=no-user-gesture-required";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains(flag))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flags : flags + ' ') + flag);
}

} // namespace

void registerMediaTypes()
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Media);
    static const bool once = [] {
        SkinTable::add<AudioPlayer>(QUrl("qrc:/Vindemar/Media/skins/AudioPlayerSkin.qml"));
        SkinTable::add<MovraVideoPlayer>(QUrl("qrc:/Vindemar/Media/skins/VideoPlayerSkin.qml"));
        VideoOverlayHiding::hideAll = &NewWebViewVideoPlayer::hideAllVideo;
        VideoOverlayHiding::showAll = &NewWebViewVideoPlayer::showAllVideo;
        // Before the first web view starts the web engine, which reads it once.
        allowEmbeddedPlayersToStart();
        return true;
    }();
    Q_UNUSED(once);
}

void prepareForMedia()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#if defined(Q_OS_LINUX)
    // The other backend cannot do without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
}

} // namespace vindemar
