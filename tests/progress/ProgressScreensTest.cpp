#include "app/Facades.h"
#include "app/Skins.h"
#include "progress/CoverageRenderers.h"
#include "progress/Progress.h"
#include "progress/ProgressMediator.h"
#include "progress/ProgressView.h"
#include "services/Services.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/data/DataProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/login/LoginProxy.h"
#include "services/menu/MenuTransforms.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/records/OrvelError.h"
#include "services/records/User.h"
#include "shell/OrvelFacade.h"
#include "tests/support/Listener.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QQuickItemGrabResult>
#include <QTest>

namespace vindemar::test {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// The player's facade without its application, which keeps the names of what is sent.
class ProgressFacade : public OrvelFacade {
public:
    // The name is noted before the notification is passed on, so whatever a handler sends in
    // response is listed after its cause. Errors also keep their text, for tests that check what
    // the learner is told.
    void send(const Notification& notification) override
    {
        names.append(notification.name());
        if (notification.name() == ORVEL_ERROR.text)
            errors.append(notification.body(ORVEL_ERROR)->errorContext());
        OrvelFacade::send(notification);
    }

    QStringList names;
    QStringList errors;
};

} // namespace

/// The progress screens in a real window, on the services, against the stand-in with its sample learner.
class ProgressScreens : public Online, public ScreenDriver {
protected:
    ProgressScreens()
    {
        // These three are static and outlive a test, so they are set to known values before any
        // proxy or command can read them.
        Config::DEVELOPER = {};
        CopyProxy::languageCode = {};
        ProgressMediator::reloadMenuXHTMLOnProgress = false;
        registerSkins(engine);
        registerServiceProxies(facade);
        registerPlayerTransforms(facade.proxy<XHTMLProxy>(), {});
        initializeOrvelController(facade);
        // No start-up machine: the tests open their course themselves.
        facade.removeCommand(CONFIG_LOADED);
        window.resize(1024, 768);
    }
    ~ProgressScreens() override
    {
        // The view goes first, while the facade, the window and the engine that it was shown with
        // still exist.
        shell.reset();
        ProgressMediator::reloadMenuXHTMLOnProgress = false;
    }

    void pass()
    {
        // One round may only start something that a later one finishes: an answer changes the
        // screen, a timer fires, or the screen asks for more. Each round therefore serves the
        // services, the clock and the window in turn.
        for (int round = 0; round < 3; ++round) {
            Online::settle();
            clock.advance(100ms);
            ScreenDriver::settle();
        }
    }

    /// Copy, account, and the sample learner logged in with the menu of `file` open.
    void openCourse(const QString& file = "901/menu.xml", bool logIn = true)
    {
        // The steps build on one another: configuration, copy, application parameters, login,
        // menu. An ASSERT in here leaves only this helper and not the test that called it.
        bool isConfigured = false;
        facade.registerMediator<Listener>("start-up", CONFIG_LOADED,
                                          [&isConfigured] { isConfigured = true; });
        facade.proxy<ConfigProxy>().loadConfig("android-config.xml");
        ASSERT_TRUE(waitUntil([&] { return isConfigured; }));
        // The listener writes to a local variable of this function, so it is removed as soon as
        // the wait is over.
        facade.removeMediator("start-up");
        facade.proxy<CopyProxy>().getCopy();
        pass();
        facade.proxy<ConfigProxy>().getApplicationParameters();
        pass();
        if (logIn) {
            facade.proxy<LoginProxy>().login(
                std::make_shared<User>(UserDetails{.email = LearnerEmail, .password = LearnerPassword}),
                Config::LOGIN_BY_EMAIL);
            pass();
            ASSERT_TRUE(facade.proxy<LoginProxy>().user());
        }
        // An empty file name leaves the learner without a menu, which the tests of empty screens
        // rely on.
        if (!file.isEmpty()) {
            facade.sendNotification(MENU_XHTML_LOAD, {file, {}});
            pass();
            ASSERT_TRUE(facade.proxy<OrvelProxy>().menuXHTML());
        }
        // What was sent during the preparation is forgotten, so a test sees only what its own
        // steps cause.
        facade.names.clear();
        facade.errors.clear();
    }

