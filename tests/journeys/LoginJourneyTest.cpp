#include "platform/core/Error.h"
#include "platform/core/ScriptHostPage.h"
#include "platform/messaging/StateMachine.h"
#include "platform/ui/View.h"
#include "services/notifications/CommonNotifications.h"
#include "services/records/OrvelError.h"
#include "tests/journeys/Road.h"
#include "tools/service/StandIn.h"

namespace vindemar::test {

/// The real player in a real window, against the stand-in, driven by taps and keys.
class Journey : public Road {
protected:
    void launchPlayer()
    {
        player.emplace();
        // Connected before onInitialize(), or a state entered during initialisation would be
        // missing from the list. The connection ends with the player it belongs to, so a relaunch
        // does not append each state twice.
        QObject::connect(&*player, &OrvelApplication::currentStateChanged, &*player,
                         [this] { states.append(player->currentState()); });
        player->onInitialize();
        show(*player);
    }

    /// Logs in with that password, and lets the answer come.
    void tryPassword(const QString& password)
    {
        typeLogin(LearnerEmail, password);
        // The network settles before the screen, so that what the answer changes on the screen is
        // covered by the second call. No outcome is expected here: the caller checks which state
        // follows, and a refused password can go the same way as an accepted one.
        Online::settle();
        ScreenDriver::settle();
    }

    // Hands a notification straight to the application's facade, as if a part of the player had
    // raised it, and returns once its effects have settled.
    void send(const Notification& notification)
    {
        PlayerApplicationFacade::getInstance().send(notification);
        Online::settle();
        ScreenDriver::settle();
    }

    /// The probe's page stops answering, and the next probe finds out.
    void loseTheNetwork()
    {
        // Only the probe's page is hung up. The service still answers its operations, so a login
        // sent in the meantime would show in the counts.
        service.hangUpPath(standin::StandIn::ProbePage);
        letTimePass(30s);
    }

    /// The next probe, five seconds on, finds the network again.
    void getTheNetworkBack()
    {
        // Belongs after a failed probe: the next one then comes after 5 seconds, while probes that
        // succeed are 30 seconds apart and a step of 5 would not reach one.
        service.answerPath(standin::StandIn::ProbePage);
        clock.advance(5s);
        pass();
    }

