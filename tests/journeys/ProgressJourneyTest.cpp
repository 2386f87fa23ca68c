#include "progress/CoverageRenderers.h"
#include "progress/ProgressAnalysisView.h"
#include "progress/ProgressCoverageView.h"
#include "progress/ProgressView.h"
#include "tests/journeys/Road.h"

namespace vindemar::test {

namespace {

bool isShown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return true;
}

} // namespace

/// A learner's progress after some work in the sample travel course, on the real window against the
/// stand-in: what the progress tab shows, on each visit and after everything has started again.
class ProgressJourney : public Road {
protected:
    /// The progress shells in the window; the navigator keeps only the one it shows.
    QList<ProgressView*> shells() const { return allOf<ProgressView>(window.contentItem()); }
    ProgressView* shell() const
    {
        const auto all = shells();
        return all.size() == 1 ? all.first() : nullptr;
    }

    /// The sub-screen that the learner sees: "coverage", "analysis", or "" for none or more than one.
    QString screenShown() const
    {
        QStringList shown;
        for (auto* coverage : allOf<ProgressCoverageView>(window.contentItem())) {
            if (isShown(coverage) && coverage->window())
                shown.append("coverage");
        }
        for (auto* analysis : allOf<ProgressAnalysisView>(window.contentItem())) {
            if (isShown(analysis) && analysis->window())
                shown.append("analysis");
        }
        return shown.size() == 1 ? shown.first() : QString();
    }

    bool isBusyShown() const
    {
        QQuickItem* spinner = itemNamed(shell(), u"busyIndicator");
        return spinner && spinner->property("running").toBool() && spinner->isVisible();
    }

    QString textOf(QQuickItem* within, const char* name) const
    {
        QQuickItem* label = itemNamed(within, QString::fromLatin1(name));
        return label ? label->property("text").toString() : "(no " + QString(name) + ")";
    }

    /// What the coverage screen says: the bar's text, then each unit with its exercises, done ones
    /// marked with a star.
    QStringList coverage() const
    {
        auto views = allOf<ProgressCoverageView>(window.contentItem());
        if (views.size() != 1)
            return {"(" + QString::number(views.size()) + " coverage screens)"};
        QStringList said{textOf(views.first(), "commentLabel")};
        for (CoverageUnitRenderer* unit : allOf<CoverageUnitRenderer>(views.first())) {
            QStringList cells;
            for (const QVariant& cell : unit->cells()) {
                const QVariantMap fields = cell.toMap();
                cells.append(fields.value("caption").toString() + (fields.value("done").toBool() ? "*" : ""));
            }
            said.append(textOf(unit, "coverageHeadingLabel") + ": " + cells.join(", "));
        }
        return said;
    }

    /// What the analysis screen says: the total, then each unit's minutes.
    QStringList analysis() const
    {
        auto views = allOf<ProgressAnalysisView>(window.contentItem());
        if (views.size() != 1)
            return {"(" + QString::number(views.size()) + " analysis screens)"};
        QStringList said{textOf(views.first(), "analysisTimeLabel")};
        for (const QVariant& entry : views.first()->legend()) {
            const QVariantMap fields = entry.toMap();
            said.append(fields.value("caption").toString() + ": " + fields.value("time").toString());
        }
        return said;
    }

    void chooseTab(const QString& data)
    {
        ASSERT_NE(shell(), nullptr);
        tap(itemNamed(shell(), data + "Tab"));
        pass();
    }

    /// The scroller of the progress screen on show, and whether the course's bar at its top is in sight.
    QQuickItem* page() const
    {
        QQuickItem* item = shown("commentLabel");
        while (item && !item->inherits("QQuickFlickable"))
            item = item->parentItem();
        return item;
    }
    bool isBarInSight() const
    {
        QQuickItem* bar = shown("commentLabel");
        QQuickItem* scroller = page();
        return bar && scroller
               && scroller->mapRectToScene(scroller->boundingRect())
                      .contains(bar->mapRectToScene(bar->boundingRect()));
    }
    /// Drags the screen up as a finger would, as far as it goes.
    void scrollToTheEnd()
    {
        QQuickItem* scroller = page();
        ASSERT_NE(scroller, nullptr);
        const QRectF area = scroller->mapRectToScene(scroller->boundingRect());
        for (int drag = 0; drag < 4; ++drag) {
            const QPoint from = QPointF(area.center().x(), area.bottom() - 20).toPoint();
            QTest::mousePress(&window, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(&window, from - QPoint(0, int(step * (area.height() - 60) / 10)));
            QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, int(area.height() - 60)));
            pass();
        }
    }

    /// Both screens of the progress tab, as the learner goes through them.
    QStringList progressSeen()
    {
        tap(find("progressViewNavigatorTab"));
        pass();
        EXPECT_FALSE(isBusyShown());
        EXPECT_EQ(screenShown(), "coverage");
        shoot("progress-coverage");
        QStringList seen = coverage();
        chooseTab("analysis");
        EXPECT_EQ(screenShown(), "analysis");
        pass(2s);
        shoot("progress-analysis");
        seen.append(analysis());
        return seen;
    }
};

