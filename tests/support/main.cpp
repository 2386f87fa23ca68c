#include "platform/core/Environment.h"
#include "platform/core/Exit.h"
#include "platform/core/Logger.h"
#include "tests/support/QmlWarnings.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

#include <iostream>

#if defined(__linux__)
#include <dirent.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

#if defined(__SANITIZE_ADDRESS__)
// The display drivers unload their modules when the window system connection closes, and
// LeakSanitizer then reports what they kept without naming the module, so no suppression can
// match it. Keeping every module loaded until exit lets each report name its library.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

#if defined(__linux__)
// The C library's getenv takes no lock, so a thread that reads the environment while another writes it
// may read freed memory. Every write goes through these, which stop the run when a second thread runs.
namespace {

int threadsRunning()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return 1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        count += entry->d_name[0] != '.';
    closedir(tasks);
    return count;
}

void refuseOnceThreadsRun(const char* call, const char* name, const char* value = nullptr)
{
    // Writing a variable the text it already has moves nothing that a reader may hold.
    if (value && name) {
        const char* now = std::getenv(name);
        if (now && std::strcmp(now, value) == 0)
            return;
    }
    const int threads = threadsRunning();
    if (threads <= 1)
        return;
    std::fprintf(stderr,
                 "%s(\"%s\") while %d threads run: set it before the application object, or start a "
                 "process with it\n",
                 call, name ? name : "", threads);
    std::abort();
}

template <typename Function>
Function original(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int setenv(const char* name, const char* value, int overwrite) noexcept
{
    refuseOnceThreadsRun("setenv", name, value);
    static const auto write = original<int (*)(const char*, const char*, int)>("setenv");
    return write(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) noexcept
{
    refuseOnceThreadsRun("unsetenv", name);
    static const auto write = original<int (*)(const char*)>("unsetenv");
    return write(name);
}

extern "C" int putenv(char* assignment) noexcept
{
    refuseOnceThreadsRun("putenv", assignment);
    static const auto write = original<int (*)(char*)>("putenv");
    return write(assignment);
}

extern "C" int clearenv() noexcept
{
    refuseOnceThreadsRun("clearenv", nullptr);
    static const auto write = original<int (*)()>("clearenv");
    return write();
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
    vindemar::readyTheEnvironmentForTheWebEngine();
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
