#pragma once

#include "platform/core/Timer.h"
#include "platform/messaging/Mediator.h"
#include "platform/messaging/StateMachine.h"
#include "services/login/LoginEvent.h"
#include "shell/OrvelApplication.h"

#include <QPointer>

#include <memory>

namespace vindemar {

/// The mediator of the application itself: it writes the traces to the log, makes the direct login once,
/// probes the network at the configured periods, and tells the loading screen why start-up stopped.
class AbstractApplicationMediator : public Mediator {
public:
    /// Throws without an application.
    AbstractApplicationMediator(QString name, OrvelApplication* application);

    /// The reason shown on the loading screen; empty while start-up goes on.
    const QString& startupFailure() const { return m_startupFailure; }
    /// Null when the configuration does not ask for a probe.
    const Timer* networkCheckAvailabilityTimer() const { return m_probeTimer.get(); }

    /// Runs start-up again from the step that stopped it.
    void retryStartup();

protected:
    void onRegister() override;
    void onRemove() override;

    OrvelApplication* application() const { return m_application; }
    /// Sets the application's state, where it has that state; the credits need not be shown.
    void show(const QString& state);

private:
    void onStateChanged(const State& state);
    void onConfigLoaded();
    void setProbePeriod(quint32 seconds);
    /// Only while the loading screen is up: elsewhere the error pop-up says it.
    void failToStart(const QString& reason);
    void refuseUnknownLearner();
    void onNetworkLost();
    void onNetworkBack();
    /// The learner of the run's direct login, whom a lost network logged out, comes back.
    void logInAgain();

    QPointer<OrvelApplication> m_application;
    std::unique_ptr<Timer> m_probeTimer;
    quint32 m_checkNetworkAvailabilityInterval = 0;
    quint32 m_checkNetworkAvailabilityReconnectInterval = 0;
    QString m_machineState;
    bool m_isLoggingInDirectly = false;
    bool m_hasTriedDirectLogin = false;
    /// The run's direct login, kept while its learner may come back after a lost network.
    std::optional<LoginEvent> m_directLogin;
    bool m_isLearningManagementLogin = false;
    bool m_hasRegisteredDirectLearner = false;
    bool m_isDirectLearnerIn = false;
    bool m_isWaitingToLogInAgain = false;
    bool m_mustTellNetworkLost = false;
    bool m_isNetworkUp = true;
    QString m_startupFailure;
};

/// Turns the states of the start-up machine into the application's screens, and opens the course that
/// the launch names once the title screen is up.
class PlayerApplicationMediator : public AbstractApplicationMediator {
public:
    static constexpr auto NAME = "PlayerApplicationMediator";

    explicit PlayerApplicationMediator(OrvelApplication* application);

protected:
    void onRegister() override;

private:
    void onStateChanged(const State& state);
    void directStart();

    /// Who the direct start was for: the first learner to reach the title screen.
    std::optional<QString> m_directStartLearner;
};

} // namespace vindemar
