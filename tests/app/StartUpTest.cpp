#include "app/ApplicationMediators.h"
#include "app/Facades.h"
#include "app/StartupFailureView.h"
#include "platform/core/ScriptHostPage.h"
#include "platform/core/TypeName.h"
#include "services/documents/Href.h"
#include "services/notifications/JXStates.h"
#include "tests/services/Services.h"

namespace vindemar::test {

using namespace JXStates;

namespace {

/// An application with the player's screens, which notes what its loading screen is told.
class TestApplication : public OrvelApplication, public StartupFailureView {
public:
    TestApplication()
    {
        for (const char* state : {"loading", "login", "title", "credits"})
            addState(state);
        // The loading screen is up before there is anything to load.
        setCurrentState("loading");
    }

    // A list rather than the latest reason, so that a test can tell a single report from a
    // repeated one.
    void showStartupFailure(const QString& reason, const QString&) override { failures.append(reason); }

    QStringList failures;
};

/// The player's facade, keeping what is sent through it. A state change is noted as "> state".
class RecordingPlayerFacade : public PlayerApplicationFacade {
public:
    void send(const Notification& notification) override
    {
        // Noted before it is passed on, because handling a notification can send others at once.
        // Noting it afterwards would put those ahead of the one that caused them.
        sent.push_back(notification);
        // All state changes share one notification name, so the state is taken from the body.
        if (notification.name() == StateMachine::CHANGED.text)
            names.append("> " + notification.body(StateMachine::CHANGED).name);
        else
            names.append(notification.name());
        PlayerApplicationFacade::send(notification);
    }

    // `takeSent` empties only `names`. This list grows for as long as the facade lives, so
    // `menuLoads` looks back over the whole run.
    std::vector<Notification> sent;
    QStringList names;
};

} // namespace

/// The whole start-up against the stand-in, with an application that has no window.
class Player : public Online {
protected:
    // Tests add to these parameters or replace them before calling `start`; the configuration file
    // has to be among them for the start-up to succeed.
    Player() { launch.parameters = {{"configFile", "android-config.xml"}}; }

    // Returns with only the immediate part of the start-up done. What depends on the service's
    // answers needs `reach` or `settle`.
    void start()
    {
        facade.emplace();
        facade->sendNotification(STARTUP, &application);
    }

    /// Lets answers and short waits pass until the machine is in that state.
    bool reach(const QString& state)
    {
        // Gives up after 50 rounds of 100 ms, so one call moves the clock by 5 seconds at most. If
        // the machine is already in the state, no time passes at all.
        for (int round = 0; round < 50 && machineState() != state; ++round) {
            settle();
            QCoreApplication::processEvents();
            clock.advance(100ms);
        }
        return machineState() == state;
    }

    QString machineState() const
    {
        // Without a registered state machine the cast gives null and the name is empty, so `reach`
        // keeps waiting instead of crashing.
        const auto* machine = dynamic_cast<StateMachine*>(facade->retrieveMediator(StateMachine::NAME));
        return machine ? machine->currentState() : QString();
    }

    // Only sends the request; the caller waits for the state it expects. Call it once the login
    // state is reached.
    void logIn(const QString& password = LearnerPassword)
    {
        facade->sendNotification(LOGIN, LoginEvent(LoginEvent::LOGIN,
                                                   UserDetails{.email = LearnerEmail, .password = password},
                                                   Config::LOGIN_BY_EMAIL));
    }

    /// The names sent from the first of this one on, and forgets them.
    QStringList takeSent() { return std::exchange(facade->names, {}); }

    QStringList menuLoads() const
    {
        QStringList files;
        for (const Notification& notification : facade->sent) {
            if (notification.name() == MENU_XHTML_LOAD.text)
                files.append(notification.body(MENU_XHTML_LOAD).filename);
        }
        return files;
    }