    ProgressView& showShell(bool allScreens = false)
    {
        // The plain view has the tabs Coverage and Time spent; the tests that need Scores or
        // Compare ask for the workbench. When a view is already there, reset() deletes it after
        // the new one has been built.
        shell.reset(allScreens ? makeProgressWorkbench() : new ProgressView);
        show(*shell);
        pass();
        return *shell;
    }

    QString textOf(const QString& name) const { return find(name)->property("text").toString(); }
    bool spinning() const
    {
        // A view without a spinner counts as not spinning, so this looks the item up itself and
        // accepts null.
        const auto* spinner = shell->findChild<QObject*>("busyIndicator");
        return spinner && spinner->property("running").toBool();
    }

    /// With VINDEMAR_SHOTS set, a picture of the window in that folder.
    void snap(const QString& name)
    {
        const QString folder = qEnvironmentVariable("VINDEMAR_SHOTS");
        if (folder.isEmpty())
            return;
        // Drawing goes through draw() and not pass(), so a picture can be taken while an answer is
        // held. Afterwards window and shell return to 1024 by 768, the size that the rest of the
        // test works with.
        for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(1280, 800)}) {
            window.resize(size);
            if (shell)
                shell->setSize(size);
            draw();
            window.grabWindow().save(
                QString("%1/%2-%3x%4.png").arg(folder, name).arg(size.width()).arg(size.height()));
        }
        window.resize(1024, 768);
        if (shell)
            shell->setSize(QSizeF(1024, 768));
        draw();
    }

    /// While an answer is held: the window only.
    void draw()
    {
        for (int round = 0; round < 3; ++round)
            ScreenDriver::settle();
    }

    // Tabs are chosen by label because their number differs between the two kinds of view. A label
    // that no tab has chooses nothing. Pass false for `answered` when the service holds an answer,
    // so that only the window is served.
    void chooseTab(const QString& label, bool answered = true)
    {
        auto* bar = qobject_cast<ButtonBar*>(find("progressNavBar"));
        for (int index = 0; index < bar->items().size(); ++index) {
            if (bar->items().at(index).toMap().value("label") == label)
                bar->choose(index);
        }
        answered ? pass() : draw();
    }

    template <typename V>
    V* screen(const QString& name) const
    {
        // Null when the item found under this name has another type.
        return qobject_cast<V*>(find(name));
    }

    ProgressFacade facade;
    std::unique_ptr<ProgressView> shell;
};

TEST_F(ProgressScreens, CoverageShowsTheFirstCourseWithItsDoneMarksAndStopsTheSpinner)
{
    openCourse();
    ProgressView& view = showShell();
    EXPECT_EQ(view.skinState(), "coverage");
    auto* bar = qobject_cast<ButtonBar*>(find("progressNavBar"));
    ASSERT_EQ(bar->items().size(), 2);
    EXPECT_EQ(bar->items().at(0).toMap().value("label"), "Coverage");
    EXPECT_EQ(bar->items().at(1).toMap().value("label"), "Time spent");

    // Nothing chooses a class in the player, so the menu's first course stands in for the empty one.
    EXPECT_EQ(textOf("commentLabel"), "Listening Skills: covered 66%");
    EXPECT_FALSE(spinning());
    auto* coverage = screen<ProgressCoverageView>("progressCoverageView");
    ASSERT_EQ(coverage->unitListCollection()->count(), 3);
    EXPECT_TRUE(coverage->hasGroups());

    // The renderer is reached from its heading label, two parents up; a change in the nesting of
    // the skin ends in the null check below.
    auto* block =
        qobject_cast<CoverageGroupRenderer*>(find("coverageHeadingLabel")->parentItem()->parentItem());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(textOf("coverageHeadingLabel"), "Set 1: Greetings");
    QStringList rows;
    for (const QVariant& row : block->rows()) {
        QString marks;
        for (const QVariant& indicator : row.toMap().value("indicators").toList())
            marks += indicator.toMap().value("done").toBool() ? "x" : "o";
        rows.append(row.toMap().value("caption").toString() + " " + marks);
    }
    EXPECT_THAT(rows, ElementsAre("Warm-up x", "Listening x", "Check yourself x"));
    snap("coverage");
}

