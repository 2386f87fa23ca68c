#pragma once

#include "course/CourseSelectorView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Each time the course list comes onto the screen it closes the open course and fetches the list
/// afresh; a tap asks for that course's menu, and the list takes no taps until the menu has come or
/// failed.
class CourseSelectorMediator : public OrvelMediator {
public:
    CourseSelectorMediator(QString name, CourseSelectorView* view);

protected:
    void onRegister() override;
    void onXHTMLLoadIOError(const HrefPtr& href) override;

private:
    CourseSelectorView* selector() const { return viewAs<CourseSelectorView>(); }
    void setEnabled(bool enabled) const;
    void openCourse(const QString& filename, const QString& id);
    void onMenuLoaded(const XHTMLPtr& menu);
};

} // namespace vindemar
