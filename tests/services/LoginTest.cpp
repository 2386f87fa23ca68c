/*
 * Drives LoginProxy through the Services fixture, from the choice of credentials and roots to
 * registration, updates and the remembered login. Whatever the start-up has to see, such as launch
 * parameters or a changed copy, is set before loadAccount; the login follows it. Results are
 * judged by the notifications that logIn and outcome return and by the arguments of the latest
 * call to the service.
 */
#include "tests/services/Services.h"

namespace vindemar::test {

using amf::List;
using amf::Object;
using Login = Services;

TEST_F(Login, TheOptionChoosesTheCredentials)
{
    loadAccount();
    service.answer("login", {});
    const UserDetails ada{.name = "Ada", .email = "ada@a.example", .studentID = "7", .password = "secret"};
    // Gives the name of the first credential sent, which shows the identity that the option picked
    // from a user who has several. The service answers with none, so no login succeeds here; the
    // request alone matters.
    const auto identityFor = [this](const UserDetails& user, double option) {
        logIn(user, option);
        const amf::Value credentials = service.argumentsOf("login").at(0);
        return credentials.isNone() ? "none" : credentials.object().members.at(0).name;
    };

    EXPECT_EQ(identityFor(ada, 4), "username");
    EXPECT_EQ(identityFor(ada, 129), "username");
    EXPECT_EQ(identityFor(ada, 130), "studentID");
    EXPECT_EQ(identityFor({.password = "secret"}, 9), "none");
    // last throws when no such notification has gone out. Option 9 without an identity therefore
    // sends none and raises no error, while option 8 below raises one.
    EXPECT_THROW(facade->last(ORVEL_ERROR), Error);

    EXPECT_EQ(identityFor(ada, 8), "none");
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(), HasText("(8)"));
}

TEST_F(Login, TheRootsAreTheSubRootsOrTheAccountOrThoseOfAnAnonymousLearner)
{
    loadAccount();
    const auto optionAndRoots = [this] {
        the<LoginProxy>().login(nullptr, 1);
        settle();
        return List{service.argumentsOf("login").at(1), service.argumentsOf("login").at(5)};
    };

    // Without a user and without a root, the requested option 1 goes out as 8. As soon as the
    // account has root 163 it stays 1.
    EXPECT_EQ(optionAndRoots(), (List{8, List{14031, 0}}));
    config().setRootID(163);
    EXPECT_EQ(optionAndRoots(), (List{1, List{163}}));
    // Root 163 is still set, so this shows that the sub-roots win. They go out as the texts 1 and
    // 2, where the root went out as a number.
    config().account->licenceAttributes = {Object{{"licenceKey", "subRoots"}, {"licenceValue", "1,2"}}};
    EXPECT_EQ(optionAndRoots(), (List{1, List{"1", "2"}}));
}

TEST_F(Login, AWrongPasswordOrAnAnswerWithoutALearnerIsInvalidAndChangesNothing)
{
    loadAccount();
    EXPECT_THAT(logIn({.email = LearnerEmail, .password = "guess"}),
                ElementsAre("invalid_login", "trace_error"));
    EXPECT_FALSE(facade->last(INVALID_LOGIN)->isFatal());
    EXPECT_EQ(facade->last(INVALID_LOGIN)->errorNumber(), 102);

    // A group with a learner directly in it. The fourth answer below puts this group inside
    // another, and the fifth adds an account without members; both are refused like the answers
    // that hold no learner at all.
    const Object withLearner("Group", {{"manageables", List{Object("User", {})}}});
    for (const amf::Value& result :
         List{{},
              "yes",
              Object{{"group", Object("Group", {})}},
              Object{{"group", Object("Group", {{"manageables", List{withLearner}}})}},
              Object{{"group", withLearner}, {"account", Object("Account", {})}}}) {
        service.answer("login", result);
        EXPECT_EQ(logIn().value(0), "invalid_login") << result.toString();
    }
    EXPECT_FALSE(the<LoginProxy>().user());
}

TEST_F(Login, AReceiverThatCannotUseTheResultDoesNotUndoTheLogin)
{
    expectsUncaughtErrors = true;
    loadAccount();
    // Throws while LOGGED_IN is being delivered. The login must already stand by then: no
    // invalid_login may follow.
    facade->registerMediator<Listener>("picky", LOGGED_IN, [] { throw ShapeError(); });

    EXPECT_THAT(logIn(), ElementsAre("logged_in"));
}

