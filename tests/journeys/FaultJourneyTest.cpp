// Each remote operation of the main road misbehaves in each way a service can, one at a time, on the real
// window against the stand-in. Each time the player lives, shows nothing as saved that was not, and once
// the service is back the learner carries on, or has been told why not.

#include "platform/core/ScriptHostPage.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "tests/journeys/Road.h"
#include "tests/support/Footprint.h"
#include "tests/support/QmlWarnings.h"

#include <QRegularExpression>

#include <iostream>

namespace vindemar::test {

namespace {

enum class Kind {
    /// A fault in place of the result.
    Fault,
    /// No answer, ever: the clock goes past every deadline.
    Silence,
    /// Bytes that are no answer.
    Garbage,
    /// The answer comes after the learner has logged out.
    AfterLogout,
    /// The connection drops before the answer.
    LostConnection,
    /// The service goes away while the call waits, and comes back a little later.
    ServiceDown,
};

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Fault:
        return "Fault";
    case Kind::Silence:
        return "Silence";
    case Kind::Garbage:
        return "Garbage";
    case Kind::AfterLogout:
        return "AfterLogout";
    case Kind::LostConnection:
        return "LostConnection";
    case Kind::ServiceDown:
        return "ServiceDown";
    }
    return "";
}

void PrintTo(Kind kind, std::ostream* out)
{
    *out << nameOf(kind);
}

} // namespace

class FaultJourney : public Road {
protected:
    /// Up to the moment before the operation is called, and the tap or wait that calls it.
    struct Step {
        const char* name;
        const char* operation;
        void (FaultJourney::*reach)();
        void (FaultJourney::*make)();
        /// Where the call leads when all goes well.
        const char* landsAt = "title";
        /// Whether the learner can still be logged out while the call waits.
        bool canLogOutMeanwhile = true;
    };

public:
    // The ways to reach a call and to make it.
    void atLaunch() {}
    void launchIt() { launchPlayer(); }
    void atLogin()
    {
        launchPlayer();
        waitForState("login");
    }
    void typeIt() { typeLogin(); }
    void atTitle()
    {
        atLogin();
        logIn();
    }
    void openIt() { tap(row("courseList", 0)); }
    void atCourse()
    {
        atTitle();
        openCourse(0);
    }
    /// In the course, with what the progress tab shows before the call.
    void inCourse()
    {
        atCourse();
        openProgress();
        progressBefore = shownTexts();
        backToCourses();
        ASSERT_TRUE(board());
    }
    void readIt() { openDocument("1105"); }
    void stayAMinute() { passHolding(61s); }
    /// The progress tab loads the menu afresh, with the learner's latest figures.
    void lookAtProgress() { tap(find("progressViewNavigatorTab")); }
    void logOutIt() { tap(find("logoutButton")); }

protected:
    /// Logs out as the inactivity timer would, whatever is on the screen.
    void logOutNow()
    {
        PlayerApplicationFacade::getInstance().sendNotification(CommonNotifications::LOGOUT);
        for (int round = 0; round < 50 && player->currentState() != "login"; ++round)
            passHolding(100ms);
        EXPECT_EQ(player->currentState(), "login") << "the logout waits for nothing else";
    }

    /// The texts of the pop-ups and problems that the learner has been shown, each closed.
    QStringList closePopUps()
    {
        QStringList told;
        for (int round = 0; round < 4 && shown("closeButton"); ++round) {
            ++popUps;
            told << shownError();
            tap(find("closeButton"));
            pass();
        }
        if (shown("startUpProblem"))
            told << shownText("startUpProblem");
        return told;
    }

    /// Nothing on the screen claims that something was saved.
    void expectNothingClaimedSaved()
    {
        static const QRegularExpression saved("\\bsaved\\b", QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : shownTexts()) {
            EXPECT_TRUE(!text.contains(saved) || text.contains("not")) << "shown: " << text.toStdString();
        }
    }

    /// With the service back, the learner reaches a unit and has a document counted.
    void carryOn()
    {
        // A start that failed has said why; the learner starts the player again, as the start-up journeys do.
        if (player->currentState() == "loading")
            return;
        if (player->currentState() == "login") {
            EXPECT_EQ(shownText("passwordInput"), "") << "no password waits in the login screen";
            logIn();
        }
        ASSERT_EQ(player->currentState(), "title");
        if (!board() && shown("myCoursesViewNavigatorTab")) {
            backToCourses();
        }
        if (!board())
            openCourse(0);
        ASSERT_TRUE(board());
        const int scores = sent("writeScore");
        readIt();
        pass();
        EXPECT_EQ(sent("writeScore"), scores + 1);
        EXPECT_EQ(shownError(), "");
    }

