#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "course/CourseView.h"
#include "publication/SettingsMediator.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QFile>

#include <filesystem>

namespace vindemar::test {

using namespace std::chrono_literals;

/// The learner's road from the login into courses and their units, on the real window against the
/// stand-in, with two more courses beside the sample: one whose first unit is locked, and one whose menu
/// holds no course.
class CourseJourney : public Online, public ScreenDriver {
protected:
    CourseJourney()
    {
        registerSkins(engine);
        const std::filesystem::path content = folder.filePath("content/harbour").toStdString();
        std::filesystem::copy(sourcePath("tests/journeys/content").toStdString(), content,
                              std::filesystem::copy_options::recursive
                                  | std::filesystem::copy_options::overwrite_existing);
    }
    ~CourseJourney() override
    {
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
    }

    void launchPlayer()
    {
        player.emplace();
        player->onInitialize();
        show(*player);
    }

    /// Lets answers, frames and a little time pass.
    void pass(std::chrono::milliseconds span = 1s)
    {
        for (auto passed = 0ms; passed < span; passed += 100ms) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
        Online::settle();
        ScreenDriver::settle();
    }

    /// Time goes by in steps, so that the requests under way are answered as they would be.
    void wait(std::chrono::seconds span)
    {
        for (auto passed = 0s; passed < span; passed += 1s) {
            clock.advance(1s);
            Online::settle();
            ScreenDriver::settle();
        }
    }

    void waitFor(const QString& state)
    {
        for (int round = 0; round < 60 && player->currentState() != state; ++round)
            pass(100ms);
        ASSERT_EQ(player->currentState(), state);
        pass();
    }

    void logIn(const QString& email = LearnerEmail, const QString& password = LearnerPassword)
    {
        typeInto(find("loginKeyInput"), email);
        typeInto(find("passwordInput"), password);
        tap(find("loginButton"));
        waitFor("title");
    }

    /// Waits for the login screen again, and clears the name left in it.
    void logOut()
    {
        tap(find("logoutButton"));
        waitFor("login");
        find("loginKeyInput")->setProperty("text", "");
    }

    QQuickItem* row(const QString& listName, int index)
    {
        QQuickItem* list = find(listName);
        if (!list)
            return nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        ScreenDriver::settle();
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        EXPECT_NE(item, nullptr) << listName.toStdString() << " has no row " << index;
        return item;
    }

    void open(int course)
    {
        tap(row("courseList", course));
        pass();
    }

    int current(const QString& listName) { return find(listName)->property("currentIndex").toInt(); }

    /// Whether an item of that name is on the screen and visible.
    bool isShown(const QString& name) const { return isShownIn(window.contentItem(), name); }
    static bool isShownIn(const QQuickItem* item, const QString& name)
    {
        if (!item->isVisible())
            return false;
        if (item->objectName() == name)
            return true;
        const auto children = item->childItems();
        return std::ranges::any_of(children, [&](const QQuickItem* child) { return isShownIn(child, name); });
    }

    QString shownText(const QString& name) { return find(name)->property("text").toString(); }

    /// The first item of that class on the screen; null when there is none.
    template <typename T>
    T* findOnScreen() const
    {
        QList<QQuickItem*> pending{window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (auto* found = qobject_cast<T*>(item))
                return found;
            pending << item->childItems();
        }
        return nullptr;
    }

    /// A picture of the window for a person to look at, when VINDEMAR_SHOTS names a folder.
    void shoot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("VINDEMAR_SHOTS");
        if (shots.isEmpty())
            return;
        const QSize size = window.size();
        for (const QSize other : {size, QSize(768, 1024), QSize(1280, 800)}) {
            window.resize(other);
            player->setSize(other);
            ScreenDriver::settle();
            window.grabWindow().save(
                QString("%1/%2-%3x%4.png").arg(shots, name).arg(other.width()).arg(other.height()));
        }
        window.resize(size);
        player->setSize(size);
        ScreenDriver::settle();
    }

    int sent(const QString& operation) const { return int(service.operations().count(operation)); }

    std::optional<VindemarPlayerDeck> player;
};

TEST_F(CourseJourney, ALearnerOpensACourseMovesBetweenUnitsGoesBackAndOpensAnother)
{
    launchPlayer();
    waitFor("login");
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first login" : "after a logout and login");
        logIn();
        shoot("list");
        EXPECT_EQ(find("courseList")->property("count").toInt(), 3);
        EXPECT_FALSE(isShown("unitList"));
        EXPECT_TRUE(isShown("courseList"));

        open(0);
        shoot("course");
        EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
        EXPECT_EQ(current("unitList"), 0) << "the first available unit starts";
        tap(row("unitList", 1));
        EXPECT_EQ(current("unitList"), 1);

        // A tap on the selected tab brings the list back, fetched afresh.
        const int loads = sent("xhtmlLoad");
        tap(find("myCoursesViewNavigatorTab"));
        pass();
        EXPECT_EQ(sent("xhtmlLoad"), loads + 1);
        EXPECT_FALSE(isShown("unitList"));

        open(1);
        shoot("locked");
        EXPECT_EQ(shownText("courseCaptionLabel"), "Business Emails");
        EXPECT_EQ(current("unitList"), 1) << "its first unit is locked";
        tap(row("unitList", 0));
        EXPECT_EQ(current("unitList"), 1) << "a locked unit starts nothing";
        tap(row("unitList", 2));
        EXPECT_EQ(current("unitList"), 2);
        logOut();
    }
}

