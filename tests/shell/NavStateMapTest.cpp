/*
 * Checks that the states of a title and the navigation stack under its tabs follow each other in
 * both directions. The fixture puts two navigators into a tab set, hands the title a map from
 * states to view classes and shows it. The tests then either set a state and read the stack, or
 * move the navigators and read the state. A slide is ended by hand, so finishSlide() must come
 * before any check of what holds only after a transition.
 */
#include "platform/ui/SlideViewTransition.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/OrvelView.h"
#include "tests/support/Screen.h"

#include <QVariantAnimation>

namespace vindemar::test {

namespace {

class Selector : public View {
public:
    Selector() { setTitle("Courses"); }
};

class Course : public View {
public:
    Course() { setTitle("Course"); }
};

// Has no entry in the map, so the tab that shows it stands for no state.
class Unmapped : public View {};

class Title : public OrvelView {
public:
    Title()
    {
        // "progress" is a state that the map below leaves out.
        for (const char* state : {"course_selector", "course", "progress"})
            addState(state);
    }
};

} // namespace

class NavStates : public Screen {
protected:
    NavStates()
    {
        sections->addNavigator(courses, "Courses");
        sections->addNavigator(elsewhere, "Elsewhere");
        courses->setFirstView(ViewClass::of<Selector>());
        elsewhere->setFirstView(ViewClass::of<Unmapped>());
        sections->setParentItem(&title);
        // The flag makes "course" a stacked state: entering it pushes a Course on top of the
        // Selector, which is the navigator's first view.
        title.setNavStateMap(sections, {{"course_selector", {ViewClass::of<Selector>()}},
                                        {"course", {ViewClass::of<Course>(), true}}});
        show(title);
        sections->setSize(title.size());
    }

    // The assertion leaves only this helper, before it can ask a missing transition to finish; the
    // calling test goes on.
    void finishSlide()
    {
        ASSERT_TRUE(courses->isTransitioning());
        courses->playingTransition()->finishNow();
    }

    Title title;
    TabbedViewNavigator* sections = new TabbedViewNavigator;
    ViewNavigator* courses = new ViewNavigator;
    ViewNavigator* elsewhere = new ViewNavigator;
};

TEST_F(NavStates, EnteringAStackedStatePushesAndGoingBackPopsWhileTweensWait)
{
    // Ten seconds outlast the slides by far, so this tween can leave the running state only by
    // being paused.
    QVariantAnimation meter;
    meter.setDuration(10000);
    meter.setStartValue(0);
    meter.setEndValue(1);
    Tweens::add(&meter);
    meter.start();

    title.setCurrentState("course");
    EXPECT_EQ(courses->navigationStack(), (std::vector<std::type_index>{typeid(Selector), typeid(Course)}));
    EXPECT_EQ(meter.state(), QAbstractAnimation::Paused);
    auto* push = qobject_cast<SlideViewTransition*>(courses->playingTransition());
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->direction(), SlideDirection::Left);
    finishSlide();
    EXPECT_EQ(meter.state(), QAbstractAnimation::Paused) << "until the next frame";
    settle();
    EXPECT_EQ(meter.state(), QAbstractAnimation::Running);
    EXPECT_EQ(title.currentState(), "course");

    title.setCurrentState("course_selector");
    // The stack is shorter as soon as the state is set, while the slide still plays.
    EXPECT_EQ(courses->length(), 1);
    EXPECT_EQ(qobject_cast<SlideViewTransition*>(courses->playingTransition())->direction(),
              SlideDirection::Right);
    finishSlide();
    EXPECT_EQ(title.currentState(), "course_selector");

    title.setCurrentState("progress");
    EXPECT_EQ(courses->length(), 1) << "a state without an entry pushes nothing";
    EXPECT_FALSE(courses->isTransitioning());
}

TEST_F(NavStates, ThePopOfTheNavigatorsBackControlEndsInTheSelectorStateWithoutASecondPop)
{
    title.setCurrentState("course");
    finishSlide();
    courses->popView();
    EXPECT_EQ(title.currentState(), "course") << "until the slide ends";
    finishSlide();
    // Entering this state normally pops, as in the test above. Here the Course has already gone,
    // so the stack must stay at one view and no new slide may start.
    EXPECT_EQ(title.currentState(), "course_selector");
    EXPECT_EQ(courses->length(), 1);
    EXPECT_FALSE(courses->isTransitioning());
}

TEST_F(NavStates, ATabChangeEntersTheStateOfItsViewOnlyWhenItHasOne)
{
    title.setCurrentState("course");
    finishSlide();
    sections->selectTab(1);
    EXPECT_EQ(title.currentState(), "course");
    EXPECT_EQ(courses->length(), 2) << "the state that the tab set pushed nothing";

    // The Course is still on top of this tab and its state is still the current one, so coming
    // back must not push a second one.
    sections->selectTab(0);
    EXPECT_EQ(title.currentState(), "course");
    EXPECT_FALSE(courses->isTransitioning());
}

TEST_F(NavStates, AViewBackOnTheDisplayFindsItsNavigatorAtTheFirstView)
{
    title.setCurrentState("course");
    finishSlide();
    // Leaving the display keeps both views on the stack; it is being shown again that takes the
    // navigator back to its first view, without a slide.
    title.setParentItem(nullptr);
    EXPECT_EQ(courses->length(), 2);

    show(title);
    EXPECT_EQ(courses->length(), 1);
    EXPECT_EQ(title.currentState(), "course_selector");
    EXPECT_FALSE(courses->isTransitioning());
}

} // namespace vindemar::test
