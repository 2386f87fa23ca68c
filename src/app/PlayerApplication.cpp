/*
 * Holds the four screen states and sends STARTUP when the first skin is complete. A stopped
 * start-up comes in through showStartupFailure, and a click on the retry button goes out as
 * startupRetried.
 */
#include "app/PlayerApplication.h"

#include "services/notifications/JXNotifications.h"

namespace vindemar {

PlayerApplication::PlayerApplication(QQuickItem* parent)
    : OrvelApplication(parent)
{
    for (const char* state : {LOADING, LOGIN, TITLE, CREDITS})
        addState(state);
    setCurrentState(LOADING);
    startUpRetryButton.whenAdded([this](Button& button) {
        button.setLabel(m_retryLabel);
        button.onClicked(this, [this] { emit startupRetried(); });
    });
}

void PlayerApplication::showStartupFailure(const QString& reason, const QString& retryLabel)
{
    // Kept because the button may not exist yet; whenAdded reads it later.
    m_retryLabel = retryLabel;
    if (startUpRetryButton)
        startUpRetryButton->setLabel(retryLabel);
    if (reason == m_startUpProblem)
        return;
    m_startUpProblem = reason;
    emit startUpProblemChanged();
}

void PlayerApplication::skinCreated()
{
    OrvelApplication::skinCreated();
    // A later skin does not send STARTUP again.
    if (!std::exchange(m_isStarted, true))
        creationComplete();
}

void PlayerApplication::creationComplete()
{
    if (facade())
        facade()->sendNotification(JXNotifications::STARTUP, this);
}

} // namespace vindemar
