#include "course/TitleView.h"

#include "course/CourseSelectorView.h"
#include "course/CourseView.h"
#include "course/LaterScreens.h"

namespace vindemar {

TitleView::TitleView(QQuickItem* parent)
    : OrvelView(parent)
{
    for (const char* state : {"course_selector", "course", "progress"})
        addState(state);

    sectionNavigator.whenAdded([this](CancelableTabbedViewNavigator& navigator) {
        setNavStateMap(&navigator, {{"course_selector", {ViewClass::of<CourseSelectorView>()}},
                                    {"course", {ViewClass::of<CourseView>(), true}}});
        navigator.setChangeConfirmFunction(
            [this](const CancelableTabbedViewNavigator::Continuation& go) { emit dirtyWarningShow(go); });
    });
    sectionNavigator.whenRemoved(
        [](CancelableTabbedViewNavigator& navigator) { navigator.setChangeConfirmFunction(nullptr); });
    myCoursesViewNavigator.whenAdded([this](ViewNavigator& navigator) {
        setUpTab(navigator, "myCoursesViewNavigator", ViewClass::of<CourseSelectorView>());
    });
    progressViewNavigator.whenAdded([this](ViewNavigator& navigator) {
        setUpTab(navigator, "progressViewNavigator", LaterScreens::progress);
    });
    cloudViewNavigator.whenAdded(
        [this](ViewNavigator& navigator) { setUpTab(navigator, "cloudViewNavigator", {}); });
    helpViewNavigator.whenAdded(
        [this](ViewNavigator& navigator) { setUpTab(navigator, "helpViewNavigator", {}); });
    logoutButton.whenAdded([this](Button& button) {
        button.setLabel(copy("LogOut"));
        button.onClicked(this, [this] { emit logout(); });
    });
}

void TitleView::setUpTab(ViewNavigator& navigator, const char* name, const ViewClass& firstView)
{
    navigator.setLabel(copy(name));
    if (!firstView.isNull() && navigator.firstView().isNull())
        navigator.setFirstView(firstView);
}

void TitleView::showCourseView()
{
    setCurrentState("course");
}

void TitleView::returnToCourseList()
{
    ViewNavigator* myCourses = myCoursesViewNavigator.get();
    if (!myCourses)
        return;
    if (CancelableTabbedViewNavigator* tabs = sectionNavigator.get()) {
        const auto& navigators = tabs->navigators();
        if (const auto found = std::ranges::find(navigators, myCourses); found != navigators.end())
            tabs->showTab(int(found - navigators.begin()));
    }
    myCourses->popToFirstView(nullptr);
}

} // namespace vindemar
