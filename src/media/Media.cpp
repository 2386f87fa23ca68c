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

namespace vindemar {

void registerMediaTypes()
{
    QmlModule::once("Vindemar.Media", [](QmlModule& module) {
        module.type<AudioPlayer>().type<MovraVideoPlayer>().type<NewWebViewVideoPlayer>().type<MovieLoader>();
        SkinTable::add<AudioPlayer>(QUrl("qrc:/media/skins/AudioPlayerSkin.qml"));
        SkinTable::add<MovraVideoPlayer>(QUrl("qrc:/media/skins/VideoPlayerSkin.qml"));
        VideoOverlayHiding::hideAll = &NewWebViewVideoPlayer::hideAllVideo;
        VideoOverlayHiding::showAll = &NewWebViewVideoPlayer::showAllVideo;
    });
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
