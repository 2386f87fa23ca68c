/*
 * Takes a TabbedViewNavigator with two tabs through pushes, pops and tab changes, and checks which
 * views are on the display, in the stack or gone. A push or pop with a transition makes the new
 * view active at once, while the slide goes on; halfway() then sets its clock to the middle and
 * finishNow() ends it. The slide tests compare settings and child counts from before and after, so
 * whatever a slide borrows has to be given back. The Tweens test needs no window and works on
 * registered animations alone.
 */
#include "platform/ui/ActionBar.h"
#include "platform/ui/ItemFlags.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/SlideViewTransition.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/ViewNavigator.h"
#include "tests/support/Screen.h"

#include <QQmlComponent>
#include <QVariantAnimation>

namespace vindemar::test {

namespace {

using Mode = SlideViewTransition::Mode;

class First : public View {
public:
    First()
    {
        setTitle("First");
        // The slide test looks for this colour as the opaque background of the leaving view.
        setBackgroundColor(Qt::white);
    }
};

// Its title differs from that of `First`, so a slide between the two involves the action bar as
// well.
class Second : public View {
public:
    Second()
    {
        setTitle("Second");
        setBackgroundColor(Qt::white);
    }
};

/// Same title as `First`, so that only the views slide.
class Sibling : public View {
public:
    Sibling() { setTitle("First"); }
};

/// Pops its navigator, as a view's own control would ask it to.
class PopOnClick : public QObject {
    Q_OBJECT

public:
    // The button is passed as parent, so this object lives no longer than the button it serves.
    PopOnClick(ViewNavigator* navigator, QObject* parent)
        : QObject(parent)
        , m_navigator(navigator)
    {
    }

public slots:
    // Has to be a real slot, because the button is known only as a QQuickItem and its clicked()
    // signal can be connected only by name.
    void pop() { m_navigator->popView(); }

private:
    ViewNavigator* m_navigator;
};

// Hides the tab bar while it is the active view, which also makes its navigator taller.
class Bare : public View {
public:
    Bare() { setTabBarVisible(false); }
};

// The settings of a view that a slide changes for a while. The defaulted comparison covers all
// four, so one that is not put back makes the test fail.
struct Looks {
    bool inLayout;
    bool caches;
    QColor background;
    bool isVisible;

    static Looks of(View* view)
    {
        return {vindemar::isInLayout(view), cachesAsBitmap(view), view->opaqueBackground(),
                view->isVisible()};
    }
    bool operator==(const Looks&) const = default;
};

} // namespace

class Navigators : public Screen {
protected:
    Navigators()
    {
        // The order of adding gives the tab indexes: "Courses" is 0 and selected from the start,
        // "Progress" is 1.
        tabs.addNavigator(navigator, "Courses");
        tabs.addNavigator(other, "Progress");
        navigator->setFirstView(ViewClass::of<First>());
        other->setFirstView(ViewClass::of<Bare>());
        window.resize(800, 600);
        show(tabs);
    }

    /// Plays a change with a transition of its own, stops halfway and hands back the halfway state.
    void halfway(SlideViewTransition& transition)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(transition.isPlaying());
        // Moves the animation's clock directly, so no test has to wait for real time to pass.
        transition.effect()->setCurrentTime(transition.duration() / 2);
    }

    TabbedViewNavigator tabs;
    ViewNavigator* navigator = new ViewNavigator;
    ViewNavigator* other = new ViewNavigator;
};

