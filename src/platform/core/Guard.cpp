/*
 * Logs exceptions stopped at the border with Qt, and queues functions on a receiver's event loop
 * under the same protection.
 */
#include "platform/core/Guard.h"

#include "platform/core/Error.h"
#include "platform/core/Logger.h"
#include "platform/core/TypeName.h"

namespace vindemar {

void logUncaughtException() noexcept
{
    const Logger log("vindemar.Guard");
    try {
        // Throws the current exception again to learn its type. Outside a catch block this would
        // end the process.
        throw;
    } catch (const std::exception& error) {
        log.error("{0} - {1}", messageOf(error), qualifiedTypeName(typeid(error)));
    } catch (...) {
        log.error("Unknown: an exception that carries no message");
    }
}

void callLater(QObject* receiver, std::function<void()> function)
{
    QMetaObject::invokeMethod(
        receiver, [function = std::move(function)] { guarded(function); }, Qt::QueuedConnection);
}

} // namespace vindemar