    /// Every state that the application showed, in order.
    QStringList states;
};

// One refused login and two accepted ones in a single run. The list at the end is compared in
// order and in full, so one request too many fails the test: three logins, two sessions and one
// logout, but a single getCopy.
TEST_F(Journey, AWrongPasswordIsRefusedAndTheRightOneReachesTheTitleScreenAgainAfterALogout)
{
    launchPlayer();
    reachState("login");
    EXPECT_EQ(player->versionNumber(), QCoreApplication::applicationVersion());

    tryPassword("not-the-password");
    reachState("login");
    EXPECT_EQ(sent("login"), 1);
    // A refusal empties the password and keeps the login key, so the learner has only the password
    // to type again.
    EXPECT_EQ(find("passwordInput")->property("text").toString(), "");
    EXPECT_EQ(find("loginKeyInput")->property("text").toString(), LearnerEmail);
    // The refusal is explained in a pop-up, and closing it keeps the learner where they were.
    tap(find("closeButton"));
    reachState("login");
    EXPECT_EQ(sent("logout"), 0);

    tryPassword(LearnerPassword);
    reachState("title");
    EXPECT_EQ(sent("login"), 2);
    // Two logins but one session: the refused login did not start any.
    EXPECT_EQ(sent("startSession"), 1);

    send(Notification(CommonNotifications::LOGOUT));
    reachState("login");
    EXPECT_EQ(sent("logout"), 1);
    EXPECT_EQ(find("passwordInput")->property("text").toString(), "");

    tryPassword(LearnerPassword);
    reachState("title");
    // Copy and account are loaded once, at the start; nothing is sent twice.
    // The title screen fetches the course list each time it shows.
    EXPECT_THAT(service.operations(),
                ElementsAre("getCopy", "getIPMatch", "login", "login", "startSession", "xhtmlLoad", "logout",
                            "login", "startSession", "xhtmlLoad"));
}

TEST_F(Journey, LaunchParametersLogInWithoutShowingTheLoginScreenOnceAndLetTheLearnerLeave)
{
    launch.parameters = {{"email", LearnerEmail}, {"password", LearnerPassword}};
    launchPlayer();
    reachState("title");
    // The list holds changes of state, so "title" alone shows that the login state was not entered
    // even for a moment. The initial "loading" is not a change and does not appear.
    EXPECT_EQ(states, QStringList{"title"});
    EXPECT_EQ(sent("login"), 1);

    tap(find("logoutButton"));
    waitForState("login");
    EXPECT_EQ(sent("login"), 1) << "the learner of the launch has left for good";
    EXPECT_TRUE(shown("loginButton"));
    // The email address from the launch parameters is not carried over into the form.
    EXPECT_EQ(shownText("loginKeyInput"), "");
}

TEST_F(Journey, ARefusedDirectLoginSaysWhyAndLeavesTheLoginScreenToTryAgain)
{
    struct Case {
        const char* what;
        LaunchParameters parameters;
        // What is typed on the login screen after the launch was refused. The second row uses
        // another unknown name than the launch did, so the answer belongs to this attempt.
        QString key;
        QString reason;
    };
    const Case cases[] = {
        {"a wrong password",
         {{"email", LearnerEmail}, {"password", "wrong"}},
         LearnerEmail,
         "That password is not right. Please try again."},
        // Anyone may register with this account, though not on a tablet, which has no form for it.
        {"an unknown learner",
         {{"prefix", "Library"}, {"username", "Nobody Known"}, {"password", "x"}},
         "Someone Else",
         "We could not find a learner with those details."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        launch.parameters = row.parameters;
        launchPlayer();
        waitForState("login");
        // Asserted rather than expected, because the next step needs the pop-up's close button.
        ASSERT_EQ(shownError(), row.reason);
        tap(find("closeButton"));
        pass();
        EXPECT_EQ(shownError(), "");

        // On the login screen itself, the same answer.
        typeLogin(row.key, "not-it");
        pass();
        EXPECT_EQ(player->currentState(), "login");
        ASSERT_EQ(shownError(), row.reason);
        tap(find("closeButton"));
        pass();
        EXPECT_TRUE(shown("loginButton"));
        // The same Library account does register an unknown learner who arrives through a host
        // page; a launch with plain parameters, or the form, must not.
        EXPECT_EQ(sent("addUser"), 0);
        quitPlayer();
    }
}

TEST_F(Journey, WhatIsBeingTypedSurvivesTheProbesAndALogoutLeavesTheSchoolAndAnEmptyForm)
{
    // A prefix without a learner names the school only, so the start ends at the login screen.
    launch.parameters = {{"prefix", "Harbour"}};
    launchPlayer();
    waitForState("login");
    const QString school = "Harbour Language School";
    EXPECT_THAT(shownTexts(), Contains(school));
    typeInto(find("loginKeyInput"), LearnerEmail);
    typeInto(find("passwordInput"), "half");

    // Each failed probe logs out, with nobody logged in.
    stopStandIn();
    // The first probe is due after 30 seconds and three more follow at 5-second steps, so four
    // failed probes pass over the half-typed form.
    clock.advance(30s);
    Online::settle();
    for (int probe = 0; probe < 3; ++probe) {
        clock.advance(5s);
        Online::settle();
        ScreenDriver::settle();
    }
    EXPECT_EQ(shownText("loginKeyInput"), LearnerEmail);
    EXPECT_EQ(shownText("passwordInput"), "half");
    EXPECT_TRUE(find("passwordInput")->hasActiveFocus());
    // The service must be back before the clock moves on, or the probe 5 seconds later would fail
    // as well.
    startStandIn();
    clock.advance(5s);
    pass();

    // The field still holds "half", so it is emptied before the whole password is typed. The login
    // key is not typed again: the login succeeds with what survived the probes.
    find("passwordInput")->setProperty("text", "");
    typeInto(find("passwordInput"), LearnerPassword);
    tap(find("loginButton"));
    waitForState("title");
    tap(find("logoutButton"));
    waitForState("login");
    EXPECT_EQ(shownText("loginKeyInput"), "");
    EXPECT_EQ(shownText("passwordInput"), "");
    // The school came with the launch and not from the learner, so it stays while both fields are
    // emptied.
    EXPECT_THAT(shownTexts(), Contains(school));
    EXPECT_TRUE(find("loginKeyInput")->hasActiveFocus()) << "the first empty field";
    shootEachSize("login-after-logout");
}

TEST_F(Journey, WithoutTheAutomaticTimeoutALogoutShowsTheCreditsAndTheWayBackToTheLogin)
{
    // With this setting at "false" a logout leads to the credits; the other tests leave it alone
    // and land on the login screen.
    service.configure("disableAutoTimeout", "false");
    launchPlayer();
    waitForState("login");
    logIn();
    tap(find("logoutButton"));
    waitForState("credits");
    ASSERT_TRUE(shown("creditsView"));
    ASSERT_TRUE(shown("loginButton"));
    // The login form has a button of the same name, so the way back is confirmed further down by
    // the key field, which belongs to the form.
    EXPECT_EQ(shownText("loginButton"), "Log in");
    shootEachSize("credits");

    tap(find("loginButton"));
    waitForState("login");
    EXPECT_TRUE(shown("loginKeyInput"));
    logIn();
    // One login for each logIn(); the button on the credits only changes the screen.
    EXPECT_EQ(sent("login"), 2);
}

TEST_F(Journey, AHostPageGivesTheLearnerAndTheCourseToOpen)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    // Must be in place before the launch. Being declared after the page, it is also destroyed
    // before it.
    const HostPage::Override asCurrent(page);
    // No learner and no password are given here; they come from the host page.
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    launchPlayer();
    reachState("title");
    EXPECT_EQ(states, QStringList{"title"});
    EXPECT_EQ(page.evaluate("lms.isConnected"), "true");
    EXPECT_EQ(sent("xhtmlLoad"), 2) << "the course's menu and the course list";

    send(Notification(CommonNotifications::LOGOUT));
    // A logout ends the session with the learning-management system too, unlike a lost network,
    // which leaves it open.
    EXPECT_EQ(page.evaluate("lms.isConnected"), "false");
}

// The first login is refused, addUser registers the learner with the details from the host page,
// and the second login lets them in. The refusal in between must not reach the screen, which is
// why no error may be shown.
TEST_F(Journey, AnLmsLearnerThatASelfRegisteringAccountDoesNotKnowIsRegisteredAndLetIn)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    const HostPage::Override asCurrent(page);
    launch.parameters = {{"prefix", "Library"}, {"scorm", "true"}};