    /// How often the open course's menu counts an exercise as done.
    static QString timesDone(const QString& exerciseID)
    {
        const XHTMLPtr& menu = PlayerApplicationFacade::getInstance().proxy<OrvelProxy>().menuXHTML();
        if (!menu)
            return "no menu";
        for (const xml::Node& exercise : menu->xml().descendants("exercise")) {
            if (exercise.attribute("id") == exerciseID)
                return exercise.attribute("done");
        }
        return "no exercise";
    }

    QStringList progressBefore;
    int popUps = 0;
    std::optional<AllowQmlWarnings> allowWarnings;
};

class EachFault : public FaultJourney, public testing::WithParamInterface<std::tuple<int, Kind>> {
public:
    static const Step steps[];
};

const FaultJourney::Step EachFault::steps[] = {
    {"copy", "getCopy", &FaultJourney::atLaunch, &FaultJourney::launchIt, "login", false},
    {"account", "getIPMatch", &FaultJourney::atLaunch, &FaultJourney::launchIt, "login", false},
    {"login", "login", &FaultJourney::atLogin, &FaultJourney::typeIt, "title", false},
    {"session", "startSession", &FaultJourney::atLogin, &FaultJourney::typeIt},
    {"courseList", "xhtmlLoad", &FaultJourney::atLogin, &FaultJourney::typeIt},
    {"menu", "xhtmlLoad", &FaultJourney::atTitle, &FaultJourney::openIt},
    {"score", "writeScore", &FaultJourney::inCourse, &FaultJourney::readIt},
    {"keepAlive", "courseSessionUpdate", &FaultJourney::inCourse, &FaultJourney::stayAMinute},
    {"progress", "xhtmlLoad", &FaultJourney::atCourse, &FaultJourney::lookAtProgress},
    {"logout", "logout", &FaultJourney::atTitle, &FaultJourney::logOutIt, "login", false},
};

TEST_P(EachFault, ThePlayerLivesClaimsNothingAndTheLearnerCarriesOnOrIsTold)
{
    const auto [index, kind] = GetParam();
    const Step& step = steps[index];
    const QString operation = step.operation;

    (this->*step.reach)();
    ASSERT_FALSE(HasFatalFailure());
    const int calls = sent(operation);
    switch (kind) {
    case Kind::Fault:
        service.fail(operation, "1", "The service broke down.");
        break;
    case Kind::Garbage:
        service.garble(operation);
        break;
    case Kind::LostConnection:
        service.hangUp(operation);
        break;
    default:
        service.hold(operation);
    }
    (this->*step.make)();
    // In real time, as a slow build takes longer to get there.
    for (int round = 0; round < 400 && sent(operation) == calls; ++round) {
        QTest::qWait(10);
        ScreenDriver::settle();
        clock.advance(50ms);
    }
    ASSERT_GT(sent(operation), calls) << "the call was made";

    switch (kind) {
    case Kind::Silence:
        passHolding(HttpClient::SilenceLimit + 2s);
        break;
    case Kind::AfterLogout:
        logOutNow();
        service.release();
        break;
    case Kind::ServiceDown:
        // The pictures asked for meanwhile are refused, and the picture element warns of each.
        allowWarnings.emplace();
        stopStandIn();
        passHolding(2s);
        startStandIn();
        break;
    default:
        break;
    }
    pass(2s);
    expectNothingClaimedSaved();
    const QString state = player->currentState();
    const QStringList told = closePopUps();
    if (qEnvironmentVariableIsSet("OUTCOMES"))
        std::cerr << "OUTCOME " << step.name << " " << nameOf(kind) << " " << state.toStdString() << " -> "
                  << player->currentState().toStdString() << " " << told.join(" / ").toStdString() << "\n";

    EXPECT_LE(popUps, 1) << "one failure, one pop-up";
    if (kind != Kind::AfterLogout && player->currentState() != step.landsAt) {
        EXPECT_FALSE(told.isEmpty()) << "the learner was sent back without a word";
    }

    if (kind == Kind::AfterLogout) {
        EXPECT_EQ(player->currentState(), "login") << "a late answer takes nobody back in";
        EXPECT_TRUE(told.isEmpty()) << told.join(" / ").toStdString();
    }
    if (operation == "writeScore" && player->currentState() == "title") {
        const bool isLost =
            told.contains("Sorry, your progress could not be saved. Please check your connection.");
        EXPECT_EQ(timesDone("1105"), isLost ? "" : "1") << "counted as done only when written";
        if (isLost) {
            openProgress();
            EXPECT_EQ(shownTexts(), progressBefore) << "the score that was not written is not counted";
            backToCourses();
        }
    }

    // Only now does the service go on with a call that the player gave up on: it may be written after all.
    service.release();
    service.restore(operation);
    carryOn();
}

