#include "course/CourseView.h"
#include "publication/SettingsMediator.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "tests/journeys/Road.h"

#include <QFile>
#include <QRegularExpression>

#include <filesystem>

namespace vindemar::test {

/// The learner's road from the login into courses and their units, on the real window against the
/// stand-in, with two more courses beside the sample: one whose first unit is locked, and one whose menu
/// holds no course.
class CourseJourney : public Road {
protected:
    // Copies the test's own courses over the content folder before the player is launched.
    // Existing folders are merged, and a file present in both places is replaced by the test's
    // copy.
    CourseJourney()
    {
        const std::filesystem::path content = folder.filePath("content/harbour").toStdString();
        std::filesystem::copy(sourcePath("tests/journeys/content").toStdString(), content,
                              std::filesystem::copy_options::recursive
                                  | std::filesystem::copy_options::overwrite_existing);
    }

    /// Time goes by in steps, so that the requests under way are answered as they would be.
    void wait(std::chrono::seconds span)
    {
        // One jump of a minute would make timers fall due before earlier requests had been
        // answered. Both bases have a settle(), one for the service side and one for the screen,
        // so each is called by its full name.
        for (auto passed = 0s; passed < span; passed += 1s) {
            clock.advance(1s);
            Online::settle();
            ScreenDriver::settle();
        }
    }

    /// Taps a course of the list, which may open or fail.
    void open(int course)
    {
        // Returns without checking the result; the caller looks at the screen to see whether the
        // course opened.
        tap(row("courseList", course));
        pass();
    }

    int current(const QString& listName) { return find(listName)->property("currentIndex").toInt(); }

    /// The first item of that class on the screen; null when there is none.
    template <typename T>
    T* findOnScreen() const
    {
        // QList::value gives a default-made pointer, which is null, when the index is out of
        // range; at(0) would assert on an empty list.
        return allOf<T>(window.contentItem()).value(0);
    }
};

TEST_F(CourseJourney, ALearnerOpensACourseMovesBetweenUnitsGoesBackAndOpensAnother)
{
    launchPlayer();
    waitForState("login");
    // Both visits use the same running player, so anything left over from the first login would
    // show up in the second.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first login" : "after a logout and login");
        logIn();
        shootEachSize("list");
        EXPECT_EQ(find("courseList")->property("count").toInt(), 3);
        EXPECT_FALSE(shown("unitList"));
        EXPECT_TRUE(shown("courseList"));

        open(0);
        shootEachSize("course");
        EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
        EXPECT_EQ(current("unitList"), 0) << "the first available unit starts";
        tap(row("unitList", 1));
        EXPECT_EQ(current("unitList"), 1);

        // A tap on the selected tab brings the list back, fetched afresh.
        const int loads = sent("xhtmlLoad");
        // Counted just before going back, so the check measures this one step whatever earlier
        // openings have sent.
        backToCourses();
        EXPECT_EQ(sent("xhtmlLoad"), loads + 1);
        EXPECT_FALSE(shown("unitList"));

        open(1);
        shootEachSize("locked");
        EXPECT_EQ(shownText("courseCaptionLabel"), "Business Emails");
        EXPECT_EQ(current("unitList"), 1) << "its first unit is locked";
        tap(row("unitList", 0));
        EXPECT_EQ(current("unitList"), 1) << "a locked unit starts nothing";
        tap(row("unitList", 2));
        EXPECT_EQ(current("unitList"), 2);
        // The next visit begins with logIn(), which needs the login screen.
        logOut();
    }
}

