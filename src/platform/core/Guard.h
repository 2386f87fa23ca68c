#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

namespace vindemar {

/// Logs the exception being handled as one that nothing else caught.
void logUncaughtException() noexcept;

/// Runs our code on behalf of Qt, which no exception may cross: a failure is logged and the run goes on.
template <typename Function>
void guarded(Function&& function) noexcept
{
    try {
        std::forward<Function>(function)();
    } catch (...) {
        logUncaughtException();
    }
}

/// `QObject::connect` for a slot that may throw. The slot takes all of the signal's arguments or none.
template <typename Sender, typename Emitter, typename... Args, typename Slot>
QMetaObject::Connection connectGuarded(const Sender* sender, void (Emitter::*signal)(Args...),
                                       const QObject* receiver, Slot slot)
{
    if constexpr (std::is_invocable_v<Slot, Args...>)
        return QObject::connect(sender, signal, receiver,
                                [slot](Args... args) { guarded([&] { slot(args...); }); });
    else
        return QObject::connect(sender, signal, receiver, [slot] { guarded(slot); });
}

/// Calls a function from the event loop, unless its receiver has gone by then.
void callLater(QObject* receiver, std::function<void()> function);

} // namespace vindemar