TEST_F(Navigators, PushAndPopKeepOnlyTheActiveViewOnTheDisplayAndTheBackControlPops)
{
    View* first = navigator->activeView();
    // typeid of a dereferenced null pointer throws, so the pointer is checked first.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(typeid(*first), typeid(First));
    EXPECT_EQ(navigator->actionBar->title(), "First");
    EXPECT_FALSE(navigator->actionBar->canGoBack());

    navigator->pushView(ViewClass::of<Second>());
    EXPECT_EQ(navigator->length(), 2);
    const View* active = navigator->activeView();
    EXPECT_EQ(typeid(*active), typeid(Second));
    // The view below is off the display but still alive: the back control later brings back the
    // very same object.
    EXPECT_EQ(first->window(), nullptr);
    EXPECT_EQ(navigator->actionBar->title(), "Second");
    EXPECT_TRUE(navigator->actionBar->canGoBack());

    settle();
    tap(find("backButton"));
    EXPECT_EQ(navigator->activeView(), first);
    EXPECT_EQ(first->window(), &window);
    EXPECT_EQ(navigator->length(), 1);

    // The last view cannot be popped, so the length stays at 1.
    navigator->popView();
    EXPECT_EQ(navigator->length(), 1);

    navigator->pushView(ViewClass::of<Second>());
    navigator->pushView(ViewClass::of<Sibling>());
    // Drops `Second` and `Sibling` in one go, and again the original first view comes back rather
    // than a new one.
    navigator->popToFirstView();
    EXPECT_EQ(navigator->activeView(), first);
    EXPECT_EQ(navigator->navigationStack(), std::vector<std::type_index>{typeid(First)});
}

TEST_F(Navigators, AViewSentAwayByATapOnItsOwnButtonGoesOnceTheTapIsOver)
{
    navigator->pushView(ViewClass::of<Second>());
    // A QPointer turns null when its object is deleted, which is how the end of the view is seen
    // below.
    const QPointer<View> second = navigator->activeView();
    QQmlComponent component(&engine);
    component.setData("import QtQuick.Controls.Basic\nButton { width: 120; height: 44 }", QUrl());
    auto* button = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(button, nullptr);
    // The QObject parent makes the button die with the view; the parent item makes it appear in
    // the view. Both are needed.
    button->setParent(second);
    button->setParentItem(second);
    QObject::connect(button, SIGNAL(clicked()), new PopOnClick(navigator, button), SLOT(pop()));
    settle();

    // The pop runs inside the button's own clicked() signal. Deleting the view there would destroy
    // the button while it still handles the tap, so the view leaves the stack at once and is
    // deleted later, by the time settle() returns.
    tap(button);
    EXPECT_EQ(typeid(*navigator->activeView()), typeid(First));
    settle();
    EXPECT_EQ(second, nullptr);
}

TEST_F(Navigators, ATabChangeWaitsForItsConfirmationAndOnlyTheLatestAnswerCounts)
{
    EXPECT_EQ(tabs.selectedIndex(), 0);
    tabs.setConfirmsTabChange(true);
    std::vector<TabbedViewNavigator::Completion> asked;
    // The completion is copied into `asked`, so that it can be answered later and out of order.
    QObject::connect(&tabs, &TabbedViewNavigator::tabChangeRequested, &window,
                     [&](int, const TabbedViewNavigator::Completion& done) { asked.push_back(done); });
    int changes = 0;
    QObject::connect(&tabs, &TabbedViewNavigator::tabChanged, &window, [&] { ++changes; });

    tabs.selectTab(1);
    tabs.selectTab(1);
    ASSERT_EQ(asked.size(), 2u);
    // The second request has replaced the first, so even a yes to the first changes nothing.
    asked[0](true);
    EXPECT_EQ(tabs.selectedIndex(), 0);
    asked[1](false);
    EXPECT_EQ(tabs.selectedIndex(), 0);

    tabs.selectTab(1);
    // This answers the third request, the latest one, so the tab changes, and `changes` counts
    // just this one.
    asked.back()(true);
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(navigator->window(), nullptr);
    // The first view of the second tab is a `Bare`, which hides the tab bar.
    EXPECT_FALSE(tabs.isTabBarShown());
}

TEST_F(Navigators, ATapOnTheSelectedTabGoesBackToItsFirstView)
{
    navigator->pushView(ViewClass::of<Second>(), nullptr);
    // Tab 0 is already selected, so this is no tab change; it takes the stack from two views back
    // to one.
    tabs.selectTab(0);
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_EQ(tabs.selectedIndex(), 0);
}

