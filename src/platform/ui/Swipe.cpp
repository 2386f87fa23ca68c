#include "platform/ui/Swipe.h"

#include "platform/core/Clock.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <cmath>

namespace vindemar {

SwipeDetector::SwipeDetector(QObject* parent)
    : QObject(parent)
{
}

void SwipeDetector::watch(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_isTracking = false;
    if (window)
        window->installEventFilter(this);
}

bool SwipeDetector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->pointCount() == 1)
            press(touch->points().first().scenePosition());
        break;
    }
    case QEvent::TouchUpdate:
        // A second finger makes it a pinch or a drag, not a swipe.
        if (static_cast<QTouchEvent*>(event)->pointCount() > 1)
            m_isTracking = false;
        break;
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->pointCount() == 1)
            release(touch->points().first().scenePosition());
        break;
    }
    case QEvent::TouchCancel:
        m_isTracking = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // Qt delivers some of its mouse events as a single-point event of its own that is no QMouseEvent.
        const auto* mouse = static_cast<QSinglePointEvent*>(event);
        // A mouse event made from a touch has been seen as the touch already.
        if (mouse->button() != Qt::LeftButton
            || mouse->device()->type() == QInputDevice::DeviceType::TouchScreen)
            break;
        if (event->type() == QEvent::MouseButtonPress)
            press(mouse->scenePosition());
        else
            release(mouse->scenePosition());
        break;
    }
    default:
        break;
    }
    return false;
}

void SwipeDetector::press(QPointF at)
{
    m_isTracking = true;
    m_pressedAt = at;
    m_pressedTime = Clock::current().millisecondsSinceEpoch();
}

void SwipeDetector::release(QPointF at)
{
    if (!std::exchange(m_isTracking, false))
        return;
    const QPointF travel = at - m_pressedAt;
    const qint64 elapsed = Clock::current().millisecondsSinceEpoch() - m_pressedTime;
    // Mostly sideways: twice as far across as up or down.
    if (elapsed > maximumMilliseconds || std::abs(travel.x()) < minimumTravel
        || std::abs(travel.x()) < 2 * std::abs(travel.y()))
        return;
    emit swiped(travel.x() < 0 ? -1 : 1);
}

} // namespace vindemar
