/*
 * Paints three honeycomb cells and a drop in fixed design coordinates, which paint() scales to the
 * item's present size. The colour setters only store the value, schedule a repaint and signal the
 * change, and do nothing for an equal colour.
 */
#include "login/HoneyGraphic.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace vindemar {

namespace {

constexpr QSizeF designSize(104, 75);
constexpr qreal cellRadius = 17;
constexpr qreal cellStroke = 3;
constexpr qreal cellFillAlpha = 0.18;

QPolygonF cell(QPointF centre)
{
    // Half the height of a hexagon with corners to its left and right, about 14.7 for a radius of
    // 17. The first corner is repeated at the end to close the outline.
    const qreal rise = cellRadius * std::sqrt(3.0) / 2;
    const qreal half = cellRadius / 2;
    return QPolygonF({centre + QPointF(cellRadius, 0), centre + QPointF(half, rise),
                      centre + QPointF(-half, rise), centre + QPointF(-cellRadius, 0),
                      centre + QPointF(-half, -rise), centre + QPointF(half, -rise),
                      centre + QPointF(cellRadius, 0)});
}

QPainterPath drop()
{
    QPainterPath path(QPointF(84, 18));
    path.quadTo(QPointF(95, 30), QPointF(93, 40));
    // The round underside, from its right end to its left through the bottom.
    path.arcTo(QRectF(75, 31, 18, 18), 0, -180);
    // The arc has ended at (75, 40); this curve returns to the tip.
    path.quadTo(QPointF(73, 30), QPointF(84, 18));
    return path;
}

} // namespace

HoneyGraphic::HoneyGraphic(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(designSize.width(), designSize.height());
}

void HoneyGraphic::setCellColor(const QColor& color)
{
    if (color == m_cellColor)
        return;
    m_cellColor = color;
    update();
    emit cellColorChanged();
}

void HoneyGraphic::setDropColor(const QColor& color)
{
    if (color == m_dropColor)
        return;
    m_dropColor = color;
    update();
    emit dropColorChanged();
}

void HoneyGraphic::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Each axis scales on its own, so an item of 208 × 75 doubles the width only.
    painter->scale(width() / designSize.width(), height() / designSize.height());

    QColor fill = m_cellColor;
    // Multiplied by the colour's own alpha, so a half-transparent colour fills at 0.09.
    fill.setAlphaF(float(cellFillAlpha * m_cellColor.alphaF()));
    QPen stroke(m_cellColor, cellStroke);
    stroke.setJoinStyle(Qt::RoundJoin);
    painter->setPen(stroke);
    painter->setBrush(fill);
    for (const QPointF centre : std::array{QPointF(27, 22), QPointF(54, 37), QPointF(27, 52)})
        painter->drawPolygon(cell(centre));

    // Without this the drop would get the cells' outline.
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_dropColor);
    painter->drawPath(drop());
}

} // namespace vindemar
