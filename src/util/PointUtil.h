#pragma once

#include <QRectF>

class QPainter;
class QQuickItem;

/// Geometry between the coordinate spaces of two items.
namespace vindemar::PointUtil {

QPointF convertPointCoordinateSpace(QPointF point, const QQuickItem& from, const QQuickItem& to);

/// Moves the top-left corner and keeps the size, even where the two spaces differ in scale.
QRectF convertRectangleCoordinateSpace(const QRectF& rectangle, const QQuickItem& from, const QQuickItem& to);

/// Outlines a rectangle in red, for debugging.
void highlight(QPainter& surface, const QRectF& rectangle);

} // namespace vindemar::PointUtil
