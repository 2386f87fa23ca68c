#pragma once

#include "progress/ProgressCoverageView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives the coverage screen the open menu and the course class that the progress screens share, and
/// stores the learner's choice of course.
class ProgressCoverageMediator : public OrvelMediator {
public:
    ProgressCoverageMediator(QString name, ProgressCoverageView* view);

protected:
    void onRegister() override;
};

} // namespace vindemar
