#pragma once

#include <QString>

namespace vindemar {

/// An application whose loading screen can say why start-up stopped, in place of its busy indicator.
class StartupFailureView {
public:
    virtual ~StartupFailureView() = default;

    /// A reason for the learner; empty when start-up is under way again.
    virtual void showStartupFailure(const QString& reason) = 0;
};

} // namespace vindemar
