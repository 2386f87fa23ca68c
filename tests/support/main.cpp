#include "platform/core/Logger.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
// The display drivers unload their modules when the window system connection closes, and
// LeakSanitizer then reports what they kept without naming the module, so no suppression can
// match it. Keeping every module loaded until exit lets each report name its library.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    vindemar::Logger::useConsole();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The web view and the media backend are loaded late, as in the player.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-tests");
    return RUN_ALL_TESTS();
}