TEST_F(CourseJourney, UnsavedChangesAreOnlyLostOnceTheLearnerSaysSo)
{
    launchPlayer();
    waitFor("login");
    logIn();
    open(0);
    PlayerApplicationFacade::getInstance().send(Notification(JXNotifications::ITEM_DIRTY, "xhtml"));

    tap(find("myCoursesViewNavigatorTab"));
    pass();
    EXPECT_EQ(shownText("warningMessage"),
              "This course has changes that are not saved. If you leave now, they will be lost.");
    tap(find("noButton"));
    pass();
    EXPECT_TRUE(isShown("unitList")) << "no keeps the course";

    tap(find("myCoursesViewNavigatorTab"));
    pass();
    tap(find("yesButton"));
    pass();
    EXPECT_FALSE(isShown("unitList"));
    EXPECT_TRUE(isShown("courseList"));
}

TEST_F(CourseJourney, TheCourseSessionIsKeptAliveEveryMinuteWhileACourseIsOpen)
{
    launchPlayer();
    waitFor("login");
    logIn();
    open(0);
    wait(57s);
    EXPECT_EQ(sent("courseSessionUpdate"), 0) << "not at once";
    wait(4s);
    EXPECT_EQ(sent("courseSessionUpdate"), 1);
    wait(60s);
    EXPECT_EQ(sent("courseSessionUpdate"), 2);

    tap(find("myCoursesViewNavigatorTab"));
    pass();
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
    waitFor("login");
    logIn();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.spoil(service);
        open(each.course);
        EXPECT_THAT(shownText("errorText").toStdString(), testing::HasSubstr(each.shown.toStdString()));
        tap(find("closeButton"));
        pass();
        service.restore("xhtmlLoad");
        EXPECT_EQ(player->currentState(), "title") << "the learner is still logged in";
        EXPECT_FALSE(isShown("unitList"));

        open(0);
        EXPECT_TRUE(isShown("unitList")) << "the list took the tap, and nothing of the failed menu was kept";
        EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
        tap(find("myCoursesViewNavigatorTab"));
        pass();
    }
}

TEST_F(CourseJourney, AMenuThatCannotBeParsedEndsTheSessionButNotTheList)
{
    launchPlayer();
    waitFor("login");
    logIn();
    service.answer("xhtmlLoad", "<orvel><head>");
    open(0);
    EXPECT_THAT(shownText("errorText").toStdString(), testing::HasSubstr("could not be read"));
    service.restore("xhtmlLoad");
    tap(find("closeButton"));
    waitFor("login");

    find("loginKeyInput")->setProperty("text", "");
    logIn();
    open(0);
    EXPECT_TRUE(isShown("unitList")) << "the list that waited for the broken menu takes taps again";
}

TEST_F(CourseJourney, ALogoutWhileAMenuIsLoadingOpensNothing)
{
    launchPlayer();
    waitFor("login");
    logIn();

    service.hold("xhtmlLoad");
    tap(row("courseList", 0));
    PlayerApplicationFacade::getInstance().send(Notification(CommonNotifications::LOGOUT));
    service.release();
    waitFor("login");
    pass();
    EXPECT_EQ(player->currentState(), "login");

    find("loginKeyInput")->setProperty("text", "");
    logIn();
    shoot("after-held");
    EXPECT_TRUE(isShown("courseList"));
    EXPECT_FALSE(isShown("unitList"));
}

TEST_F(CourseJourney, ADirectStartOpensItsCourse)
{
    launch.parameters = {{"email", LearnerEmail}, {"password", LearnerPassword}, {"course", "1001"}};
    launchPlayer();
    waitFor("title");
    pass();
    shoot("direct");
    EXPECT_TRUE(isShown("unitList"));
    EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
    EXPECT_EQ(current("unitList"), 0);
}

TEST_F(CourseJourney, AScheduleThatTheTeacherSavesLocksTheLaterUnitsForTheLearnersOfTheGroup)
{
    launchPlayer();
    registerPublicationScreen(PlayerApplicationFacade::getInstance());
    waitFor("login");
    logIn(TeacherEmail, TeacherPassword);
    open(0);
    ASSERT_EQ(shownText("courseCaptionLabel"), "English for Travel");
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
    auto* settings = findOnScreen<SettingsView>();
    ASSERT_TRUE(settings && settings->calendar);
    QStringList marks;
    for (const CalendarItem& item : settings->calendar->dataProvider())
        marks << item.label + " " + item.date.toString("yyyy-MM-dd");
    const QDate today = clock.now().date();
    EXPECT_EQ(marks.mid(0, 2), (QStringList{"U1 " + today.toString("yyyy-MM-dd"),
                                            "U2 " + today.addDays(7).toString("yyyy-MM-dd")}));
    tap(find("saveButton"));
    pass();
    ASSERT_EQ(sent("courseSave"), 1);
    logOut();

    // Mira is in Morning A: this week's unit is open, the next ones are not yet.
    logIn();
    open(0);
    EXPECT_EQ(current("unitList"), 0);
    for (int index = 1; index < units; ++index)
        EXPECT_FALSE(row("unitList", index)->isEnabled()) << "unit " << index;
    EXPECT_TRUE(row("unitList", 0)->isEnabled());
}

} // namespace vindemar::test
