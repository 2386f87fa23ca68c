#pragma once

#include <QObject>

#include <functional>

class QQuickItem;

namespace vindemar {

/// Calls a function once the item's window has drawn its next frame, or from the event loop when the item
/// has no window. Nothing is called when the item has gone by then.
void callNextFrame(QQuickItem* item, std::function<void()> function);

} // namespace vindemar
