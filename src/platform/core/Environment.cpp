#include "platform/core/Environment.h"

#include <QCoreApplication>

namespace vindemar {

void readyTheEnvironmentForTheWebEngine()
{
    Q_ASSERT(!QCoreApplication::instance());
    // The engine's graphics set-up asks the software renderer for compressed textures this way when it
    // first draws.
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", "true");
}

} // namespace vindemar
