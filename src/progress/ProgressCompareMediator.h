#pragma once

#include "progress/ProgressCompareView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives the compare screen the open menu and asks the service for everyone's average scores.
class ProgressCompareMediator : public OrvelMediator {
public:
    ProgressCompareMediator(QString name, ProgressCompareView* view);

protected:
    void onRegister() override;
};

} // namespace vindemar