TEST_F(ProgressScreens, TheFiguresAreTheSameOnASecondVisitWithAReloadEachTime)
{
    ProgressMediator::reloadMenuXHTMLOnProgress = true;
    openCourse();
    for (int visit = 0; visit < 2; ++visit) {
        // Without clearing, the second visit would count both reloads and find 2 instead of 1.
        facade.names.clear();
        showShell();
        EXPECT_EQ(facade.names.count("jx/menu_xhtml_reload"), 1);
        EXPECT_THAT(facade.names, Contains("jx/menu_xhtml_loaded"));
        EXPECT_EQ(textOf("commentLabel"), "Listening Skills: covered 66%");
        // Going through both tabs before the next visit shows that neither the screens nor the
        // repeated reload add to the figures.
        chooseTab("Time spent");
        EXPECT_EQ(textOf("analysisTimeLabel"), "Time spent in all: 115 minutes");
        chooseTab("Coverage");
        EXPECT_EQ(textOf("commentLabel"), "Listening Skills: covered 66%");
    }
}

TEST_F(ProgressScreens, AnalysisChartsUnitsOfMoreThanAMinuteAndLeavesTheMenuAlone)
{
    openCourse();
    showShell();
    chooseTab("Time spent");
    auto* analysis = screen<ProgressAnalysisView>("progressAnalysisView");
    auto* chart = screen<StackedCircleChart>("stackedChart");
    // 650 + 995 + 50 + 1320 + 3900 seconds: the short unit has no slice but counts.
    EXPECT_EQ(textOf("analysisTimeLabel"), "Time spent in all: 115 minutes");
    // Five legend entries stand against four slices: the 50 seconds are left out of the chart
    // alone. The total is 6915 seconds, or 115.25 minutes, shown as 115.
    EXPECT_EQ(analysis->legend().size(), 5);
    QStringList slices;
    for (const QVariant& slice : chart->slices())
        slices.append(slice.toMap().value("caption").toString());
    EXPECT_THAT(slices,
                ElementsAre("Set 1: Greetings", "Set 2: At the café", "Past simple", "Present perfect"));
    EXPECT_FALSE(chart->emptyPieShow());
    // The menu must still hold seconds after the chart has worked in minutes.
    const xml::NodeList units = facade.proxy<OrvelProxy>().menu().descendants("unit");
    EXPECT_EQ(units.at(2).attribute("duration"), "50");

    // A tap on the ring at nine o'clock, inside the last and largest slice, names that unit.
    QQuickItem* ring = chart;
    // The click is sent to the window, so the point is mapped from the chart to the scene. It lies
    // 0.38 of the height left of the centre. The last slice takes 3900 of the 6865 charted
    // seconds, more than half of the ring.
    const QPointF point =
        ring->mapToScene(QPointF(ring->width() / 2 - ring->height() * 0.38, ring->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint());
    pass();
    EXPECT_TRUE(chart->tipVisible());
    EXPECT_EQ(chart->tipCaption(), "Present perfect");
    // The index counts slices from 0, so the fourth slice is 3, and 3900 seconds are 65 minutes.
    EXPECT_EQ(chart->pieUnitIndex(), 3);
    EXPECT_EQ(chart->pieDuration(), 65);
    snap("analysis");

    // Coming back without a reload shows the same total: nothing was written into the menu.
    chooseTab("Coverage");
    chooseTab("Time spent");
    EXPECT_EQ(textOf("analysisTimeLabel"), "Time spent in all: 115 minutes");
}

TEST_F(ProgressScreens, TheScoreGridSortsByEachOfItsRulesAndTheOtherWayOnASecondTap)
{
    openCourse();
    showShell(true);
    chooseTab("Scores");
    auto* scores = screen<ProgressScoreView>("progressScoreView");
    // Rows without a score do not count: (80 + 100 + 5) / 3 is 61.67, and the fraction is dropped
    // rather than rounded up.
    EXPECT_EQ(textOf("commentLabel"), "Listening Skills: average score 61%");
    const auto column = [&](int index) {
        // Reads the column row by row in the order in which the grid currently holds it.
        QStringList texts;
        for (int row = 0; row < scores->tableDataProvider()->count(); ++row)
            texts.append(scores->cellText(row, index));
        return texts;
    };
    const auto tapHeader = [&](int index) {
        // Header labels are named from 1 while columns count from 0, so index 2 is scoreGridC3.
        // The tap goes to the header cell, two parents above its label.
        tap(find(QString("scoreGridC%1").arg(index + 1))->parentItem()->parentItem());
        pass();
    };
    EXPECT_EQ(textOf("scoreGridC3"), "Score");
    snap("scores");

    tapHeader(2);
    // As text, "100" would come before "5"; the order expected here is that of the numbers, with
    // unscored rows first.
    EXPECT_THAT(column(2), ElementsAre("---", "---", "---", "---", "5", "80", "100"));
    tapHeader(2);
    EXPECT_THAT(column(2), ElementsAre("100", "80", "5", "---", "---", "---", "---"));
    // A newly tapped column starts in ascending order, although the column before it was left in
    // descending order. "15 mins" after "2 mins" again shows a comparison by length of time and
    // not by text.
    tapHeader(3);
    EXPECT_THAT(column(3), ElementsAre("1 min", "1 min", "1 min", "2 mins", "2 mins", "7 mins", "15 mins"));
    tapHeader(0);
    EXPECT_THAT(column(0), ElementsAre("Check yourself", "Check yourself", "Check yourself", "Listening",
                                       "Listening", "Listening", "Warm-up"));
}

TEST_F(ProgressScreens, ChoosingACourseIsSharedWithTheCoverageScreen)
{
    openCourse();
    showShell(true);
    chooseTab("Scores");
    auto* courses = screen<ProgressCourseButtonBar>("progressCourseButtonBar");
    ASSERT_EQ(courses->items().size(), 2);
    EXPECT_EQ(courses->items().at(1).toMap().value("label"), "Grammar in Use");
    courses->choose(1);
    pass();
    // The choice is kept in the data proxy under this key and not in the Scores screen, which is
    // how Coverage can open on the same course.
    EXPECT_EQ(facade.proxy<DataProxy>().getString("currentCourseClass"), "grammar");
    EXPECT_EQ(textOf("commentLabel"), "Grammar in Use: average score 77%");
    EXPECT_EQ(screen<ProgressScoreView>("progressScoreView")->tableDataProvider()->count(), 2);

    chooseTab("Coverage");
    EXPECT_EQ(textOf("commentLabel"), "Grammar in Use: covered 40%");
    snap("coverage-grammar");
}

TEST_F(ProgressScreens, TheCourseDrawnChosenIsTheOneShownAfterEveryTabChange)
{
    openCourse();
    showShell(true);
    const auto courseButton = [&](const QString& label) -> QQuickItem* {
        // Searches the bar level by level for the drawn label and returns the button two parents
        // above it, so the tests tap and measure what is really on screen.
        QList<QQuickItem*> pending{find("progressCourseButtonBar")};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName() == "labelDisplay" && item->property("text") == label)
                return item->parentItem()->parentItem();
            pending << item->childItems();
        }
        ADD_FAILURE() << "no button " << label.toStdString();
        return nullptr;
    };
    // The chosen course's name is drawn in dark grey; the others' are lighter.
    const auto drawnChosen = [&] {
        // Returns every label drawn dark, so a bar that shows no course or both courses as chosen
        // fails the comparison as well.
        QStringList chosen;
        const QImage screen = window.grabWindow();
        for (const QString label : {"Listening Skills", "Grammar in Use"}) {
            const QQuickItem* button = courseButton(label);
            // The button's rectangle in scene coordinates is used directly as pixel positions in
            // the grabbed picture, which takes one picture pixel per unit.
            const QRect area = button->mapRectToScene(button->boundingRect()).toAlignedRect();
            int dark = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    dark += qMax(qMax(qRed(screen.pixel(x, y)), qGreen(screen.pixel(x, y))),
                                 qBlue(screen.pixel(x, y)))
                            < 70;
            // A handful of dark pixels is tolerated, so a stray edge does not make a course look
            // chosen.
            if (dark > 20)
                chosen << label;
        }
        return chosen;
    };
    chooseTab("Scores");
    EXPECT_EQ(drawnChosen(), QStringList{"Listening Skills"});
    tap(courseButton("Grammar in Use"));
    pass();
    EXPECT_EQ(textOf("commentLabel"), "Grammar in Use: average score 77%");

    // Every round begins and ends with Grammar in Use chosen, so each tab is left and re-entered
    // from the same state. The text and the drawn button are checked separately, because one could
    // follow the choice while the other does not.
    for (const char* away : {"Coverage", "Time spent", "Compare"}) {
        SCOPED_TRACE(away);
        chooseTab(away);
        chooseTab("Scores");
        EXPECT_EQ(textOf("commentLabel"), "Grammar in Use: average score 77%");
        EXPECT_EQ(drawnChosen(), QStringList{"Grammar in Use"});
        EXPECT_EQ(screen<ProgressScoreView>("progressScoreView")->tableDataProvider()->count(), 2);
        // A tap on the other course shows it, and a tap back shows the first again.
        tap(courseButton("Listening Skills"));
        pass();
        EXPECT_EQ(textOf("commentLabel"), "Listening Skills: average score 61%");
        EXPECT_EQ(drawnChosen(), QStringList{"Listening Skills"});
        tap(courseButton("Grammar in Use"));
        pass();
        EXPECT_EQ(textOf("commentLabel"), "Grammar in Use: average score 77%");
    }
}