TEST_F(Navigators, ATabThatASkinTakesAwayKeepsItsNavigatorAndComesBackAsItWas)
{
    tabs.selectTab(1);
    other->pushView(ViewClass::of<Second>(), nullptr);
    // Kept from before the removal, so that the same navigators can be handed back in the same
    // order.
    QList<QObject*> both = tabs.tabs();
    tabs.setTabs({navigator});
    EXPECT_EQ(tabs.tabLabels(), QStringList{"Courses"});
    EXPECT_EQ(tabs.selectedIndex(), 0) << "the first tab is selected when the selected one goes";
    EXPECT_EQ(other->window(), nullptr);

    tabs.setTabs(both);
    EXPECT_EQ(tabs.tabLabels(), (QStringList{"Courses", "Progress"}));
    // Getting its tab back does not select `other` again, although it was selected when it was
    // taken away.
    EXPECT_EQ(tabs.selectedIndex(), 0);
    EXPECT_EQ(other->length(), 2);
    // A label changed after the return must still reach the tab bar, so the navigator has to be
    // fully connected again.
    other->setLabel("Scores");
    EXPECT_EQ(tabs.tabLabels(), (QStringList{"Courses", "Scores"}));
}

// `isWhole` picks the view to push: `Second`, whose new title makes the whole navigator slide, or
// `Sibling`, whose equal title lets only the views slide.
struct SlideCase {
    const char* name;
    Mode mode;
    bool isWhole;
};

class Slides : public Navigators, public testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, PutBackEverySettingTheyChangedAndLeaveNothingBehind)
{
    const SlideCase& slide = GetParam();
    SlideViewTransition transition(SlideDirection::Left, slide.mode);
    View* start = navigator->activeView();
    const Looks before = Looks::of(start);
    // Counted before the push, so that a layer or picture left behind by the slide shows up as a
    // higher number.
    const int layers = int(tabs.skinRoot()->childItems().size());
    const int navigatorLayers = int(navigator->skinRoot()->childItems().size());
    int announced = 0;
    QObject::connect(&transition, &ViewTransition::started, &window, [&] { ++announced; });
    // A start adds 1 and an end adds 10, so 11 means exactly one of each; a second start would
    // give 12 and a second end 21.
    QObject::connect(&transition, &ViewTransition::ended, &window, [&] { announced += 10; });

    if (slide.isWhole)
        navigator->pushView(ViewClass::of<Second>(), &transition);
    else
        navigator->pushView(ViewClass::of<Sibling>(), &transition);
    View* end = navigator->activeView();
    // Written out because the end view is first reachable when its slide has already begun: in the
    // layout, not cached, no opaque background, visible.
    const Looks endBefore = {true, false, QColor(), true};
    halfway(transition);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(navigator->clipRectangle());
    EXPECT_FALSE(isInLayout(start));
    // Push and Cover bring the end view in from the right, so halfway it lies between 0 and the
    // width. Uncover has it in place from the start and moves the other view away.
    if (slide.mode != Mode::Uncover) {
        EXPECT_GT(end->x(), 0) << "the end view comes from the right";
        EXPECT_LT(end->x(), navigator->width());
    } else {
        EXPECT_EQ(end->x(), 0);
    }
    if (slide.mode == Mode::Push) {
        EXPECT_LT(start->x(), 0);
    }
    // Cover slides the new view over the old one, which stays where it is.
    if (slide.mode == Mode::Cover) {
        EXPECT_EQ(start->x(), 0);
    }
    if (!slide.isWhole) {
        EXPECT_EQ(start->opaqueBackground(), QColor(Qt::white));
    }

    transition.finishNow();
    EXPECT_EQ(announced, 11);
    EXPECT_FALSE(transition.isPlaying());
    EXPECT_FALSE(navigator->clipRectangle());
    EXPECT_EQ(Looks::of(start), before);
    EXPECT_EQ(Looks::of(end), endBefore);
    EXPECT_EQ(end->position(), QPointF());
    EXPECT_TRUE(isInLayout(navigator->contentGroup.get()));
    EXPECT_FALSE(cachesAsBitmap(navigator->actionBar.get()));
    EXPECT_EQ(navigator->actionBar->y(), 0);
    EXPECT_EQ(int(tabs.skinRoot()->childItems().size()), layers);
    EXPECT_EQ(int(navigator->skinRoot()->childItems().size()), navigatorLayers);
    EXPECT_EQ(start->window(), nullptr) << "the view below leaves the display";
}

