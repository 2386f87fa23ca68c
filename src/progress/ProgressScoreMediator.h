#pragma once

#include "progress/ProgressScoreView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives the score screen the open menu and the course class that the progress screens share, and
/// stores the learner's choice of course.
class ProgressScoreMediator : public OrvelMediator {
public:
    ProgressScoreMediator(QString name, ProgressScoreView* view);

protected:
    void onRegister() override;
};

} // namespace vindemar