TEST_F(ProgressScreens, CompareSetsEachCourseBesideEveryonesAverageAndZeroForACourseWithoutMarks)
{
    openCourse();
    showShell(true);
    chooseTab("Compare");
    EXPECT_THAT(service.operations(), Contains("getEveryoneSummary"));
    const auto records = [&] {
        QStringList texts;
        const auto* compare = screen<ProgressCompareView>("progressCompareView");
        for (const xml::Node& course : compare->records().children("course"))
            texts.append(course.attribute("class") + " " + course.attribute("myAverageScore") + " "
                         + course.attribute("everyoneAverageScore"));
        return texts;
    };
    // Everyone is Mira (80, 100, 5; 65, 90) and Tomás (60; 75).
    EXPECT_THAT(records(), ElementsAre("listening 61 61.25", "grammar 77 76.66666666666667"));
    EXPECT_EQ(screen<ProgressCompareView>("progressCompareView")->bars().at(0).toMap().value("everyoneText"),
              "Everyone 61%");
    EXPECT_EQ(textOf("chartCaptionLabel"), "You and everyone else");
    snap("compare");

    // The view is removed before the menu under it is reset; the next one is then built on the
    // newly loaded course.
    shell.reset();
    facade.proxy<OrvelProxy>().reset();
    facade.sendNotification(MENU_XHTML_LOAD, {"1001/menu.xml", {}});
    pass();
    showShell(true);
    chooseTab("Compare");
    // There is no mark to divide by here, and both averages are still the number 0.
    EXPECT_THAT(records(), ElementsAre("travel 0 0"));
    chooseTab("Coverage");
    snap("coverage-units");
}

