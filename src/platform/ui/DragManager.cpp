/*
 * Runs one drag at a time by filtering the events of the window it started in. `doDrag` stores the
 * data, picture and completion and installs the filter. Each move then shifts the picture and
 * marks the target that would accept, and a release or cancel goes to `finish`, which takes the
 * filter out, hands over the data and reports the outcome. A drag counts as under way while
 * `m_window` is set.
 */
#include "platform/ui/DragManager.h"

#include "platform/core/Guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace vindemar {

std::optional<QPointF> pointerScenePosition(const QEvent* event)
{
    // Qt hands some mouse events, those made from a touch among them, over as a single-point event of its
    // own that is no QMouseEvent.
    if (event->isSinglePointEvent())
        return static_cast<const QSinglePointEvent*>(event)->scenePosition();
    if (const auto* touch = dynamic_cast<const QTouchEvent*>(event); touch && !touch->points().isEmpty())
        return touch->points().first().scenePosition();
    return std::nullopt;
}

namespace {

/// The picture that follows the pointer.
class DragPicture : public QQuickPaintedItem {
public:
    DragPicture(QImage image, QQuickItem* parent)
        : QQuickPaintedItem(parent)
        , m_image(std::move(image))
    {
        // A painted item without a size draws nothing. The z lies above the 100000 of
        // `PopUpLayer`, a sibling under the same content item, so the picture also shows over
        // pop-ups.
        setSize(m_image.size());
        setOpacity(0.8);
        setZ(1e6);
    }

    void paint(QPainter* painter) override { painter->drawImage(QPointF(0, 0), m_image); }

private:
    QImage m_image;
};

} // namespace

DragManager& DragManager::instance()
{
    static DragManager manager;
    return manager;
}

void DragManager::doDrag(QQuickItem* initiator, DragData data, const QImage& picture, Completion completed)
{
    // The earlier drag's completion is called with null before its members are overwritten.
    if (isDragging())
        finish(std::nullopt);
    if (!initiator || !initiator->window())
        return;
    m_window = initiator->window();
    m_initiator = initiator;
    m_data = std::move(data);
    m_completed = std::move(completed);
    // The content item's coordinates are those of the scene, so `move` can use scene points as
    // positions.
    if (!picture.isNull())
        m_picture = new DragPicture(picture, m_window->contentItem());
    m_window->installEventFilter(this);
}

void DragManager::addTarget(QQuickItem* item, const Target& target)
{
    m_targets.insert(item, target);
    connect(item, &QObject::destroyed, this, [this, item] { m_targets.remove(item); });
}

void DragManager::removeTarget(QQuickItem* item)
{
    m_targets.remove(item);
}

bool DragManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    // Qt delivers some of its mouse events as a single-point event of its own that is no QMouseEvent.
    switch (event->type()) {
    // Returning true keeps the moves and the release from the window's items while the drag lasts.
    case QEvent::MouseMove:
        move(static_cast<QSinglePointEvent*>(event)->scenePosition());
        return true;
    case QEvent::MouseButtonRelease:
        guarded([&] { finish(static_cast<QSinglePointEvent*>(event)->scenePosition()); });
        return true;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return false;
        const QPointF at = touch->points().first().scenePosition();
        if (event->type() == QEvent::TouchUpdate)
            move(at);
        else
            guarded([&] { finish(at); });
        return true;
    }
    case QEvent::TouchCancel:
        guarded([&] { finish(std::nullopt); });
        return true;
    default:
        return false;
    }
}

void DragManager::move(QPointF scenePoint)
{
    // Centres the picture on the pointer: one of 80 by 40 at point (200, 100) goes to (160, 80).
    if (m_picture)
        m_picture->setPosition(scenePoint - QPointF(m_picture->width() / 2, m_picture->height() / 2));
    QQuickItem* target = targetAt(scenePoint);
    if (target && target != m_initiator) {
        const Target& handlers = m_targets[target];
        if (!handlers.accepts || !handlers.accepts(m_data))
            target = nullptr;
    } else {
        target = nullptr;
    }
    setOver(target);
}

void DragManager::setOver(QQuickItem* item)
{
    if (item == m_over)
        return;
    // Setting an undeclared name would add a dynamic property, so items that do not declare
    // `dragOver` are left alone.
    auto mark = [](QQuickItem* each, bool over) {
        if (each && each->metaObject()->indexOfProperty("dragOver") >= 0)
            each->setProperty("dragOver", over);
    };
    mark(m_over, false);
    m_over = item;
    mark(m_over, true);
}

QQuickItem* DragManager::targetAt(QPointF scenePoint) const
{
    // The topmost visible target under the point.
    QQuickItem* found = nullptr;
    for (auto it = m_targets.cbegin(); it != m_targets.cend(); ++it) {
        QQuickItem* item = it.key();
        if (!item->isVisible() || item->window() != m_window
            || !item->contains(item->mapFromScene(scenePoint)))
            continue;
        // The hash keeps no useful order, so z decides: of z 0 and z 2 the latter wins, whichever
        // comes first.
        if (!found || found->z() <= item->z())
            found = item;
    }
    return found;
}

void DragManager::finish(std::optional<QPointF> scenePoint)
{
    if (m_window)
        m_window->removeEventFilter(this);
    setOver(nullptr);
    delete m_picture.data();
    // Looked up while `m_window` is still set, because `targetAt` skips items of any other window.
    QQuickItem* target = scenePoint ? targetAt(*scenePoint) : nullptr;
    // The state is emptied before the handlers run, so a drop or completion handler sees no drag
    // under way and can start a new one.
    const DragData data = std::exchange(m_data, {});
    const Completion completed = std::exchange(m_completed, {});
    m_window = nullptr;
    // Let go over the item it started from, a drag is dropped nowhere but ends there.
    const bool home = target && target == m_initiator;
    m_initiator = nullptr;
    // `accepts` is asked again, as its answer may have changed since the last move; a refusal is
    // reported as null.
    if (target && !home) {
        const Target& handlers = m_targets[target];
        if (handlers.accepts && handlers.accepts(data) && handlers.drop)
            handlers.drop(data);
        else
            target = nullptr;
    }
    if (completed)
        completed(target);
}

} // namespace vindemar
