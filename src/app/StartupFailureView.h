#pragma once

#include <QString>

namespace vindemar {

/// An application whose loading screen can say why start-up stopped, in place of its busy indicator.
class StartupFailureView {
public:
    virtual ~StartupFailureView() = default;

    /// A reason for the learner, and the label of the way to try again; both empty when start-up is under
    /// way again.
    virtual void showStartupFailure(const QString& reason, const QString& retryLabel) = 0;
};

} // namespace vindemar
