/*
 * Keeps dragged windows inside their layer by correcting the bounds of each move.
 */
#include "exercise/PopUpWindows.h"

#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"

namespace vindemar {

namespace {

qreal clampedEdge(qreal start, qreal length, qreal room)
{
    if (start < 0)
        return 0;
    // In a room of 800, a length of 200 starting at 700 moves back to 600; a length of 900 starts
    // at 0.
    if (start + length > room)
        return std::max(0.0, room - length);
    return start;
}

} // namespace

QRectF clampedInto(const QRectF& bounds, const QSizeF& area)
{
    return {QPointF(clampedEdge(bounds.x(), bounds.width(), area.width()),
                    clampedEdge(bounds.y(), bounds.height(), area.height())),
            bounds.size()};
}

void clampDrags(TitleWindow* window, PopUpLayer* layer)
{
    // The bounds come by reference, so the window receives the corrected value.
    QObject::connect(window, &TitleWindow::moving, layer,
                     [layer](QRectF& bounds) { bounds = clampedInto(bounds, layer->size()); });
}

} // namespace vindemar
