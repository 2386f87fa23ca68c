#pragma once

#include "app/StartupFailureView.h"
#include "platform/ui/Controls.h"
#include "shell/OrvelApplication.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// An application of the player: its four screen states, and the start-up that it asks for once its
/// components exist.
class PlayerApplication : public vindemar::OrvelApplication, public StartupFailureView {
    Q_OBJECT
    QML_ANONYMOUS
    /// Why start-up stopped, for the loading screen; empty while all is well.
    Q_PROPERTY(QString startUpProblem READ startUpProblem NOTIFY startUpProblemChanged)

public:
    static constexpr auto LOADING = "loading";
    static constexpr auto LOGIN = "login";
    static constexpr auto TITLE = "title";
    static constexpr auto CREDITS = "credits";

    /// On the loading screen while start-up has stopped.
    Part<Button> startUpRetryButton{this, "startUpRetryButton", Optional};

    explicit PlayerApplication(QQuickItem* parent = nullptr);

    const QString& startUpProblem() const { return m_startUpProblem; }
    void showStartupFailure(const QString& reason, const QString& retryLabel) override;

signals:
    void startUpProblemChanged();
    /// The learner asks for start-up to go on from where it stopped.
    void startupRetried();

protected:
    /// Sends `STARTUP`, once the facade exists.
    virtual void creationComplete();
    void skinCreated() override;

private:
    QString m_startUpProblem;
    QString m_retryLabel;
    bool m_isStarted = false;
};

} // namespace vindemar
