#pragma once

#include "progress/ProgressAnalysisView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives the analysis screen the open menu.
class ProgressAnalysisMediator : public OrvelMediator {
public:
    ProgressAnalysisMediator(QString name, ProgressAnalysisView* view);

protected:
    void onRegister() override;
};

} // namespace vindemar