    launchPlayer();
    reachState("title");
    EXPECT_EQ(states, QStringList{"title"});
    EXPECT_EQ(shownError(), "");
    EXPECT_THAT(service.operations(), ElementsAre("getCopy", "getAccountSettings", "login", "addUser",
                                                  "login", "startSession", "xhtmlLoad", "xhtmlLoad"));
    const amf::Value added = service.argumentsOf("addUser").at(0);
    EXPECT_EQ(added["name"].toText(), "Jun Hayashi");
    EXPECT_EQ(added["studentID"].toText(), "N-2041");

    // The next launch finds them.
    quitPlayer();
    states.clear();
    launchPlayer();
    reachState("title");
    // The count runs on over both launches, so a total of 1 means that the second launch
    // registered nobody.
    EXPECT_EQ(sent("addUser"), 1);
}

TEST_F(Journey, ALostNetworkSaysWhyAndADirectLoginComesBackWithItButALearnerWhoLeftDoesNot)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    struct Case {
        const char* what;
        LaunchParameters parameters;
        bool isHostPage = false;
    };
    const Case cases[] = {
        {"a launch from a learning-management system", {{"prefix", "Campus"}, {"scorm", "true"}}, true},
        {"launch parameters", {{"email", LearnerEmail}, {"password", LearnerPassword}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Made anew for each row and left empty for the plain launch, so the host page is current
        // only in the row that needs it.
        std::optional<HostPage::Override> asCurrent;
        if (row.isHostPage)
            asCurrent.emplace(page);
        launch.parameters = row.parameters;
        launchPlayer();
        reachState("title");
        // The service's counts run on from row to row, so each row compares with its own baseline.
        // With one login per launch and one for the return, the first row starts from 1 and the
        // second from 3.
        const int logins = sent("login");

        loseTheNetwork();
        waitForState("login");
        // A launch that brought its own login can repeat it, so the text promises to log in again;
        // a learner who typed theirs is asked to do so instead.
        EXPECT_EQ(shownError(),
                  "The connection to your school was lost, so you have been logged out. You will "
                  "be logged in again as soon as it is back.");
        // The session with the learning-management system goes on.
        EXPECT_EQ(page.evaluate("lms.isConnected"), row.isHostPage ? "true" : "false");
        shootEachSize("network-lost");

        getTheNetworkBack();
        waitForState("title");
        EXPECT_EQ(sent("login"), logins + 1);
        EXPECT_EQ(shownError(), "") << "what the pop-up said is over";

        // Once they have logged out themselves, nobody comes back.
        tap(find("logoutButton"));
        waitForState("login");
        EXPECT_EQ(page.evaluate("lms.isConnected"), "false");
        // The same loss and return as before, now with nobody logged in: no message appears, and
        // the login count stays where the first return left it.
        loseTheNetwork();
        getTheNetworkBack();
        EXPECT_EQ(player->currentState(), "login");
        EXPECT_EQ(sent("login"), logins + 1);
        EXPECT_EQ(shownError(), "") << "nobody was logged out";
        quitPlayer();
    }
}

// The counterpart of the direct login: nothing is kept to log in with, so the return of the
// network leaves the login screen as it is and the count at 1.
TEST_F(Journey, ALearnerWhoTypedTheirLoginIsToldWhyTheNetworkLogsThemOutAndTypesItAgain)
{
    launchPlayer();
    reachState("login");
    logIn();
    loseTheNetwork();
    waitForState("login");
    EXPECT_EQ(shownError(),
              "The connection to your school was lost, so you have been logged out. Please log in "
              "again once you are back online.");
    tap(find("closeButton"));
    // The probes that fail after it log out nobody, and say nothing.
    letTimePass(30s);
    EXPECT_EQ(shownError(), "");
    getTheNetworkBack();
    EXPECT_EQ(player->currentState(), "login");
    EXPECT_EQ(sent("login"), 1);
    logIn();
}

TEST_F(Journey, OnlyTheLogoutThatTheLearnerAsksForForgetsTheRememberedLogin)
{
    // Set before the launch, since the player is to start with it.
    service.configure("rememberLogin", "true");
    launchPlayer();
    reachState("login");
    tryPassword(LearnerPassword);
    reachState("title");
    quitPlayer();

    // A start while the probe fails.
    service.hangUpPath(standin::StandIn::ProbePage);
    launchPlayer();
    reachState("title");
    // The start reached the title although the probe's page was hung up, and the stored login is
    // still there.
    EXPECT_FALSE(encryptedStore.secrets.isEmpty());
    // The page is hung up already; what counts here is the time that passes, in which a probe
    // fails and logs the learner out.
    loseTheNetwork();
    waitForState("login");
    EXPECT_FALSE(encryptedStore.secrets.isEmpty());
    tap(find("closeButton"));
    quitPlayer();

    service.answerPath(standin::StandIn::ProbePage);
    states.clear();
    launchPlayer();
    reachState("title");
    // The login kept through the forced logout is enough to pass the login screen by. Only the
    // logout button, tapped next, empties the store.
    EXPECT_EQ(states, QStringList{"title"});
    tap(find("logoutButton"));
    waitForState("login");
    EXPECT_TRUE(encryptedStore.secrets.isEmpty());
}

TEST_F(Journey, ACourseThatTheLaunchNamesOpensForTheFirstLearnerOnly)
{
    // The course is named but the learner is not, so it has to wait until somebody has logged in.
    launch.parameters = {{"prefix", "Harbour"}, {"course", "1001"}};
    launchPlayer();
    waitForState("login");
    typeLogin();
    waitForState("title");
    ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; })) << "the course opens";
    tap(find("logoutButton"));
    waitForState("login");

    // Taken after the first learner has left, so that only the second learner's requests are
    // counted.
    const int loads = sent("xhtmlLoad");
    // A different learner of the same launch: they get the course list and no open course.
    logIn("tomas@harbour.example", "compass-17");
    pass();
    EXPECT_FALSE(board());
    EXPECT_TRUE(row("courseList", 0));
    EXPECT_EQ(sent("xhtmlLoad"), loads + 1) << "the course list alone";
}

