#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <any>
#include <functional>
#include <optional>

namespace vindemar {

/// Where a mouse event, or the first point of a touch event, happened in its window; none for any other.
std::optional<QPointF> pointerScenePosition(const QEvent* event);

/// What a drag carries, by format name ("text", "node", ...).
using DragData = QHash<QString, std::any>;

/// Drags inside one window, by touch or by mouse: the pointer that started a drag carries its data and
/// picture until it is released, then the drop target under it, if one takes the data, gets it, and the
/// initiator learns where the drag ended.
class DragManager : public QObject {
    Q_OBJECT

public:
    /// Whether a target takes a drag, and what it does with a drop.
    struct Target {
        std::function<bool(const DragData&)> accepts;
        std::function<void(const DragData&)> drop;
    };
    /// With the target's item that took the drop, the initiator when let go over itself, or null.
    using Completion = std::function<void(QQuickItem* target)>;

    static DragManager& instance();

    /// Starts a drag from `initiator`, whose window's pointer moves it from now on. A drag under way is
    /// ended first, as if released nowhere.
    void doDrag(QQuickItem* initiator, DragData data, const QImage& picture = {}, Completion completed = {});
    bool isDragging() const { return m_window != nullptr; }
    const DragData& data() const { return m_data; }
    /// The target under the pointer that would take the drop; none over the initiator. A target item
    /// with a `dragOver` property has it set while it is so.
    QQuickItem* over() const { return m_over; }

    /// The target is forgotten with its item.
    void addTarget(QQuickItem* item, const Target& target);
    void removeTarget(QQuickItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void move(QPointF scenePoint);
    void finish(std::optional<QPointF> scenePoint);
    QQuickItem* targetAt(QPointF scenePoint) const;
    void setOver(QQuickItem* item);

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_initiator;
    QPointer<QQuickItem> m_picture;
    QPointer<QQuickItem> m_over;
    DragData m_data;
    Completion m_completed;
    QHash<QQuickItem*, Target> m_targets;
};

} // namespace vindemar