INSTANTIATE_TEST_SUITE_P(, Slides,
                         testing::Values(SlideCase{"PushOfViews", Mode::Push, false},
                                         SlideCase{"CoverOfViews", Mode::Cover, false},
                                         SlideCase{"UncoverOfViews", Mode::Uncover, false},
                                         SlideCase{"PushOfNavigator", Mode::Push, true},
                                         SlideCase{"CoverOfNavigator", Mode::Cover, true},
                                         SlideCase{"UncoverOfNavigator", Mode::Uncover, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigators, APopToTheRightBringsTheViewInFromTheLeftAndTheOldBarSlidesOutAsAPicture)
{
    navigator->pushView(ViewClass::of<Second>());
    SlideViewTransition pop(SlideDirection::Right);
    navigator->popView(&pop);
    halfway(pop);
    EXPECT_LT(navigator->activeView()->x(), 0);
    int pictures = 0;
    for (QQuickItem* layer : tabs.skinRoot()->childItems()) {
        // The pictures sit one level down, inside layers of the skin root; each comparison adds 1
        // for a Snapshot and 0 for anything else.
        for (QQuickItem* child : layer->childItems())
            pictures += qobject_cast<Snapshot*>(child) != nullptr;
    }
    EXPECT_EQ(pictures, 1) << "the old action bar";
    pop.finishNow();
    EXPECT_EQ(navigator->activeView()->x(), 0);
    EXPECT_EQ(navigator->length(), 1);
}

TEST_F(Navigators, AnUncoverPutsTheViewBelowBackAtItsOwnDepth)
{
    View* first = navigator->activeView();
    navigator->pushView(ViewClass::of<Second>());
    // A depth other than the default 0, so that a slide that merely reset it would be noticed.
    first->setZ(3);
    SlideViewTransition uncover(SlideDirection::Right, Mode::Uncover);
    navigator->popView(&uncover);
    halfway(uncover);
    EXPECT_LT(first->z(), 0) << "beneath the leaving view while it slides away";
    uncover.finishNow();
    EXPECT_EQ(first->z(), 3);
}

TEST_F(Navigators, APictureOfTheOldBarLeavesOutThePopUpsAboveIt)
{
    settle();
    auto* popUp = new QQuickItem;
    popUp->setFlag(QQuickItem::ItemHasContents);
    QQmlComponent component(&engine);
    // The red covers the whole 800 by 600 window, so a picture taken from the window's finished
    // pixels would be red in the middle.
    component.setData("import QtQuick\nRectangle { color: '#FF0000'; width: 800; height: 600 }", QUrl());
    auto* red = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(red);
    red->setParentItem(popUp);
    popUp->setSize({800, 600});
    PopUpLayer::of(&tabs)->addPopUp(popUp, false);
    settle();

    SlideViewTransition push;
    navigator->pushView(ViewClass::of<Second>(), &push);
    halfway(push);
    const Snapshot* picture = nullptr;
    for (QQuickItem* layer : tabs.skinRoot()->childItems()) {
        for (QQuickItem* child : layer->childItems()) {
            if (auto* snapshot = qobject_cast<Snapshot*>(child))
                picture = snapshot;
        }
    }
    ASSERT_TRUE(picture);
    ASSERT_FALSE(picture->image().isNull());
    const QImage image = picture->image();
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NE(middle, QColor(Qt::red));
    // The pop-up must not be hidden for the sake of the picture either.
    EXPECT_TRUE(popUp->isVisible());
    push.finishNow();
    PopUpLayer::of(&tabs)->removePopUp(popUp);
}

TEST_F(Navigators, TheFirstViewSlidesInAloneAndANewPushEndsTheRunningSlide)
{
    auto* fresh = new ViewNavigator;
    tabs.addNavigator(fresh, "Fresh");
    tabs.selectTab(2);
    settle();
    // No first view was set, so the push below has no leaving view to slide out.
    ASSERT_EQ(fresh->length(), 0);

    SlideViewTransition push;
    fresh->pushView(ViewClass::of<First>(), &push);
    halfway(push);
    EXPECT_GT(fresh->activeView()->x(), 0);

    // Pushing during a slide ends that slide first, and both views are kept in the stack.
    fresh->pushView(ViewClass::of<Second>());
    EXPECT_FALSE(push.isPlaying());
    EXPECT_EQ(fresh->length(), 2);
}

TEST_F(Navigators, TheTabBarSlidesOnlyBetweenViewsThatDisagreeAboutIt)
{
    SlideViewTransition transition;
    // `First` and `Second` both show the tab bar, so it stays put; `Bare` hides it, so the next
    // push makes it slide.
    navigator->pushView(ViewClass::of<Second>(), &transition);
    EXPECT_FALSE(transition.isTabBarSliding());
    transition.finishNow();

    navigator->pushView(ViewClass::of<Bare>(), &transition);
    EXPECT_TRUE(transition.isTabBarSliding());
    halfway(transition);
    EXPECT_FALSE(isInLayout(tabs.tabBar.get()));
    transition.finishNow();
    // The bar goes back into the layout even though the view now active keeps it hidden.
    EXPECT_TRUE(isInLayout(tabs.tabBar.get()));
    EXPECT_FALSE(cachesAsBitmap(tabs.tabBar.get()));
}

TEST_F(Navigators, AClipOfTheNavigatorsOwnStaysAndAShrinkingNavigatorIsClippedToItsFormerHeight)
{
    navigator->pushView(ViewClass::of<Bare>());
    // Measured while `Bare` hides the tab bar. The pop brings the bar back and makes the navigator
    // shorter, yet the clip keeps this height so that the taller leaving view is not cut off
    // early.
    const qreal tall = navigator->height();
    SlideViewTransition transition;
    navigator->popView(&transition);
    ASSERT_LT(navigator->height(), tall) << "the tab bar came back";
    ASSERT_TRUE(navigator->clipRectangle());
    EXPECT_EQ(navigator->clipRectangle()->height(), tall);
    transition.finishNow();
    EXPECT_FALSE(navigator->clipRectangle());

    // A clip set by the navigator's owner must come back unchanged, whereas without one the slide
    // leaves no clip at all.
    const QRectF own(0, 0, 10, 10);
    navigator->setClipRectangle(own);
    navigator->pushView(ViewClass::of<Second>(), &transition);
    transition.finishNow();
    EXPECT_EQ(navigator->clipRectangle(), own);
}

TEST(Tweens, PauseTheRunningOnesAndResumeOnlyThose)
{
    QVariantAnimation running, stopped, heldByItsOwner;
    for (QVariantAnimation* animation : {&running, &stopped, &heldByItsOwner}) {
        // Ten seconds, so that no animation runs out during the test.
        animation->setDuration(10000);
        animation->setStartValue(0);
        animation->setEndValue(1);
        Tweens::add(animation);
    }
    running.start();
    heldByItsOwner.start();
    // Paused before pauseAll(), so it is not among those that resumeAll() may start again.
    heldByItsOwner.pause();

    Tweens::pauseAll();
    EXPECT_EQ(running.state(), QAbstractAnimation::Paused);
    EXPECT_EQ(Tweens::runningCount(), 0);
    Tweens::resumeAll();
    EXPECT_EQ(running.state(), QAbstractAnimation::Running);
    EXPECT_EQ(stopped.state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(heldByItsOwner.state(), QAbstractAnimation::Paused);
    {
        QVariantAnimation gone;
        // Destroyed at the end of this block while still registered; the calls below must cope
        // with its absence.
        Tweens::add(&gone);
    }
    Tweens::pauseAll();
    Tweens::resumeAll();
    // Only `running` counts: one of the others never started and the other is still held.
    EXPECT_EQ(Tweens::runningCount(), 1);
}

} // namespace vindemar::test

#include "NavigatorTest.moc"