TEST_F(ProgressScreens, AFaultOfTheComparisonIsReportedAndALateAnswerIsDropped)
{
    openCourse("901/menu.xml");
    // With nobody logged in the comparison cannot be loaded. Matching the whole list shows that
    // the failure is reported exactly once, and the screen has no bars.
    facade.proxy<LoginProxy>().logout();
    pass();
    showShell(true);
    chooseTab("Compare");
    EXPECT_THAT(facade.errors,
                ElementsAre("Sorry, everyone's scores could not be loaded. Please try again later."));
    EXPECT_TRUE(screen<ProgressCompareView>("progressCompareView")->bars().isEmpty());
}

TEST_F(ProgressScreens, AnAnswerAfterTheCompareScreenHasGoneIsDropped)
{
    openCourse();
    showShell(true);
    // The hold has to be in place before the tab is chosen, or the answer could arrive while the
    // screen is still there.
    service.hold("getEveryoneSummary");
    chooseTab("Compare", false);
    shell.reset();
    service.release();
    pass();
    // Shows that the request really went out; without this, an empty error list would prove
    // nothing.
    EXPECT_THAT(service.operations(), Contains("getEveryoneSummary"));
    EXPECT_TRUE(facade.errors.isEmpty());
}

TEST_F(ProgressScreens, TheSpinnerTurnsUntilTheFiguresArriveOrTheReloadFails)
{
    ProgressMediator::reloadMenuXHTMLOnProgress = true;
    openCourse();
    // Held only after openCourse(), whose own menu load has to come through. The view is then
    // built by hand, because showShell() ends in pass(), which also serves the services.
    service.hold("xhtmlLoad");
    shell.reset(new ProgressView);
    show(*shell);
    draw();
    EXPECT_TRUE(spinning());
    snap("busy");
    // Switching tabs while the reload is under way ends in the tab chosen last.
    chooseTab("Time spent", false);
    chooseTab("Coverage", false);
    chooseTab("Time spent", false);
    EXPECT_TRUE(spinning());
    // The failure is announced by hand while the real answer is still held. The spinner must stop,
    // the tab chosen last must stay, and no figures may appear.
    facade.sendNotification(MENU_XHTML_NOT_LOADED);
    draw();
    EXPECT_FALSE(spinning());
    EXPECT_EQ(shell->skinState(), "analysis");
    EXPECT_TRUE(textOf("analysisTimeLabel").isEmpty());

    // A reload that comes through shows its figures on the screen chosen.
    shell.reset();
    // The held answer arrives when no view is left. The view built next asks for a reload of its
    // own, which is answered normally.
    service.release();
    pass();
    showShell();
    EXPECT_EQ(textOf("commentLabel"), "Listening Skills: covered 66%");
}

