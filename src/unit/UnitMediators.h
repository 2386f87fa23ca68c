#pragma once

// The mediators of the unit screen: the board follows the open course's widgets, and the header the
// unit that started last.

#include "shell/OrvelMediator.h"
#include "unit/UnitView.h"

namespace vindemar {

class UnitMediator : public OrvelMediator {
public:
    UnitMediator(QString name, UnitView* view);

    /// What to do when the board leaves the display; the application stops every clip there.
    static void setOnBoardLeaves(std::function<void()> function);

protected:
    void onRegister() override;
    void onRemove() override;
};

class UnitHeaderMediator : public OrvelMediator {
public:
    UnitHeaderMediator(QString name, UnitHeaderView* view);
};

} // namespace vindemar
