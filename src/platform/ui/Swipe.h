#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QQuickWindow;

namespace vindemar {

/// Watches every touch and mouse press on a window for a quick sideways stroke, and tells which way it
/// went. It only looks: the controls under the finger get every event as before.
class SwipeDetector : public QObject {
    Q_OBJECT

public:
    /// How far a stroke must travel sideways, in scene units.
    static constexpr qreal minimumTravel = 60;
    /// How long a stroke may last, from press to release.
    static constexpr qint64 maximumMilliseconds = 600;

    explicit SwipeDetector(QObject* parent = nullptr);

    /// Watches that window from now on, and no other; null watches none.
    void watch(QQuickWindow* window);

signals:
    /// -1 for a stroke to the left, 1 for one to the right.
    void swiped(int offsetX);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(QPointF at);
    void release(QPointF at);

    QPointer<QQuickWindow> m_window;
    bool m_isTracking = false;
    QPointF m_pressedAt;
    qint64 m_pressedTime = 0;
};

} // namespace vindemar