TEST_F(Journey, ARememberedLoginNeedsNoPasswordAfterARestart)
{
    service.configure("rememberLogin", "true");
    launchPlayer();
    reachState("login");
    tryPassword(LearnerPassword);
    reachState("title");
    ASSERT_FALSE(encryptedStore.secrets.isEmpty());

    quitPlayer();
    states.clear();
    launchPlayer();
    reachState("title");
    EXPECT_EQ(states, QStringList{"title"});
    // The restart does send a login of its own, made from the stored secret; the learner just does
    // not type it.
    EXPECT_EQ(sent("login"), 2);
}

TEST_F(Journey, EachStartUpFailureStopsTheSpinnerAndSaysWhy)
{
    // Both live outside the rows because a row's function fills them and they must last through
    // the launch that follows. They are emptied at the end of each round.
    std::optional<ScriptHostPage> page;
    std::optional<HostPage::Override> asCurrent;
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"no configuration", [this] { launch.base = launch.base.resolved(QUrl("nowhere/")); }},
        {"no copy", [this] { service.fail("getCopy", "1"); }},
        {"no account",
         [this] {
             // With a prefix, start-up asks for getAccountSettings; without one it asks for
             // getIPMatch, and the empty answer below would not be met.
             launch.parameters["prefix"] = "Harbour";
             service.answer("getAccountSettings", amf::Value());
         }},
        // Raised while start-up enters a step, before the notice that it did.
        {"no host page for a launch from a learning-management system",
         [this] {
             launch.parameters.insert({{"prefix", "Campus"}, {"scorm", "true"}});
         }},
        {"a host page that cannot open its session",
         [this, &page, &asCurrent] {
             page.emplace();
             page->load(sourcePath("samples/scorm-host.js"));
             // Replaces the page's own function, so that the page is present but refuses to open a
             // session.
             page->evaluate("wendle.SCORM.init = () => false");
             asCurrent.emplace(*page);
             launch.parameters.insert({{"prefix", "Campus"}, {"scorm", "true"}});
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        row.fail();
        launchPlayer();
        // A fixed number of rounds, because there is no change to wait for: a stopped start stays
        // in "loading".
        for (int round = 0; round < 10; ++round)
            tick();
        EXPECT_EQ(player->currentState(), "loading");
        const QQuickItem* problem = find("startUpProblem");
        EXPECT_TRUE(problem->isVisible());
        // The wording differs from row to row, so only the presence of a real sentence is checked.
        EXPECT_GT(problem->property("text").toString().size(), 10);
        // findChild() also finds an item that is hidden, and gives null if there is none, hence
        // the assertion before its use.
        const auto* spinner = player->findChild<QQuickItem*>("startUpSpinner");
        ASSERT_TRUE(spinner);
        EXPECT_FALSE(spinner->isVisible());

        quitPlayer();
        // Undoes what any of the rows may have changed, so that the next one fails for its own
        // reason alone.
        service.restore("getCopy");
        service.restore("getAccountSettings");
        launch.parameters.clear();
        launch.base = standIn->base();
        // The override goes before the page it was made from.
        asCurrent.reset();
        page.reset();
    }
}

