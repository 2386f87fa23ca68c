#include "platform/core/Exit.h"
#include "platform/core/Logger.h"
#include "tests/support/QmlWarnings.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
// The display drivers unload their modules when the window system connection closes, and
// LeakSanitizer then reports what they kept without naming the module, so no suppression can
// match it. Keeping every module loaded until exit lets each report name its library.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace {

QtMessageHandler defaultHandler = nullptr;

void handle(QtMsgType level, const QMessageLogContext& context, const QString& message)
{
    vindemar::test::checkForQmlWarning(level, context, message);
    if (defaultHandler)
        defaultHandler(level, context, message);
    else
        std::cerr << qFormatLogMessage(level, context, message).toStdString() << std::endl;
}

int run(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    vindemar::Logger::useConsole();
    defaultHandler = qInstallMessageHandler(handle);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The web view and the media backend are loaded late, as in the player.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-tests");
    const int failed = RUN_ALL_TESTS();
    if (const int warnings = vindemar::test::qmlWarningsOutsideTests()) {
        std::cerr << warnings << " QML warnings were printed outside the tests\n";
        return 1;
    }
    return failed;
}

} // namespace

int main(int argc, char* argv[])
{
    vindemar::exitWithoutUnloading(run(argc, argv));
}
