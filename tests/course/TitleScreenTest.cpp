/*
 * Checks how the title screen moves between the course list, a course and the progress tab, and
 * when it asks before going back. The fixture keeps the continuation of each dirtyWarningShow
 * instead of running it, so a test can look at the screen before the answer and then give it by
 * calling the stored function. A move between views may animate, so endSlide finishes it before
 * the views are counted.
 */
#include "app/Skins.h"
#include "course/CourseSelectorView.h"
#include "course/CourseView.h"
#include "course/TitleView.h"
#include "tests/support/KeyCopy.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

/// The title screen without mediators: its states, tabs and the question before the list comes back.
class TitleScreen : public Screen {
protected:
    TitleScreen()
    {
        registerSkins(engine);
        view.setCopyProvider(&texts);
        // Nothing here runs the continuation, so the screen stays where it is until a test calls
        // it. Leaving it uncalled is the same as refusing.
        QObject::connect(
            &view, &TitleView::dirtyWarningShow, &view,
            [this](const CancelableTabbedViewNavigator::Continuation& go) { asked.push_back(go); });
        show(view);
    }

    // The navigator belongs to the view; the pointer is for looking at it.
    ViewNavigator* courses() const { return view.myCoursesViewNavigator.get(); }
    QStringList tabs() const { return view.sectionNavigator->tabLabels(); }
    // Cuts a running transition short rather than waiting for its time, then settles. With no
    // transition under way it just settles.
    void endSlide()
    {
        if (courses()->isTransitioning())
            courses()->playingTransition()->finishNow();
        settle();
    }

    KeyCopy texts;
    TitleView view;
    std::vector<CancelableTabbedViewNavigator::Continuation> asked;
};

TEST_F(TitleScreen, TheProgressTabComesWithTheCourseAndGoesWithItAfterTheQuestion)
{
    EXPECT_EQ(view.currentState(), "course_selector");
    EXPECT_EQ(tabs(), QStringList{"myCoursesViewNavigator"});
    ASSERT_NE(dynamic_cast<CourseSelectorView*>(courses()->activeView()), nullptr);

    view.showCourseView();
    settle();
    endSlide();
    EXPECT_EQ(tabs(), (QStringList{"myCoursesViewNavigator", "progressViewNavigator"}));
    EXPECT_NE(dynamic_cast<CourseView*>(courses()->activeView()), nullptr);
    // Asked for while the course is already open, so the count stays at 2, the list and one
    // course.
    view.showCourseView();
    settle();
    EXPECT_EQ(courses()->length(), 2) << "no second course screen";

    tap(find("myCoursesViewNavigatorTab"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(courses()->length(), 2) << "nothing happens until the answer";
    // Running the stored continuation is the yes: the course view is removed, the state returns to
    // the list and the progress tab goes.
    asked[0]();
    endSlide();
    EXPECT_EQ(courses()->length(), 1);
    EXPECT_EQ(view.currentState(), "course_selector");
    EXPECT_EQ(tabs(), QStringList{"myCoursesViewNavigator"});

    // Already on the list, the tap on the selected tab still asks, and the answer then has nothing
    // to remove, so the length stays 1.
    tap(find("myCoursesViewNavigatorTab"));
    EXPECT_EQ(asked.size(), 2u) << "the question comes on the list too";
    asked[1]();
    EXPECT_EQ(courses()->length(), 1);
}

TEST_F(TitleScreen, ATapOnTheSelectedProgressTabDoesNothing)
{
    view.showCourseView();
    endSlide();
    // This first tap changes the tab; the second one, on the tab now selected, is the case under
    // test.
    tap(find("progressViewNavigatorTab"));
    EXPECT_EQ(view.sectionNavigator->selectedIndex(), 1);
    EXPECT_EQ(view.currentState(), "course") << "the progress screen has no state of its own";
    tap(find("progressViewNavigatorTab"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(view.sectionNavigator->selectedIndex(), 1);

    // Coming from the progress tab, the tap is a change of tab and not a repeated tap on the
    // selected one, so the course is still open behind it.
    tap(find("myCoursesViewNavigatorTab"));
    EXPECT_TRUE(asked.empty()) << "a plain change of tab asks nothing";
    EXPECT_NE(dynamic_cast<CourseView*>(courses()->activeView()), nullptr);
}

TEST_F(TitleScreen, EachTapOnLogoutAsksOnce)
{
    int logouts = 0;
    QObject::connect(&view, &TitleView::logout, &view, [&] { ++logouts; });
    EXPECT_EQ(find("logoutButton")->property("text").toString(), "LogOut");
    tap(find("logoutButton"));
    tap(find("logoutButton"));
    EXPECT_EQ(logouts, 2);
}

TEST_F(TitleScreen, AReturnToTheCourseListLeavesNothingOfTheLastCourseOrItsProgress)
{
    view.showCourseView();
    endSlide();
    // Leaves from the progress tab, the harder start, because the return must switch the tab back
    // as well as remove the course view.
    tap(find("progressViewNavigatorTab"));
    ASSERT_EQ(view.sectionNavigator->selectedIndex(), 1);

    view.returnToCourseList();
    settle();
    EXPECT_EQ(view.sectionNavigator->selectedIndex(), 0);
    EXPECT_EQ(courses()->length(), 1);
    EXPECT_NE(dynamic_cast<CourseSelectorView*>(courses()->activeView()), nullptr);
    EXPECT_TRUE(asked.empty()) << "nothing is asked on the way out";
}

} // namespace vindemar::test