TEST_F(CourseJourney, ACourseWithNoUnitToOpenSaysWhy)
{
    const QString menuPath = folder.filePath("content/harbour/2002/menu.xml");
    QFile file(menuPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString menu = QString::fromUtf8(file.readAll());
    file.close();
    // The first unit is locked in the file already, as the journey above shows. Closing units 2200
    // and 2300 too leaves none to open, with two different flag values that both lock.
    QString locked = menu;
    locked.replace(R"(<unit id="2200")", R"(<unit id="2200" enabledFlag="9")")
        .replace(R"(<unit id="2300")", R"(<unit id="2300" enabledFlag="12")");
    QString none = menu;
    // The match is greedy and the dot also takes line breaks, so one match runs from the first
    // opening unit tag to the last closing one and removes the units together.
    none.remove(QRegularExpression("<unit .*</unit>", QRegularExpression::DotMatchesEverythingOption));
    const std::pair<QString, QString> cases[] = {
        {locked, "None of the units of this course is open to you yet."},
        {none, "This course has no units yet."},
    };

    launchPlayer();
    waitForState("login");
    logIn();
    for (const auto& [text, said] : cases) {
        // Written before open(), because the menu is fetched when the course is opened; the second
        // case therefore needs no new login.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        open(1);
        // The caption shows that the course itself did open, so the message below is about its
        // units and not about a failed load.
        ASSERT_EQ(shownText("courseCaptionLabel"), "Business Emails");
        shootEachSize(locked == text ? "course-locked" : "course-empty");
        EXPECT_TRUE(shownTexts().contains(said)) << shownTexts().join(" / ").toStdString();
        EXPECT_FALSE(shown("unitHeader")) << "no blank header";
        backToCourses();
    }

    // A course with a unit to play says nothing of the kind.
    open(0);
    // The same two sentences must be gone after a normal course is opened, or a message from the
    // earlier cases would have stayed on the screen.
    for (const auto& [text, said] : cases)
        EXPECT_FALSE(shownTexts().contains(said));
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the station");
}

TEST_F(CourseJourney, UnsavedChangesAreOnlyLostOnceTheLearnerSaysSo)
{
    launchPlayer();
    waitForState("login");
    logIn();
    open(0);
    // The unsaved change is announced by notification instead of being made by an edit.
    PlayerApplicationFacade::getInstance().send(Notification(JXNotifications::ITEM_DIRTY, "xhtml"));
    // The one way back asks first; a link that would not, in one language only, is not offered.
    EXPECT_FALSE(shown("backButton"));

    // With unsaved changes this only brings up the question; the list returns after the yes
    // button, not after the no button.
    backToCourses();
    EXPECT_EQ(shownText("warningMessage"),
              "This course has changes that are not saved. If you leave now, they will be lost.");
    tap(find("noButton"));
    pass();
    EXPECT_TRUE(shown("unitList")) << "no keeps the course";

    backToCourses();
    tap(find("yesButton"));
    pass();
    EXPECT_FALSE(shown("unitList"));
    EXPECT_TRUE(shown("courseList"));
}

TEST_F(CourseJourney, TheCourseSessionIsKeptAliveEveryMinuteWhileACourseIsOpen)
{
    launchPlayer();
    waitForState("login");
    logIn();
    open(0);
    // The counts follow the total time: 57 s gives none, 61 s one and 121 s two. The last 130 s
    // span two more minutes, so a timer still running after the return would be noticed.
    wait(57s);
    EXPECT_EQ(sent("courseSessionUpdate"), 0) << "not at once";
    wait(4s);
    EXPECT_EQ(sent("courseSessionUpdate"), 1);
    wait(60s);
    EXPECT_EQ(sent("courseSessionUpdate"), 2);

    backToCourses();
    wait(130s);
    EXPECT_EQ(sent("courseSessionUpdate"), 2) << "nothing once the list is back";
}

TEST_F(CourseJourney, AfterARefusedOrAnUnreadableMenuTheLearnerSeesWhyAndPicksAgain)
{
    const struct {
        const char* name;
        int course;
        std::function<void(ServiceScript&)> spoil;
        QString shown;
    } cases[] = {
        {"refused", 0, [](ServiceScript& script) { script.fail("xhtmlLoad", "305", "Locked for editing."); },
         "Locked for editing."},
        {"without a course", 2, [](ServiceScript&) {}, "It holds no course."},
    };
    launchPlayer();
    waitForState("login");
    logIn();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.spoil(service);
        open(each.course);
        EXPECT_THAT(shownError().toStdString(), testing::HasSubstr(each.shown.toStdString()));
        tap(find("closeButton"));
        pass();
        // Has to come before the next open(0), which would otherwise be refused as well.
        service.restore("xhtmlLoad");
        EXPECT_EQ(player->currentState(), "title") << "the learner is still logged in";
        EXPECT_FALSE(shown("unitList"));

        open(0);
        EXPECT_TRUE(shown("unitList")) << "the list took the tap, and nothing of the failed menu was kept";
        EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
        backToCourses();
    }
}

