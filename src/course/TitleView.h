#pragma once

#include "course/CancelableTabbedViewNavigator.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The frame that a learner works in once logged in: the my-courses tab, with the course list and then
/// the open course, the progress tab once a course is open, and the logout control.
class TitleView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT

public:
    Part<CancelableTabbedViewNavigator> sectionNavigator{this, "sectionNavigator", Required};
    Part<ViewNavigator> myCoursesViewNavigator{this, "myCoursesViewNavigator", Optional};
    Part<ViewNavigator> progressViewNavigator{this, "progressViewNavigator", Optional};
    Part<ViewNavigator> cloudViewNavigator{this, "cloudViewNavigator", Optional};
    Part<ViewNavigator> helpViewNavigator{this, "helpViewNavigator", Optional};
    Part<Button> logoutButton{this, "logoutButton", Optional};

    explicit TitleView(QQuickItem* parent = nullptr);

    /// Moves on to the open course; nothing changes while it is shown already.
    void showCourseView();
    /// Back to the course list in the my-courses tab, at once, so that the next learner to log in starts
    /// there and sees nothing of the last one's course or progress.
    void returnToCourseList();

signals:
    /// Asks whether unsaved changes may be lost before `continuation` runs.
    void dirtyWarningShow(const vindemar::CancelableTabbedViewNavigator::Continuation& continuation);
    void logout();

private:
    void setUpTab(ViewNavigator& navigator, const char* name, const ViewClass& firstView);
};

} // namespace vindemar