TEST_F(Journey, AStartUpThatStoppedGoesOnFromTheStepThatFailedWhenTheLearnerTriesAgain)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        // Takes back what fail() did, but leaves the player stopped: the retry button has to do
        // the rest.
        std::function<void()> mend;
        /// What trying again asks for first.
        const char* firstCall;
    };
    const Case cases[] = {
        {"the configuration file is missing",
         [this] { launch.base = launch.base.resolved(QUrl("nowhere/")); },
         [this] { launch.base = standIn->base(); }, "getCopy"},
        {"the copy fails", [this] { service.fail("getCopy", "500", "Internal error"); },
         [this] { service.restore("getCopy"); }, "getCopy"},
        {"the copy is garbage", [this] { service.garble("getCopy"); }, [this] { service.restore("getCopy"); },
         "getCopy"},
        {"the connection drops", [this] { service.hangUp("getCopy"); },
         [this] { service.restore("getCopy"); }, "getCopy"},
        {"the account is not found",
         [this] {
             launch.parameters["prefix"] = "Harbour";
             service.answer("getAccountSettings", amf::Value());
         },
         [this] { service.restore("getAccountSettings"); }, "getAccountSettings"},
    };
    for (const Device::Tablet tablet : {Device::Tablet::Android, Device::Tablet::iPad}) {
        // Set before the launch, so that the player starts on that tablet.
        device = Device::presentedAs(tablet);
        for (const Case& row : cases) {
            SCOPED_TRACE(row.what);
            row.fail();
            launchPlayer();
            ASSERT_TRUE(waitUntil([&] { return shown("startUpRetryButton"); }));
            EXPECT_EQ(shownText("startUpRetryButton"), "Try again");
            // Not every failure has to bring a pop-up; where there is one, it is closed before the
            // retry button is tapped.
            if (shown("closeButton"))
                tap(find("closeButton"));

            // Still stopped long after the service is back, until the learner asks.
            row.mend();
            // Longer than the 30 seconds between probes, so a probe that succeeds must not set the
            // start going again either.
            clock.advance(40s);
            pass();
            EXPECT_EQ(player->currentState(), "loading");
            EXPECT_TRUE(shown("startUpRetryButton"));
            shootEachSize("start-up-stopped");
            // Marks where the retry begins: with 3 operations recorded so far, mid(3) gives just
            // those that the tap caused.
            const qsizetype before = service.operations().size();
            tap(find("startUpRetryButton"));
            waitForState("login");
            EXPECT_FALSE(shown("startUpProblem"));
            const QStringList after = service.operations().mid(before);
            // value(0) gives an empty string when nothing was sent, so that case fails the
            // comparison instead of reading past the end. In the account row, the first call shows
            // that the start did not go back to the copy.
            EXPECT_EQ(after.value(0), row.firstCall);
            EXPECT_LE(after.count("getCopy"), 1);
            logIn();
            quitPlayer();
            // The account row sets a prefix, which would otherwise carry over to the rows of the
            // next tablet.
            launch.parameters.clear();
        }
    }
}

