#pragma once

#include "progress/ProgressView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Has the course menu loaded afresh each time the progress tab is shown, so that its figures are new.
class ProgressMediator : public OrvelMediator {
public:
    /// Whether a progress screen that opens asks for the menu again; the player turns it on at start-up.
    static inline bool reloadMenuXHTMLOnProgress = false;

    ProgressMediator(QString name, ProgressView* view);

protected:
    void onRegister() override;
};

} // namespace vindemar