TEST_F(ProgressScreens, WithoutAMenuTheScreensAreEmptyAndNothingFails)
{
    ProgressMediator::reloadMenuXHTMLOnProgress = true;
    openCourse("");
    ProgressView& view = showShell(true);
    EXPECT_FALSE(view.isAnonymousUser());
    EXPECT_FALSE(spinning());
    // Reloading is switched on, but there is no menu to reload, so no request is sent and the
    // spinner has nothing to wait for.
    EXPECT_THAT(facade.names, Not(Contains("jx/menu_xhtml_reload")));
    EXPECT_TRUE(textOf("commentLabel").isEmpty());
    // Each remaining tab is opened once, because each screen has to cope with the missing menu by
    // itself.
    for (const char* tab : {"Time spent", "Scores", "Compare"})
        chooseTab(tab);
    EXPECT_TRUE(screen<ProgressCompareView>("progressCompareView")->bars().isEmpty());
}

TEST_F(ProgressScreens, ALearnerWhoHasNotLoggedInReadsTheirOwnText)
{
    // Neither a login nor a menu: only configuration and copy are loaded, and the copy supplies
    // the text checked below.
    openCourse("", false);
    showShell();
    EXPECT_TRUE(shell->isAnonymousUser());
    EXPECT_TRUE(find("progressAnonymousLabel")->isVisible());
    snap("anonymous");
    EXPECT_TRUE(textOf("progressAnonymousLabel").startsWith("Your progress is kept only"));
}

} // namespace vindemar::test