TEST_F(ProgressJourney, WorkInAUnitShowsInProgressOnEachVisitAndAfterARestart)
{
    openTheTravelCourse();
    playClip("1103");
    QQuickItem* thumbnail = partOf(widget("1105"), "thumbnailImage");
    ASSERT_TRUE(waitFor([&] { return thumbnail->property("status").toInt() == 1; }));
    tap(thumbnail);
    pass();
    ASSERT_EQ(service.operations().count("writeScore"), 2) << "the clip and the document";

    const QStringList expected{
        "English for Travel: covered 16%", // two of twelve exercises
        QString("At the station: Buying a ticket, The departures board, An announcement*, At the window, ")
            + "Timetable*, The harbour at dawn, Practice",
        "At the hotel: Checking in, Your key, At the desk, Breakfast, Practice",
        "Time spent in all: 3 minutes", // a minute of clip and two of reading
        "At the station: 3 min",
        "At the hotel: 0 min",
    };
    EXPECT_EQ(progressSeen(), expected) << "the first visit";
    const int reloads = int(service.operations().count("xhtmlLoad"));

    backToCourses();
    ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
    EXPECT_EQ(progressSeen(), expected) << "the second visit";
    EXPECT_GT(service.operations().count("xhtmlLoad"), reloads) << "each visit reloads the menu";

    // More work between visits shows on the next one.
    backToCourses();
    ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
    playClip("1104");
    pass();
    QStringList later = expected;
    later[0] = "English for Travel: covered 25%";
    later[1].replace("At the window", "At the window*");
    later[3] = "Time spent in all: 4 minutes";
    later[4] = "At the station: 4 min";
    EXPECT_EQ(progressSeen(), later) << "the third visit";

    quitPlayer();
    stopStandIn();
    startStandIn();
    openTheTravelCourse();
    EXPECT_EQ(progressSeen(), later) << "after the player and the service started again";
}

/// Taps on the title screen's and the progress tab's own tabs while the menu reload waits at the
/// service; each ends on the screen last chosen, showing the figures, with no spinner left.
TEST_F(ProgressJourney, QuickTabSwitchesDuringAReloadEndOnTheLastChoice)
{
    openTheTravelCourse();
    playClip("1103");
    pass();
    ASSERT_EQ(service.operations().count("writeScore"), 1);

    struct Case {
        QStringList taps;
        QString screen;
    };
    const std::vector<Case> cases{
        {{"analysis"}, "analysis"},
        {{"analysis", "coverage"}, "coverage"},
        {{"analysis", "coverage", "analysis", "coverage", "analysis"}, "analysis"},
        {{"myCourses", "progress"}, "coverage"},
        {{"analysis", "myCourses", "progress", "analysis"}, "analysis"},
        {{"myCourses", "progress", "myCourses", "progress", "analysis", "coverage"}, "coverage"},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.taps.join(" ").toStdString());
        service.hold("xhtmlLoad");
        tap(find("progressViewNavigatorTab"));
        ScreenDriver::settle();
        ASSERT_NE(shell(), nullptr);
        EXPECT_TRUE(isBusyShown()) << "the reload is under way";
        for (const QString& name : next.taps) {
            if (name == "myCourses" || name == "progress") {
                tap(find(name == "progress" ? "progressViewNavigatorTab" : "myCoursesViewNavigatorTab"));
            } else {
                ASSERT_NE(shell(), nullptr);
                tap(itemNamed(shell(), name + "Tab"));
            }
            ScreenDriver::settle();
        }
        service.release();
        pass();

        EXPECT_EQ(shells().size(), 1);
        EXPECT_FALSE(isBusyShown());
        EXPECT_EQ(screenShown(), next.screen);
        if (next.screen == "coverage")
            EXPECT_EQ(coverage().value(0), "English for Travel: covered 8%");
        else
            EXPECT_EQ(analysis().value(0), "Time spent in all: 1 minutes");

        backToCourses();
        ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
    }
}

} // namespace vindemar::test

namespace vindemar::test {

/// The learner scrolls the coverage screen down and leaves it; whatever comes next, it opens again at
/// its top, with the course's bar in sight.
TEST_F(ProgressJourney, EachVisitOfTheProgressTabStartsAtTheTop)
{
    openTheTravelCourse();
    fitTo(QSize(1024, 600));
    const auto openCoverage = [&] {
        if (!shown("progressNavBar")) {
            tap(find("progressViewNavigatorTab"));
            pass();
        }
        chooseTab("coverage");
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the course's units", [&] { backToCourses(); }},
        {"the time spent", [&] { chooseTab("analysis"); }},
        {"a logout and another course",
         [&] {
             logOut();
             logIn();
             openCourse(1);
         }},
    };
    for (const auto& [between, go] : cases) {
        SCOPED_TRACE(between);
        openCoverage();
        ASSERT_TRUE(isBarInSight());
        scrollToTheEnd();
        ASSERT_FALSE(isBarInSight()) << "the screen was scrolled";
        go();
        openCoverage();
        EXPECT_TRUE(isBarInSight());
        shoot("progress-again");
    }
}

} // namespace vindemar::test
