/*
 * Ties the media players into the application in two steps. One function settles the graphics
 * setup, the environment and the web engine before the application object exists; the other gives
 * the players their skins and sets the hooks that hide and show web videos.
 */
#include "media/Media.h"

#include "media/AudioPlayer.h"
#include "media/MovieLoader.h"
#include "media/MovraVideoPlayer.h"
#include "media/NewWebViewVideoPlayer.h"
#include "platform/core/Environment.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "shell/VideoOverlay.h"

#include <QGuiApplication>
#include <QQuickWindow>

VINDEMAR_QML_MODULE(Vindemar_Media)

namespace vindemar {

void registerMediaTypes()
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Media);
    // The lambda runs on the first call only, so calling again neither adds the skins twice nor
    // sets the hooks anew.
    static const bool once = [] {
        SkinTable::add<AudioPlayer>(QUrl("qrc:/Vindemar/Media/skins/AudioPlayerSkin.qml"));
        SkinTable::add<MovraVideoPlayer>(QUrl("qrc:/Vindemar/Media/skins/VideoPlayerSkin.qml"));
        VideoOverlayHiding::hideAll = &NewWebViewVideoPlayer::hideAllVideo;
        VideoOverlayHiding::showAll = &NewWebViewVideoPlayer::showAllVideo;
        return true;
    }();
    Q_UNUSED(once);
}

void prepareForMedia()
{
    // It writes the environment, which is safe only before the application starts threads.
    Q_ASSERT(!QCoreApplication::instance());
    // Qt takes this attribute into account while the application object is built, so it has to be
    // set before that.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#if defined(Q_OS_LINUX)
    // The other backend cannot do without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
    readyTheEnvironmentForTheWebEngine();
}

} // namespace vindemar