TEST_F(Login, AnUnknownLearnerMayRegisterAndThenChangeTheirDetails)
{
    launch.parameters = {{"prefix", "Library"}};
    loadAccount();
    auto& login = the<LoginProxy>();
    const UserDetails ada{.name = "Ada", .password = "first-secret"};

    // Nobody is logged in yet, so this must do nothing. Any notification from it would turn up in
    // the list expected from the next login.
    login.updateUser({.password = "too early"});
    EXPECT_THAT(logIn(ada, 1), ElementsAre("confirm_new_user", "trace_error"));
    login.addUser(std::make_shared<User>(ada), 1);
    EXPECT_THAT(outcome(), ElementsAre("logged_in"));
    const List added = service.argumentsOf("addUser");
    EXPECT_EQ((List{added.at(0)["name"], added.at(1), added.at(2), added.at(3)["id"]}),
              (List{"Ada", 1, 103, "30"}));

    // The name is taken now, so the second registration fails. It leaves the first learner logged
    // in, which the update below relies on.
    login.addUser(std::make_shared<User>(ada), 1);
    EXPECT_THAT(outcome(), ElementsAre("added_user_failed", "trace_error"));

    // Gives no name, yet the whole record of the learner is sent and the next login as Ada
    // succeeds, so fields left out keep their values. The exam date comes back in birthday, as
    // midnight of that day.
    login.updateUser({.password = "second-secret", .examDate = QDate(2026, 6, 1).startOfDay()});
    EXPECT_THAT(outcome(), ElementsAre("jx/user_updated"));
    EXPECT_EQ(service.argumentsOf("updateUser"), (List{login.user()->toWire(), 103}));
    EXPECT_THAT(logIn({.name = "Ada", .password = "second-secret"}, 1), ElementsAre("logged_in"));
    EXPECT_EQ(login.user()->birthday(), "2026-06-01 00:00:00");

    service.fail("updateUser", "1");
    login.updateUser({});
    EXPECT_THAT(outcome(), ElementsAre("update_failed", "trace_error"));
    // The common ending of both passwords finds a trace of either one.
    EXPECT_THAT(tracesOf("-secret"), IsEmpty());
}

TEST_F(Login, ALostConnectionIsNotTakenForAnUnknownLearnerWhenTheCopyHasNoCode)
{
    // The entry has no code to compare with, and a lost connection brings no code from the
    // service. Two missing codes must not count as a match, or this login would end in
    // confirm_new_user as in the test above.
    service.answer("getCopy", "<copy><language code='EN'><lit name='errorNoSuchUser'/></language></copy>");
    launch.parameters = {{"prefix", "Library"}};
    loadAccount();
    stopStandIn();

    EXPECT_THAT(logIn(), ElementsAre("invalid_login", "trace_error"));
}

TEST_F(Login, IsRememberedOnlyWhenAskedAndUntilOneFails)
{
    loadAccount();
    logIn();
    EXPECT_THAT(encryptedStore.secrets, IsEmpty());

    config().rememberLogin = true;
    logIn();
    EXPECT_THAT(encryptedStore.secrets, Not(IsEmpty()));
    // Fails for want of a password, and the failure has to remove the secret stored by the login
    // before it.
    logIn({.email = LearnerEmail});
    EXPECT_THAT(encryptedStore.secrets, IsEmpty());
}

TEST_F(Login, ALockedKeyringIsNotWaitedForLong)
{
    encryptedStore.isLocked = true;
    service.configure("rememberLogin", "true");
    // Called directly because loadAccount expects the configuration to arrive without a move of
    // the clock, and here it is held back until the clock has advanced by Patience.
    the<ConfigProxy>().loadConfig("config.xml");
    EXPECT_THAT(outcome(), IsEmpty());

    clock.advance(RememberedLogin::Patience);
    EXPECT_THAT(outcome(), Contains("config_loaded"));
}

TEST_F(Login, WithoutAKeyringNothingIsRememberedAndOneWarningSaysSo)
{
    // Asserted before the system store is put in place, so that a run with a real session bus
    // stops here and leaves the keyring of whoever started it alone.
    ASSERT_THAT(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), HasText("no-bus"))
        << "Run this through ./test";
    const EncryptedStore::Override real(EncryptedStore::system());
    service.configure("rememberLogin", "true");
    loadAccount();
    EXPECT_THAT(logIn(), ElementsAre("logged_in"));

    restart();
    loadAccount();
    EXPECT_FALSE(the<ConfigProxy>().getDirectLogin());
    // The log runs on across restart, so this is one warning for both runs together.
    EXPECT_THAT(log.lines().filter("[WARN]"), ElementsAre(HasText("No keyring")));
    EXPECT_THAT(tracesOf(LearnerPassword), IsEmpty());
}

} // namespace vindemar::test
