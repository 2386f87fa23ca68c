#include "platform/ui/NextFrame.h"

#include "platform/core/Guard.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace vindemar {

void callNextFrame(QQuickItem* item, std::function<void()> function)
{
    QQuickWindow* window = item->window();
    if (!window || !window->isVisible()) {
        callLater(item, std::move(function));
        return;
    }
    // One connection per call, owned by a receiver that dies with the item or after the call.
    auto* once = new QObject(item);
    QObject::connect(
        window, &QQuickWindow::afterAnimating, once,
        [once, function = std::move(function)] {
            once->deleteLater();
            guarded(function);
        },
        Qt::SingleShotConnection);
    window->update();
}

} // namespace vindemar
