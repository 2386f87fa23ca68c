#pragma once

#include "course/TitleView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Shows the open course once it has started, asks about unsaved changes before the course list comes
/// back, and turns the logout control into `LOGOUT`.
class TitleMediator : public OrvelMediator {
public:
    TitleMediator(QString name, TitleView* view);

protected:
    void onRegister() override;
    void onRemove() override;

private:
    void onDirtyWarningShow(const CancelableTabbedViewNavigator::Continuation& continuation);
};

} // namespace vindemar
