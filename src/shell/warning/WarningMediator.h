#pragma once

#include "shell/OrvelMediator.h"
#include "shell/warning/WarningView.h"

namespace vindemar {

struct ExerciseRun;

/// Carries out the learner's answer to a data-loss warning: lets the held-back action go ahead, shows
/// the feedback instead, or drops the action.
class WarningMediator : public OrvelMediator {
public:
    WarningMediator(QString name, WarningView* view);

protected:
    void onRegister() override;

private:
    void onYes();
    void onNo();
    /// The held-back notification goes out again as it was; an action that is no notification does not.
    void sendPostponedAgain();
    ExerciseRun* openExercise() const;
    WarningView* warning() const { return viewAs<WarningView>(); }
};

} // namespace vindemar