/// Each step with each kind of fault, but for a logout while a call waits that leaves no logout to make.
std::vector<std::tuple<int, Kind>> eachCase()
{
    std::vector<std::tuple<int, Kind>> cases;
    for (int index = 0; index < int(std::size(EachFault::steps)); ++index) {
        for (const Kind kind : {Kind::Fault, Kind::Silence, Kind::Garbage, Kind::AfterLogout,
                                Kind::LostConnection, Kind::ServiceDown}) {
            if (kind != Kind::AfterLogout || EachFault::steps[index].canLogOutMeanwhile)
                cases.emplace_back(index, kind);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachOperation, EachFault, testing::ValuesIn(eachCase()),
                         [](const testing::TestParamInfo<std::tuple<int, Kind>>& info) {
                             return std::string(EachFault::steps[std::get<0>(info.param)].name)
                                    + nameOf(std::get<1>(info.param));
                         });

TEST_F(FaultJourney, TheServiceDiesInMidCourseAndComesBack)
{
    inCourse();
    const AllowQmlWarnings picturesAreRefused;
    stopStandIn();
    readIt();
    passHolding(65s);
    expectNothingClaimedSaved();
    startStandIn();
    pass(2s);
    // The probe found the network gone meanwhile, and logged the learner out.
    QStringList told;
    for (const QQuickItem* item : allOf<QQuickItem>(window.contentItem())) {
        if (item->objectName() == "errorView" && item->isVisible())
            told << item->property("errorText").toString();
    }
    EXPECT_THAT(told, testing::UnorderedElementsAre(
                          "Sorry, your progress could not be saved. Please check your connection.",
                          "The connection to your school was lost, so you have been logged out. "
                          "Please log in again once you are back online."));
    closePopUps();
    carryOn();
}

TEST_F(FaultJourney, AScoreThatFailsAfterTheLearnerLeftTheCourseIsStillTold)
{
    inCourse();
    service.hold("writeScore");
    service.fail("writeScore", "1", "The service broke down.");
    const int calls = sent("writeScore");
    readIt();
    ASSERT_TRUE(waitHolding([&] { return sent("writeScore") > calls; })) << "the call was made";

    tap(find("myCoursesViewNavigatorTab"));
    ASSERT_TRUE(waitHolding([&] { return shown("courseList") && !board(); }))
        << "the course is closed while the score is written";
    service.release();
    pass(2s);
    EXPECT_EQ(closePopUps(),
              QStringList{"Sorry, your progress could not be saved. Please check your connection."});
    EXPECT_EQ(player->currentState(), "title");
}

TEST_F(FaultJourney, AHostPageThatHangsIsInterruptedAndTheLearnerIsToldWhy)
{
    ScriptHostPage page(std::chrono::milliseconds(1500));
    page.load(sourcePath("samples/scorm-host.js"));
    page.evaluate("wendle.SCORM.isAvailable = () => { for (;;) {} }");
    const HostPage::Override asCurrent(page);
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    const Footprint footprint;
    launchPlayer();
    ASSERT_TRUE(waitUntil([&] { return !shownError().isEmpty(); }));
    EXPECT_LT(footprint.milliseconds(), 10'000 * Footprint::slack());
    EXPECT_THAT(shownError(), HasText("The host page did not answer within 1.5 seconds."));
    shoot("host-page-hangs");
    EXPECT_THAT(closePopUps(), Not(IsEmpty()));
    EXPECT_FALSE(page.isAvailable());
    EXPECT_EQ(sent("login"), 0);
}

TEST_F(FaultJourney, AHostPageThatTakesMemoryWithoutEndIsStoppedAndTheLearnerIsToldWhy)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    page.evaluate(
        "wendle.SCORM.init = () => { const all = []; for (;;) all.push(new Float64Array(1e5).fill(1)); }");
    const HostPage::Override asCurrent(page);
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    const Footprint footprint;
    launchPlayer();
    ASSERT_TRUE(waitUntil([&] { return !shownError().isEmpty(); }));
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());
    EXPECT_THAT(shownError(), HasText("The host page took more than 128 MB of memory."));
    shoot("host-page-takes-memory");
    EXPECT_THAT(closePopUps(), Not(IsEmpty()));
    EXPECT_FALSE(page.isAvailable());
    EXPECT_EQ(sent("login"), 0);
}

TEST_F(FaultJourney, FiftyMegabytesOfLaunchDataStillOpenTheCourse)
{
    // The sanitizers' bookkeeping counts as the page's own memory.
    ScriptHostPage page(ScriptHostPage::TimeLimit, ScriptHostPage::MemoryLimitMiB * Footprint::slack());
    page.load(sourcePath("samples/scorm-host.js"));
    page.evaluate("lms.launchData = 'course=1001,' + 'x'.repeat(50 * 1000 * 1000)");
    const HostPage::Override asCurrent(page);
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    const Footprint footprint;
    launchPlayer();
    reachState("title");
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());
    EXPECT_EQ(sent("xhtmlLoad"), 2) << "the course's menu and the course list";
    for (const QString& line : log.lines())
        EXPECT_LT(line.size(), 1000) << line.left(100);
    EXPECT_TRUE(shown("courseList") || board()) << "the player goes on";
}

} // namespace vindemar::test
