/*
 * Keeps the application's screen state and version, and tells the facade when the program comes to
 * the foreground. A subclass adds its states before entering one, since an unknown state throws,
 * and sets the facade. Until there is a facade, activation sends nothing, and views of this window
 * that come or go are logged as errors. Joining the stage hooks the event filter to the window,
 * which is how the Control key is followed.
 */
#include "shell/OrvelApplication.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Logger.h"
#include "platform/ui/Display.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace vindemar {

OrvelApplication::OrvelApplication(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            guarded([this] { onActivate(); });
    });
    // Without a facade no view of this window can be mediated; say so for each one that comes or goes.
    connect(&Display::notice(), &Display::added, this, [this](QQuickItem* item) {
        if (!m_facade && item != this && window() && item->window() == window())
            Logger(typeid(*this)).error("facade is not defined");
    });
    // A view that has left has no window any more.
    connect(&Display::notice(), &Display::removed, this, [this](QQuickItem* item) {
        if (!m_facade && item != this && window())
            Logger(typeid(*this)).error("facade is not defined");
    });
}

void OrvelApplication::addState(const QString& state)
{
    m_states.append(state);
}

void OrvelApplication::setCurrentState(const QString& state)
{
    // Entering the current state again returns before the lookup, so it neither throws nor
    // signals.
    if (state == m_currentState)
        return;
    if (!m_states.contains(state))
        throw Error(QString("Undefined state '%1'").arg(state));
    m_currentState = state;
    // getCurrentSkinState returns m_currentState, so the new state has to be stored before the
    // skin state is invalidated.
    invalidateSkinState();
    emit currentStateChanged();
}

void OrvelApplication::setVersionNumber(const QString& version)
{
    if (version == m_versionNumber)
        return;
    m_versionNumber = version;
    emit versionNumberChanged();
}

void OrvelApplication::onActivate()
{
    if (m_facade)
        m_facade->sendNotification(JXNotifications::NETWORK_CHECK_AVAILABILITY);
}

void OrvelApplication::onAddedToStage()
{
    log().info("Added to stage");
    // Keys are tracked wherever the focus is.
    if (window())
        window()->installEventFilter(this);
}

bool OrvelApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
            isCtrlDown = event->type() == QEvent::KeyPress;
    }
    // The filter only takes note of the key: the base class decides whether the event goes on to
    // the window.
    return SkinnableComponent::eventFilter(watched, event);
}

void OrvelApplication::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void OrvelApplication::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace vindemar
