#include "course/CourseView.h"
#include "platform/xml/Parser.h"
#include "publication/Calendar.h"
#include "publication/SettingsMediator.h"
#include "services/course/CourseProxy.h"
#include "services/documents/XHTML.h"
#include "tests/journeys/Road.h"

#include <QFile>

namespace vindemar::test {

/// The sample teacher publishes the travel course from its course screen, against the stand-in, and
/// comes back to the course.
class PublicationJourney : public Road {
protected:
    /// The travel course's menu as the stand-in keeps it.
    QString storedCourse() const
    {
        QFile file(folder.filePath("content/harbour/1001/menu.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    /// Logs the teacher in and opens the travel course, whose first unit shows.
    void openAsTeacher()
    {
        launchPlayer();
        registerPublicationScreen(PlayerApplicationFacade::getInstance());
        waitForState("login");
        logIn(TeacherEmail, TeacherPassword);
        tap(row("courseList", 0));
        pass();
        ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
        pass();
    }

    /// As the course builder's settings button does: the player's course skin has none.
    void openSettings()
    {
        auto* course = allOf<CourseView>(window.contentItem()).value(0);
        ASSERT_TRUE(course);
        course->openSettings();
        pass();
        ASSERT_TRUE(shown("saveButton"));
    }

    /// Opens every unit of the group at once from today, by taps, and saves.
    void publishAllAtOnceAndSave(const QString& group)
    {
        openSettings();
        tap(find("group " + group));
        tap(find("allUnitAvaRadioButton"));
        tap(find("startDateField"));
        tap(find("startDateFieldSet"));
        tap(find("saveButton"));
        pass();
    }

    void fitTo(QSize size)
    {
        window.resize(size);
        player->setSize(size);
        pass();
    }

    /// A tap on the settings' tab at that place, which then shows.
    void tapTab(int index)
    {
        QQuickItem* tab = nullptr;
        QMetaObject::invokeMethod(find("tabBar"), "itemAt", Q_RETURN_ARG(QQuickItem*, tab),
                                  Q_ARG(int, index));
        ASSERT_TRUE(tab);
        tap(tab);
        pass();
        EXPECT_EQ(find("tabBar")->property("currentIndex").toInt(), index) << "the tab is shown";
    }

    /// The days of the calendar that lie wholly where its pane shows them without a scroll.
    int daysInSight()
    {
        QQuickItem* calendar = shown("calendar");
        QQuickItem* pane = calendar;
        while (pane && !pane->inherits("QQuickFlickable"))
            pane = pane->parentItem();
        if (!pane)
            return 0;
        const QRectF seen =
            pane->mapRectToScene(pane->boundingRect()).intersected(QRectF(QPointF(), QSizeF(window.size())));
        int days = 0;
        for (DayRenderer* day : allOf<DayRenderer>(calendar))
            days += day->isVisible() && seen.contains(day->mapRectToScene(day->boundingRect()));
        return days;
    }

    /// The caption of the unit on show, and how many of its widgets show.
    std::pair<QString, int> unitShown()
    {
        pass();
        int widgets = 0;
        if (WidgetList* list = board()) {
            for (AbstractWidget* each : list->widgets())
                widgets += each->isVisible() && each->height() > 0;
        }
        return {shownText("unitCaptionLabel"), widgets};
    }
};

TEST_F(PublicationJourney, TheSavedCourseIsTheAuthoredOneWithOnlyItsPublicationChanged)
{
    const QString authored = storedCourse();
    openAsTeacher();
    // The teacher listens to a clip first, which gives her a score in this course.
    playClip("1103");
    pass(2s);
    ASSERT_GE(sent("writeScore"), 1);

    publishAllAtOnceAndSave("Morning A");
    ASSERT_EQ(sent("courseSave"), 1);

    const QString published =
        QString(R"(<group id="12" unitInterval="0" seePastUnits="true" startDate="%1 00:00:00"/>)")
            .arg(clock.now().date().toString("yyyy-MM-dd"));
    QString expected = authored;
    const QString lastGroup =
        R"(<group id="30" startDate="2025-01-06" unitInterval="0" seePastUnits="true"/>)";
    ASSERT_TRUE(expected.contains(lastGroup));
    expected.replace(lastGroup, lastGroup + published);
    // The player writes the menu in its own layout; the elements, attributes and texts are the author's.
    const auto canonical = [](const QString& text) { return xml::parse(text).toXMLString().toStdString(); };
    EXPECT_EQ(canonical(storedCourse()), canonical(expected));
}

TEST_F(PublicationJourney, AFailedSaveKeepsTheSettingsOnScreenAndTheStoredCourseUntilASaveGoesThrough)
{
    const QString authored = storedCourse();
    openAsTeacher();
    service.fail("courseSave", "101", "The disk is full.");
    publishAllAtOnceAndSave("Morning A");
    ASSERT_EQ(sent("courseSave"), 1);
    EXPECT_TRUE(shown("saveButton")) << "the settings screen stays";
    EXPECT_EQ(shownText("saveErrorLabel"), "The course could not be saved, and your changes are still here. "
                                           "Check your connection and press Save and publish again.");
    EXPECT_EQ(storedCourse(), authored);
    shoot("publication-save-failed");

    service.restore("courseSave");
    tap(find("saveButton"));
    pass();
    ASSERT_EQ(sent("courseSave"), 2);
    EXPECT_FALSE(shown("saveButton")) << "back on the course once it is saved";
    EXPECT_THAT(
        storedCourse().toStdString(),
        testing::HasSubstr(
            QString(R"(<group id="12" unitInterval="0" seePastUnits="true" startDate="%1 00:00:00"/>)")
                .arg(clock.now().date().toString("yyyy-MM-dd"))
                .toStdString()));
}

TEST_F(PublicationJourney, TheWholeMonthShowsBesideTheScheduleAtEachWindowSize)
{
    openAsTeacher();
    openSettings();
    tap(find("group Morning A"));
    tap(find("allUnitAvaRadioButton"));
    tap(find("startDateField"));
    tap(find("startDateFieldSet"));
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(1280, 800)}) {
        fitTo(size);
        EXPECT_EQ(daysInSight(), 42) << size.width() << "x" << size.height();
        shoot("publication-calendar");
        for (int tab : {1, 2}) {
            tapTab(tab);
            shoot(tab == 1 ? "publication-email" : "publication-about");
        }
        tapTab(0);
    }
}

TEST_F(PublicationJourney, AfterCancelOrSaveTheCourseShowsTheUnitItLeftWhole)
{
    openAsTeacher();
    EXPECT_EQ(unitShown(), std::pair(QString("At the station"), 7));

    openSettings();
    tap(find("backButton"));
    pass();
    EXPECT_EQ(unitShown(), std::pair(QString("At the station"), 7)) << "after Cancel";

    startUnit(1);
    EXPECT_EQ(unitShown(), std::pair(QString("At the hotel"), 5));
    publishAllAtOnceAndSave("Evening class");
    ASSERT_EQ(sent("courseSave"), 1);
    EXPECT_EQ(unitShown(), std::pair(QString("At the hotel"), 5)) << "after Save";
    // What the board shows is the saved menu's own unit, so that later edits go into it.
    const xml::NodeList saved = PlayerApplicationFacade::getInstance()
                                    .proxy<CourseProxy>()
                                    .currentCourse()
                                    ->selectOne("script#model[type='application/xml'] course")
                                    .descendants("exercise");
    ASSERT_TRUE(board() && board()->count() > 0);
    EXPECT_TRUE(std::find(saved.begin(), saved.end(), board()->widgets().front()->xml()) != saved.end());
}

} // namespace vindemar::test
