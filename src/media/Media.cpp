#include "media/Media.h"

#include "media/AudioPlayer.h"
#include "media/MovieLoader.h"
#include "media/MovraVideoPlayer.h"
#include "media/NewWebViewVideoPlayer.h"
#include "platform/ui/SkinTable.h"
#include "shell/VideoOverlay.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vindemar {

void registerMediaTypes()
{
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Media";
        qmlRegisterType<AudioPlayer>(uri, 1, 0, "AudioPlayer");
        qmlRegisterType<MovraVideoPlayer>(uri, 1, 0, "MovraVideoPlayer");
        qmlRegisterType<NewWebViewVideoPlayer>(uri, 1, 0, "NewWebViewVideoPlayer");
        qmlRegisterType<MovieLoader>(uri, 1, 0, "MovieLoader");
        SkinTable::add<AudioPlayer>(QUrl("qrc:/media/skins/AudioPlayerSkin.qml"));
        SkinTable::add<MovraVideoPlayer>(QUrl("qrc:/media/skins/VideoPlayerSkin.qml"));
        VideoOverlayHiding::hideAll = &NewWebViewVideoPlayer::hideAllVideo;
        VideoOverlayHiding::showAll = &NewWebViewVideoPlayer::showAllVideo;
        return true;
    }();
    Q_UNUSED(once)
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