    // Declared before the facade, which is handed its address, so that it is destroyed after the
    // facade.
    TestApplication application;
    std::optional<RecordingPlayerFacade> facade;
};

TEST_F(Player, StartsInOrderAndRegistersTheServicesAndTheApplicationMediator)
{
    start();
    // Nothing has been allowed to settle yet, so these are just the notifications sent during the
    // call itself.
    EXPECT_THAT(takeSent(), ElementsAre("jx/startup", "jx/activity_timer_reset", "config_load"));
    for (const char* name : {"OrvelProxy", "ConfigProxy", "XHTMLProxy", "LoginProxy", "ProgressProxy",
                             "CopyProxy", "HostlinkProxy", "DataProxy", "SCORMProxy"})
        EXPECT_TRUE(facade->retrieveProxy(name)) << name;
    EXPECT_TRUE(facade->hasMediator(PlayerApplicationMediator::NAME));

    ASSERT_TRUE(reach(STATE_LOGIN));
    // Only the first four are compared, which pins the order from the network check to the first
    // state change and leaves the rest of the way to the login open.
    EXPECT_THAT(takeSent().mid(0, 4), ElementsAre("jx/network_check_availability", "config_loaded",
                                                  "copy_load", "> state_load_copy"));
    EXPECT_EQ(application.currentState(), "login");
}

TEST_F(Player, EachKindOfReferenceGetsItsOwnTransforms)
{
    start();
    ASSERT_TRUE(reach(STATE_LOGIN));
    const auto transformsOf = [this](const char* type, const char* file) {
        const auto href = std::make_shared<Href>(type, file, QString(), true);
        // The transforms are read straight after this call, without waiting for the file, so they
        // have to be attached while the load is being requested.
        facade->proxy<XHTMLProxy>().loadXHTML(href);
        QStringList names;
        for (const XmlTransformPtr& transform : href->transforms) {
            // `typeid` needs the object itself to give its actual class; applied to the pointer it
            // would name the pointer's type.
            const XmlTransform& each = *transform;
            const QString name = qualifiedTypeName(typeid(each));
            // Keeps what follows the last dot. Without a dot the search gives -1, and the whole
            // name is kept from position 0.
            names.append(name.mid(name.lastIndexOf('.') + 1));
        }
        return names;
    };

    EXPECT_THAT(transformsOf(Href::MENU_XHTML, "menu.xml"),
                ElementsAre("ProgressExerciseScoresTransform", "ProgressSummaryTransform",
                            "HiddenContentTransform", "DirectStartDisableTransform",
                            "PublicationUnitTransform"));
    EXPECT_THAT(transformsOf(Href::XHTML, "courses.xml"),
                ElementsAre("CourseAttributeCopyTransform", "PublicationCourseTransform"));
    // The file name has to match as a whole: ending in "courses.xml" is not enough.
    EXPECT_THAT(transformsOf(Href::XHTML, "my-courses.xml"), IsEmpty());
}

TEST_F(Player, LeadsToTheTitleAndAfterALogoutToTheLoginOrTheCredits)
{
    for (const auto& [disableAutoTimeout, afterLogout, screen] :
         {std::tuple{"true", STATE_LOGIN, "login"}, std::tuple{"false", STATE_CREDITS, "credits"}}) {
        // Has to come before `start`, which loads the configuration. The setting decides where a
        // logout leads: "true" to the login, "false" to the credits.
        service.configure("disableAutoTimeout", disableAutoTimeout);
        facade.reset();
        start();
        ASSERT_TRUE(reach(STATE_LOGIN));
        EXPECT_EQ(application.currentState(), "login");
        // Taken once the copy has been loaded, so the comparison after the logout shows that it is
        // not fetched a second time.
        const int copies = service.operations().count("getCopy");

        // An action that belongs to another state changes nothing.
        facade->sendNotification(COPY_LOADED);
        EXPECT_EQ(machineState(), STATE_LOGIN);

        logIn();
        ASSERT_TRUE(reach(STATE_TITLE));
        EXPECT_EQ(application.currentState(), "title");
        facade->sendNotification(SESSION_STARTED);
        // The loss of the network leads to a logout, but not within this call: the machine is
        // still at the title until the answers have settled.
        facade->sendNotification(NETWORK_UNAVAILABLE);
        EXPECT_EQ(machineState(), STATE_TITLE);

        settle();
        ASSERT_TRUE(reach(afterLogout)) << disableAutoTimeout;
        EXPECT_EQ(application.currentState(), screen);
        EXPECT_EQ(service.operations().count("getCopy"), copies);

        // The credits lead on to the login of the next learner.
        facade->sendNotification(LOGIN_AGAIN);
        EXPECT_EQ(machineState(), STATE_LOGIN);
        EXPECT_EQ(application.currentState(), "login");
    }
}

TEST_F(Player, ALogoutAfterAFailedSessionStartLeadsBackToTheLogin)
{
    service.fail("startSession", "100");
    start();
    ASSERT_TRUE(reach(STATE_LOGIN));
    logIn();
    // The machine enters this state while the request is under way. The refusal arrives in the
    // `settle` that follows, and the state is not left until `EXIT`.
    ASSERT_TRUE(reach(STATE_START_SESSION));
    settle();
    EXPECT_THAT(facade->names, Contains("orvel_error"));

    // As when the learner closes the pop-up of the fatal error.
    facade->sendNotification(EXIT);
    ASSERT_TRUE(reach(STATE_LOGIN));
    EXPECT_EQ(application.currentState(), "login");

    // A second login with the service working again shows that the failed one left nothing behind
    // that blocks it.
    service.restore("startSession");
    logIn();
    EXPECT_TRUE(reach(STATE_TITLE));
}

TEST_F(Player, ADirectLoginNeverShowsTheLoginScreen)
{
    launch.parameters.insert({{"email", LearnerEmail}, {"password", LearnerPassword}});
    start();
    ASSERT_TRUE(reach(STATE_TITLE));
    // The login is requested once, from the launch parameters, without any call to `logIn`.
    EXPECT_EQ(facade->names.count("login"), 1);
    EXPECT_EQ(application.currentState(), "title");
    EXPECT_THAT(application.failures, IsEmpty());
}

TEST_F(Player, ADirectLoginIsTriedOnceSoALogoutLeadsToTheLoginScreen)
{
    launch.parameters.insert({{"email", LearnerEmail}, {"password", LearnerPassword}});
    start();
    ASSERT_TRUE(reach(STATE_TITLE));
    facade->sendNotification(LOGOUT);
    ASSERT_TRUE(reach(STATE_LOGIN));
    settle();
    // Still 1 after the logout: the email and password remain in the launch parameters but are not
    // used again.
    EXPECT_EQ(facade->names.count("login"), 1) << "the launch's learner has left";
    EXPECT_EQ(application.currentState(), "login");
}

TEST_F(Player, EachStartUpFailureEndsInAReason)
{
    // Both outlive the function that fills them, because the host page has to stay current during
    // the run. The override refers to the page, so it is declared after it and released before it.
    std::optional<ScriptHostPage> page;
    std::optional<HostPage::Override> asCurrent;
    struct Case {
        const char* what;
        std::function<void()> fail;
        /// Where the learner is left: the loading screen with its reason, or the login screen with the
        /// reason in an error pop-up.
        const char* screen = "loading";
        // Empty when the start-up itself fails and the loading screen gets the reason. Otherwise
        // this is the exact text expected with the one refused login.
        QString refusal = {};
    };
    const Case cases[] = {
        {"no configuration", [this] { launch.parameters["configFile"] = "none.xml"; }},
        {"no copy", [this] { service.fail("getCopy", "1"); }},
        {"no account",
         [this] {
             launch.parameters["prefix"] = "Harbour";
             service.answer("getAccountSettings", amf::Value());
         }},
        // Raised while a state is entered, before the notice of that state.
        {"no host page",
         [this] {
             launch.parameters.insert({{"prefix", "Campus"}, {"scorm", "true"}});
         }},
        {"a host page that cannot open its session",
         [this, &page, &asCurrent] {
             page.emplace();
             page->load(sourcePath("samples/scorm-host.js"));
             // The page loads and can be called, but its `init` reports failure. That separates
             // this case from the one before, where there is no page at all.
             page->evaluate("wendle.SCORM.init = () => false");
             asCurrent.emplace(*page);
             launch.parameters.insert({{"prefix", "Campus"}, {"scorm", "true"}});
         }},
        {"a refused direct login",
         [this] {
             launch.parameters.insert({{"email", LearnerEmail}, {"password", "wrong"}});
         },
         "login", "That password is not right. Please try again."},
        // Anyone may register with this account, though not on a tablet.
        {"an unknown learner logging in directly",
         [this] {
             launch.parameters.insert(
                 {{"prefix", "Library"}, {"username", "Nobody Known"}, {"password", "x"}});
         },
         "login", "We could not find a learner with those details."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // The fault has to be in place before `start`. The application is shared by all rows, so
        // its earlier reasons and its screen are reset as well, or a row could pass on what the
        // previous one left.
        row.fail();
        facade.reset();
        application.failures.clear();
        application.setCurrentState("loading");
        start();
        // A fixed number of rounds, half a second in all, because the failures do not share a
        // state that `reach` could wait for.
        for (int round = 0; round < 5; ++round) {
            settle();
            clock.advance(100ms);
        }
        EXPECT_EQ(application.currentState(), row.screen);
        if (row.refusal.isEmpty()) {
            // Exactly one report: a failure that was announced twice would be caught here.
            ASSERT_EQ(application.failures.size(), 1);
            EXPECT_FALSE(application.failures[0].isEmpty());
        } else {
            EXPECT_THAT(application.failures, IsEmpty());
            QStringList refusals;
            for (const Notification& notification : facade->sent) {
                if (notification.name() == INVALID_LOGIN.text)
                    refusals << notification.body(INVALID_LOGIN)->errorContext();
            }
            EXPECT_EQ(refusals, QStringList{row.refusal});
            EXPECT_EQ(facade->names.count("login"), 1);
        }
        // Undoes what any of the rows may have changed, whichever one has just run. Assigning the
        // parameters afresh also drops the keys that a row added.
        service.restore("getCopy");
        service.restore("getAccountSettings");
        launch.parameters = {{"configFile", "android-config.xml"}};
        asCurrent.reset();
        page.reset();
    }
}

TEST_F(Player, TheCourseOfADirectStartOpensUnlessItIsAPath)
{
    // Only a plain name is opened. An empty course asks for nothing and is not logged as refused,
    // while the three with dots or a backslash are, which gives the count at the end.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}}, {"1001", {"1001/menu.xml"}}, {"..", {}}, {"../1001", {}}, {"harbour\\1001", {}},
    };
    for (const auto& [course, loads] : cases) {
        launch.parameters = {{"configFile", "android-config.xml"}, {"course", course}};
        facade.reset();
        start();
        // The facade still notes the request, but nothing carries it out, so no menu has to exist
        // for "1001". This follows `start` because each start makes a new facade.
        facade->removeCommand(MENU_XHTML_LOAD);
        ASSERT_TRUE(reach(STATE_LOGIN));
        logIn();
        ASSERT_TRUE(reach(STATE_TITLE));
        QCoreApplication::processEvents();
        EXPECT_EQ(menuLoads(), loads) << course;
    }
    EXPECT_EQ(log.count("is refused"), 3);
}

TEST_F(Player, TheProbeRunsFasterWhileTheNetworkIsDownAndEachFailureLogsOut)
{
    start();
    ASSERT_TRUE(reach(STATE_LOGIN));
    logIn();
    ASSERT_TRUE(reach(STATE_TITLE));
    const auto* mediator =
        dynamic_cast<PlayerApplicationMediator*>(facade->retrieveMediator(PlayerApplicationMediator::NAME));
    const Timer* probe = mediator->networkCheckAvailabilityTimer();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->delay(), 30s);