TEST_F(Journey, ClosingAFatalErrorLogsOutAndClosingAnotherDoesNot)
{
    launchPlayer();
    reachState("login");
    tryPassword(LearnerPassword);
    reachState("title");

    // Both errors carry the same number. The last argument is false here and true below, and it
    // decides whether closing the pop-up logs out.
    send(Notification(CommonNotifications::ORVEL_ERROR,
                      std::make_shared<OrvelError>(1, "The course could not be opened.", false)));
    tap(find("closeButton"));
    reachState("title");
    EXPECT_EQ(sent("logout"), 0);

    send(Notification(CommonNotifications::ORVEL_ERROR,
                      std::make_shared<OrvelError>(1, "The session has ended.", true)));
    tap(find("closeButton"));
    reachState("login");
    EXPECT_EQ(sent("logout"), 1);
}

TEST_F(Journey, SixHoursAfterTheStartTheLearnerIsBackAtTheLoginScreen)
{
    launchPlayer();
    reachState("login");
    tryPassword(LearnerPassword);
    reachState("title");

    // Time passes as it does: each probe is answered before the next is due.
    for (auto passed = 0s; passed < 6h; passed += 30s) {
        // Runs 720 times, six hours in steps of 30 seconds. The network settles within the loop,
        // since one single jump would leave no room for the answers in between.
        clock.advance(30s);
        Online::settle();
    }
    reachState("login");
    // Exactly one logout, and so none on the way from a probe that failed.
    EXPECT_EQ(sent("logout"), 1);
    EXPECT_TRUE(find("loginButton")->isVisible());
}

