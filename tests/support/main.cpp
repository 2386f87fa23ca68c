#include "platform/core/Logger.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    vindemar::Logger::useConsole();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("vindemar-tests");
    return RUN_ALL_TESTS();
}