    stopStandIn();
    // Each wait is one full interval, the normal one and then the shortened one, so exactly one
    // probe falls into each.
    for (const auto wait : {30s, 5s}) {
        takeSent();
        // The names were emptied just before, so the counts below belong to this wait alone.
        clock.advance(wait);
        settle();
        const QStringList sent = takeSent();
        EXPECT_EQ(sent.count("jx/network_check_availability"), 1);
        EXPECT_THAT(sent, Contains("jx/network_unavailable"));
        EXPECT_THAT(sent, Contains("jx/orvel_reset"));
        EXPECT_EQ(probe->delay(), 5s);
    }
    EXPECT_FALSE(facade->proxy<OrvelProxy>().menuXHTML());

    startStandIn();
    // The first probe that succeeds restores the long interval, so a single short wait is enough.
    clock.advance(5s);
    settle();
    EXPECT_THAT(takeSent(), Contains("jx/network_available"));
    EXPECT_EQ(probe->delay(), 30s);
}

TEST_F(Player, LogsOutOnceSixHoursAfterStartWhateverHappensMeanwhile)
{
    // An interval of 0 means no probe timer, as checked below, so a logout seen here cannot come
    // from the network check.
    service.configure("checkNetworkAvailabilityInterval", "0");
    // Read before `start`, since the six hours are measured from there and `reach` moves the clock
    // too.
    const qint64 started = clock.millisecondsSinceEpoch();
    start();
    ASSERT_TRUE(reach(STATE_LOGIN));
    logIn();
    ASSERT_TRUE(reach(STATE_TITLE));
    EXPECT_FALSE(
        dynamic_cast<PlayerApplicationMediator*>(facade->retrieveMediator(PlayerApplicationMediator::NAME))
            ->networkCheckAvailabilityTimer());

    clock.advance(1h);
    // An exercise that starts no longer reaches the timer.
    facade->sendNotification(ACTIVITY_TIMER_RESET);
    takeSent();
    // Six hours are 21,600,000 ms. This stops 1 ms short of them, whatever time has already
    // passed: at exactly one hour after the start it would advance 17,999,999 ms. Had the reset
    // above restarted the timer, the logout would come an hour later and the next check would
    // fail.
    clock.advance(std::chrono::milliseconds(started + 21'600'000 - 1 - clock.millisecondsSinceEpoch()));
    EXPECT_THAT(takeSent(), Not(Contains("logout")));
    clock.advance(1ms);
    EXPECT_THAT(takeSent(), Contains("logout"));
    EXPECT_TRUE(reach(STATE_LOGIN));

    // Four times the limit without another logout shows that the timer does not repeat.
    clock.advance(24h);
    EXPECT_THAT(takeSent(), Not(Contains("logout")));
}

} // namespace vindemar::test
