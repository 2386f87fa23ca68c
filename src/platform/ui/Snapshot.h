#pragma once

#include <QImage>
#include <QQuickItem>

namespace vindemar {

/// A still picture of part of the window, shown in place of the elements it shows.
class Snapshot : public QQuickItem {
    Q_OBJECT

public:
    /// Draws the window once, as it stands but without its pop-ups, for the pictures that follow.
    static QImage grabScene(QQuickWindow* window);
    /// A picture of the element with a margin around it, placed where the element is seen, as a child of
    /// `layer`; null when the element is not in a window.
    static Snapshot* of(const QImage& scene, QQuickItem* element, int margin, QQuickItem* layer);

    const QImage& image() const { return m_image; }
    /// Where the picture was taken, in scene coordinates.
    QRectF sceneRect() const { return m_sceneRect; }
    /// Puts the picture at its place on the screen, expressed in its parent's coordinates.
    void placeAtSceneRect();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QImage m_image;
    QRectF m_sceneRect;
};

} // namespace vindemar
