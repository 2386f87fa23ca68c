#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The player's mark on the login screen: three cells of honeycomb and a drop of honey, drawn to fill the
/// item from a 104 × 75 design. Painted rather than built of shapes, so that the first screen a learner
/// sees needs no vector-graphics module.
class HoneyGraphic : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor NOTIFY cellColorChanged)
    Q_PROPERTY(QColor dropColor READ dropColor WRITE setDropColor NOTIFY dropColorChanged)

public:
    explicit HoneyGraphic(QQuickItem* parent = nullptr);

    QColor cellColor() const { return m_cellColor; }
    void setCellColor(const QColor& color);
    QColor dropColor() const { return m_dropColor; }
    void setDropColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void cellColorChanged();
    void dropColorChanged();

private:
    QColor m_cellColor;
    QColor m_dropColor;
};

} // namespace vindemar
