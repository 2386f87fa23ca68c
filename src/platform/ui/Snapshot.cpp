/*
 * Grabs the window into one image and cuts pieces from it that act as items of their own. Each
 * piece keeps the scene rectangle it came from, so it can be placed again whenever it gets another
 * parent.
 */
#include "platform/ui/Snapshot.h"

#include "platform/ui/PopUpLayer.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace vindemar {

QImage Snapshot::grabScene(QQuickWindow* window)
{
    if (!window || !window->isExposed())
        return {};
    // A pop-up that happens to lie over an element is not part of it.
    QList<QQuickItem*> hidden;
    for (QQuickItem* item : window->contentItem()->childItems()) {
        // Pop-ups that were hidden already are skipped, so the loop after the grab does not reveal
        // them.
        if (qobject_cast<PopUpLayer*>(item) && item->isVisible()) {
            item->setVisible(false);
            hidden.append(item);
        }
    }
    QImage image = window->grabWindow();
    for (QQuickItem* item : hidden)
        item->setVisible(true);
    return image;
}

Snapshot* Snapshot::of(const QImage& scene, QQuickItem* element, int margin, QQuickItem* layer)
{
    if (!element || !element->window())
        return nullptr;
    const QRectF rect =
        element->mapRectToScene(element->boundingRect()).adjusted(-margin, -margin, margin, margin);
    auto* snapshot = new Snapshot;
    snapshot->m_sceneRect = rect;
    // Without a grabbed image the item still gets its place and size, but paints nothing.
    if (!scene.isNull()) {
        const qreal ratio = scene.devicePixelRatio();
        // Scene units become image pixels, rounded outwards. At a ratio of 1.5, x 10 and width 101
        // span pixels 15 to 166.5, so 152 columns are copied.
        const QRect pixels = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
        snapshot->m_image = scene.copy(pixels);
    }
    snapshot->setFlag(ItemHasContents, true);
    snapshot->setParentItem(layer);
    snapshot->placeAtSceneRect();
    return snapshot;
}

void Snapshot::placeAtSceneRect()
{
    const QPointF at =
        parentItem() ? parentItem()->mapFromScene(m_sceneRect.topLeft()) : m_sceneRect.topLeft();
    setPosition(at);
    setSize(m_sceneRect.size());
}

QSGNode* Snapshot::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_image));
        // The texture is made once and goes with the node.
        node->setOwnsTexture(true);
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace vindemar
