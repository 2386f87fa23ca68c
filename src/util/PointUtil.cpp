/*
 * Converts points and rectangles between two items and draws a debugging outline.
 */
#include "util/PointUtil.h"

#include <QPainter>
#include <QQuickItem>

namespace vindemar::PointUtil {

QPointF convertPointCoordinateSpace(QPointF point, const QQuickItem& from, const QQuickItem& to)
{
    // Scene coordinates are the space both items share, so the two must belong to the same scene.
    return to.mapFromScene(from.mapToScene(point));
}

QRectF convertRectangleCoordinateSpace(const QRectF& rectangle, const QQuickItem& from, const QQuickItem& to)
{
    return {convertPointCoordinateSpace(rectangle.topLeft(), from, to), rectangle.size()};
}

void highlight(QPainter& surface, const QRectF& rectangle)
{
    // Saving and restoring gives the caller back its own pen and brush.
    surface.save();
    surface.setPen(QPen(Qt::red, 1));
    surface.setBrush(Qt::NoBrush);
    surface.drawRect(rectangle);
    surface.restore();
}

} // namespace vindemar::PointUtil
