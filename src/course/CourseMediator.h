#pragma once

#include "course/CourseView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives the course screen the open course's units, starts the unit that it picks, and clears the current
/// unit when the screen goes.
class CourseMediator : public OrvelMediator {
public:
    CourseMediator(QString name, CourseView* view);

protected:
    void onRegister() override;
    void onRemove() override;

private:
    CourseView* courseView() const { return viewAs<CourseView>(); }
    void showUnits();
};

} // namespace vindemar