TEST_F(CourseJourney, AMenuThatCannotBeParsedEndsTheSessionButNotTheList)
{
    launchPlayer();
    waitForState("login");
    logIn();
    // The elements are left open, so the XML parser fails, unlike the case above where a readable
    // menu lacks a course.
    service.answer("xhtmlLoad", "<orvel><head>");
    open(0);
    EXPECT_THAT(shownError().toStdString(), testing::HasSubstr("could not be read"));
    service.restore("xhtmlLoad");
    tap(find("closeButton"));
    // Closing this error leads to the login, while after a refused menu the player stays in the
    // title state.
    waitForState("login");

    logIn();
    open(0);
    EXPECT_TRUE(shown("unitList")) << "the list that waited for the broken menu takes taps again";
}

TEST_F(CourseJourney, ALogoutWhileAMenuIsLoadingOpensNothing)
{
    launchPlayer();
    waitForState("login");
    logIn();

    // The order makes the race: the request is sent but held, the logout goes out, and then the
    // answer is let through. A plain tap is used because open() would also let time pass.
    service.hold("xhtmlLoad");
    tap(row("courseList", 0));
    PlayerApplicationFacade::getInstance().send(Notification(CommonNotifications::LOGOUT));
    service.release();
    waitForState("login");
    // Gives the late answer time to act, so that a course opened by it would show as a change of
    // state.
    pass();
    EXPECT_EQ(player->currentState(), "login");

    logIn();
    shootEachSize("after-held");
    EXPECT_TRUE(shown("courseList"));
    EXPECT_FALSE(shown("unitList"));
}

TEST_F(CourseJourney, ADirectStartOpensItsCourse)
{
    // The parameters have to be set before launchPlayer(). They stand in for the login form and
    // the tap on the list, so no login state is awaited.
    launch.parameters = {{"email", LearnerEmail}, {"password", LearnerPassword}, {"course", "1001"}};
    launchPlayer();
    waitForState("title");
    pass();
    shootEachSize("direct");
    EXPECT_TRUE(shown("unitList"));
    EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
    EXPECT_EQ(current("unitList"), 0);
}

TEST_F(CourseJourney, AScheduleThatTheTeacherSavesLocksTheLaterUnitsForTheLearnersOfTheGroup)
{
    launchPlayer();
    registerPublicationScreen(PlayerApplicationFacade::getInstance());
    waitForState("login");
    logIn(TeacherEmail, TeacherPassword);
    open(0);
    ASSERT_EQ(shownText("courseCaptionLabel"), "English for Travel");
    // Kept for the loop at the end, where the learner must find each later unit locked. With fewer
    // than two units that loop would check nothing.
    const int units = find("unitList")->property("count").toInt();
    ASSERT_GE(units, 2);
    // The player's course screen has no builder buttons: the settings open as their button would.
    auto* course = findOnScreen<CourseView>();
    ASSERT_TRUE(course);
    course->openSettings();
    pass();

    // Morning A, one unit a week from today.
    tap(find("group Morning A"));
    tap(find("unitSuccessiveRadioButton"));
    typeInto(find("unitIntervalTextInput"), "7");
    pressKey(Qt::Key_Return);
    tap(find("yesRadioButton"));
    tap(find("startDateField"));
    tap(find("startDateFieldSet"));
    pass();
    // The view is looked up after the settings have opened; both it and its calendar are asserted
    // before the entries are read.
    auto* settings = findOnScreen<SettingsView>();
    ASSERT_TRUE(settings && settings->calendar);
    QStringList marks;
    for (const CalendarItem& item : settings->calendar->dataProvider())
        marks << item.label + " " + item.date.toString("yyyy-MM-dd");
    // Taken from the test clock, not the system date, as the calendar is expected to be. With an
    // interval of 7, U1 falls on today and U2 on today plus 7 days.
    const QDate today = clock.now().date();
    EXPECT_EQ(marks.mid(0, 2), (QStringList{"U1 " + today.toString("yyyy-MM-dd"),
                                            "U2 " + today.addDays(7).toString("yyyy-MM-dd")}));
    tap(find("saveButton"));
    pass();
    // The save must have gone out before the logout, or the learner's login below would meet the
    // old schedule.
    ASSERT_EQ(sent("courseSave"), 1);
    logOut();

    // Mira is in Morning A: this week's unit is open, the next ones are not yet.
    logIn();
    open(0);
    EXPECT_EQ(current("unitList"), 0);
    // Starts at 1 because unit 0 is due today; later ones are due at least 7 days on, and the
    // clock is not moved that far.
    for (int index = 1; index < units; ++index)
        EXPECT_FALSE(row("unitList", index)->isEnabled()) << "unit " << index;
    EXPECT_TRUE(row("unitList", 0)->isEnabled());
}

} // namespace vindemar::test