TEST_F(Journey, AQuickSidewaysStrokeIsASwipeAndTheControlsBelowStillGetIt)
{
    launchPlayer();
    reachState("login");
    // Records each swipe as two entries, the direction and the offset, so the size of the list is
    // twice the number of swipes.
    struct Swipes : Mediator {
        Swipes()
            : Mediator("Swipes")
        {
            listen(CommonNotifications::GESTURE_SWIPE_LEFT,
                   [this](double offset) { seen << "left" << offset; });
            listen(CommonNotifications::GESTURE_SWIPE_RIGHT,
                   [this](double offset) { seen << "right" << offset; });
        }
        QVariantList seen;
    };
    auto& swipes = PlayerApplicationFacade::getInstance().registerMediator<Swipes>();

    QPointingDevice* finger = QTest::createTouchDevice();
    // The test's clock moves while the finger is down, which gives the stroke its duration without
    // waiting. Each touchEvent() sequence is sent at the end of its statement, so press, moves and
    // release arrive at separate times.
    const auto touchStroke = [&](QPoint from, QPoint to, std::chrono::milliseconds lasting) {
        QTest::touchEvent(&window, finger).press(0, from);
        clock.advance(lasting / 2);
        QTest::touchEvent(&window, finger).move(0, (from + to) / 2);
        clock.advance(lasting / 2);
        QTest::touchEvent(&window, finger).move(0, to);
        QTest::touchEvent(&window, finger).release(0, to);
    };
    const auto mouseStroke = [&](QPoint from, QPoint to, std::chrono::milliseconds lasting) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, (from + to) / 2);
        clock.advance(lasting);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    };
    const QPoint middle(512, 384);

    touchStroke(middle, middle + QPoint(-200, 20), 200ms);
    mouseStroke(middle, middle + QPoint(150, -30), 300ms);
    // Strokes of 200 and 150 pixels give -1 and 1: the offset tells the direction, not the
    // distance.
    EXPECT_EQ(swipes.seen, (QVariantList{"left", -1.0, "right", 1.0}));

    // Too slow, too short, or more up than across: no swipe.
    touchStroke(middle, middle + QPoint(-200, 0), 2s);
    // Each of the three strokes breaks one rule: the first goes 200 pixels but takes 2 seconds,
    // this one is quick but only 30 pixels long, and the next goes 80 across against 200 down.
    mouseStroke(middle, middle + QPoint(30, 0), 100ms);
    touchStroke(middle, middle + QPoint(80, 200), 100ms);
    EXPECT_EQ(swipes.seen.size(), 4);

    // A stroke that starts on a field still reaches it.
    QQuickItem* password = find("passwordInput");
    const QPoint onField = password->mapToScene(password->boundingRect().center()).toPoint();
    mouseStroke(onField, onField + QPoint(200, 0), 100ms);
    EXPECT_TRUE(password->hasActiveFocus());
    // The stroke gave the field its focus and was reported as a swipe as well: the third swipe
    // makes six entries.
    EXPECT_EQ(swipes.seen.size(), 6);
}

TEST_F(Journey, AnotherPlatformStopsTheStartAndNoViewIsMediated)
{
    device.runtimeVersion = "WIN 10,0,0,0";
    // Built step by step instead of with launchPlayer(), where the exception would leave before
    // the window is shown.
    player.emplace();
    try {
        player->onInitialize();
        // Reached only if nothing was thrown; without it, a start that goes on would pass
        // unnoticed.
        ADD_FAILURE() << "The start went on";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Unsupported platform - WIN 10,0,0,0");
    }
    show(*player);
    // A view that comes and goes is only reported.
    View view;
    view.setParentItem(&*player);
    // Lets the arrival be handled before the view leaves again.
    ScreenDriver::settle();
    view.setParentItem(nullptr);
    EXPECT_EQ(player->currentState(), "loading");
    // One line for the view's coming and one for its going.
    EXPECT_EQ(log.lines().filter("facade is not defined").size(), 2);
    EXPECT_EQ(service.operations().size(), 0);
}

} // namespace vindemar::test
