/*
 * Runs the application inside a scripted host page that plays the learning platform, and checks
 * what passes between them in both directions. Launch data and learner come from the page, scores
 * and bookmarks are written through SCORMProxy, and the page's own script can ask whether work
 * would be lost. Tests change the page's lms object by script and read it back with stored(). A
 * new SCORM version takes effect with restart(), so it must be set before that. Logging out closes
 * the connection, which lets a loop start cleanly with the next version.
 */
#include "platform/core/ScriptHostPage.h"
#include "services/host/SCORMProxy.h"
#include "tests/services/Services.h"
#include "tests/support/Footprint.h"

namespace vindemar::test {

namespace {

/// Launched by the sample host page.
class Hosted : public Services {
protected:
    Hosted()
    {
        // The page and the launch parameters must be in place before restart(), which brings the
        // application up with them.
        page.load(sourcePath("samples/scorm-host.js"));
        launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};
        restart();
    }

    // A name that was never written comes back as a null string. The name is pasted into a quoted
    // script text, so it must not contain a single quote.
    QString stored(const QString& name) { return page.evaluate("lms.data['" + name + "']"); }

    QStringList logInDirectly()
    {
        const LoginEvent event = the<ConfigProxy>().getDirectLogin().value();
        the<LoginProxy>().login(event.user, event.loginOption, event.verified);
        return outcome();
    }

    void addUsersWhenAsked()
    {
        // Plays the part of the screen that registers a learner: the request is answered with
        // addUser() while the notification is still being handled.
        facade->registerMediator<Listener>("registrar", ADD_USER, [this](const LoginEvent& event) {
            the<LoginProxy>().addUser(event.user, event.loginOption);
        });
    }

    // The time is the longest the page's script may take to answer.
    ScriptHostPage page{1500ms};
    // Declared after the page it refers to, so it is built later and taken away before the page is
    // destroyed.
    HostPage::Override asCurrent{page};
};

} // namespace

TEST_F(Hosted, EitherVersionGivesTheLearnerAndTheStartAndTakesTheBookmark)
{
    for (const auto& [version, location] :
         {std::pair("1.2", "cmi.core.lesson_location"), {"2004", "cmi.location"}}) {
        // Emptying the data removes the bookmark of the version before, which would otherwise
        // decide the direct start.
        page.evaluate(QString("lms.version = '%1'; lms.data = {}").arg(version));
        restart();
        loadAccount();
        EXPECT_THAT(logInDirectly(), ElementsAre("logged_in"));
        EXPECT_EQ(the<LoginProxy>().user()->name(), "Jun Hayashi");
        // Nothing is bookmarked yet, so the start comes from the page's launch data. Once a score
        // is written, the bookmark goes before it.
        EXPECT_EQ(the<ConfigProxy>().getDirectStart(), DirectStart{.courseID = "1001"});

        the<SCORMProxy>().writeScore("54.1.2.3", 80);
        EXPECT_EQ(stored(location), "ex=54.1.2.3");
        // The bookmark names the exercise by its content identifier, which holds its course and unit.
        EXPECT_EQ(the<ConfigProxy>().getDirectStart(),
                  (DirectStart{.courseID = "1", .unitID = "2", .exerciseID = "3"}));

        the<LoginProxy>().logout();
        EXPECT_EQ(page.evaluate("lms.isConnected"), "false");
        settle();
    }
    EXPECT_THAT(log.lines().filter(" failed"), IsEmpty());
}

TEST_F(Hosted, ResultsContinueAResumedAttemptAndOneWithoutQuestionsHasNoScore)
{
    // One objective exists already, so the two new results take the numbers 1 and 2. The member
    // "theirs" is not the player's own and has to survive the rewrite.
    page.evaluate(R"(lms.data = { "cmi.objectives.0.id": "a",
        "cmi.suspend_data": '{"scoreSoFar":"ex:a|80","percentComplete":10,"theirs":[1]}' })");
    loadAccount();
    config().sessionStartTime = static_cast<double>(clock.millisecondsSinceEpoch());
    // 3725 s are 1 hour, 2 minutes and 5 seconds, the session time expected at the end.
    clock.advance(3725s);

    auto& scorm = the<SCORMProxy>();
    scorm.writeScore("b", 91);
    // A score of -1 marks an exercise without questions: it is completed, but gets no raw score
    // and no place in scoreSoFar.
    scorm.writeScore("c", -1);
    scorm.completeSCO();

    EXPECT_EQ(stored("cmi.objectives.1.score.raw"), "91");
    EXPECT_EQ(stored("cmi.objectives.2.status"), "completed");
    EXPECT_TRUE(stored("cmi.objectives.2.score.raw").isNull());
    EXPECT_EQ(stored("cmi.suspend_data"),
              R"({"percentComplete":51,"scoreSoFar":"ex:a|80,ex:b|91","theirs":[1]})");
    // The mean of 80 and 91 is 85.5, rounded up to 86; the exercise without a score does not
    // count.
    EXPECT_EQ(stored("cmi.core.score.raw"), "86");
    EXPECT_EQ(stored("cmi.core.session_time"), "01:02:05.00");
}

TEST_F(Hosted, EachVersionRecordsAnObjectiveInItsOwnNames)
{
    // An empty value means that this version must not write the name. A null string from stored()
    // compares equal to it.
    const struct {
        const char* version;
        std::map<QString, QString> written;
    } cases[] = {
        {"1.2", {{"status", "completed"}, {"completion_status", ""}, {"success_status", ""}}},
        {"2004", {{"status", ""}, {"completion_status", "completed"}, {"success_status", "unknown"}}},
    };
    for (const auto& [version, written] : cases) {
        page.evaluate(QString("lms.version = '%1'; lms.data = {}").arg(version));
        restart();
        loadAccount();
        the<SCORMProxy>().writeScore("54.1.2.3", 80);
        for (const auto& [name, value] : written)
            EXPECT_EQ(stored("cmi.objectives.0." + name), value) << version << " " << name.toStdString();
        EXPECT_EQ(stored("cmi.objectives.0.score.raw"), "80") << version;
        EXPECT_THAT(facade->takeSent(), Not(Contains("trace_error"))) << version;
        the<LoginProxy>().logout();
        settle();
    }
}

TEST_F(Hosted, TheSuspendDataKeepsTheLatestScoresWithinTheVersionsLimit)
{
    for (const auto& [version, limit] : {std::pair("1.2", 4096), {"2004", 64000}}) {
        // A resumed attempt whose scores nearly fill the suspend data.
        page.evaluate(QString(R"(lms.version = '%1';
            const scores = [];
            for (let length = -1; length < %2 - 60; length += scores[scores.length - 1].length + 1)
                scores.push('ex:54.1.1.' + scores.length + '|50');
            lms.data = { 'cmi.suspend_data': JSON.stringify({ percentComplete: 10, scoreSoFar: scores.join(',') }) };
        )")
                          .arg(version)
                          .arg(limit));
        restart();
        loadAccount();
        // Each result needs 15 characters with its comma, so five of them cannot fit without
        // dropping older ones.
        for (int result = 0; result < 5; ++result)
            the<SCORMProxy>().writeScore(QString("54.1.2.%1").arg(result), 75);

        const QString data = stored("cmi.suspend_data");
        EXPECT_LE(data.size(), limit) << version;
        EXPECT_GT(data.size(), limit - 40) << version << ": only as many go as must";
        EXPECT_THAT(data, HasText(R"(,ex:54.1.2.4|75")")) << "the latest stays";
        EXPECT_THAT(data, HasText(R"("scoreSoFar":"ex:54.1.1.)")) << "the oldest go first";
        EXPECT_THAT(data, Not(HasText("ex:54.1.1.0|"))) << "the oldest goes";
        EXPECT_THAT(facade->takeSent(), Not(Contains("trace_error"))) << version;
        the<LoginProxy>().logout();
        settle();
    }
}

TEST_F(Hosted, ASetThatThePageRefusesIsTracedAsAnError)
{
    // Their own part of the suspend data just fits 1.2, as the player reads no more, and with the player's
    // own members it is too long whatever scores the player lets go.
    page.evaluate(
        QString("lms.data = { 'cmi.suspend_data': '{\"theirs\":\"%1\"}' }").arg(QString(4080, 'x')));
    loadAccount();
    // Clears what the account load has sent, so that the refusal stands alone in the next check.
    facade->takeSent();
    the<SCORMProxy>().writeScore("54.1.2.3", 80);

    EXPECT_THAT(facade->takeSent(), ElementsAre("trace_error"));
    EXPECT_THAT(facade->last(TRACE_ERROR), HasText("refused cmi.suspend_data"));
    EXPECT_THAT(facade->last(TRACE_ERROR), HasText("error 405, Too long for the data model"));
    EXPECT_EQ(stored("cmi.core.lesson_location"), "ex=54.1.2.3") << "the rest is written";
}

TEST_F(Hosted, SuspendDataOfAnotherFormCountsAsEmpty)
{
    // Valid JSON, but a list and not an object, so there are no members to keep.
    page.evaluate("lms.data['cmi.suspend_data'] = '[1, 2]'");
    loadAccount();
    // A score of 0 is a real score and is recorded, unlike -1.
    the<SCORMProxy>().writeScore("a", 0);

    EXPECT_EQ(stored("cmi.suspend_data"), R"({"percentComplete":10,"scoreSoFar":"ex:a|0"})");
}

TEST_F(Hosted, ARefusedConnectionStopsTheAccountLoad)
{
    // The refusal comes as text in capitals and must still be read as false.
    page.evaluate("wendle.SCORM.init = () => 'FALSE'; wendle.SCORM.debug.getCode = () => 301");
    // The error shown below takes its text from the copy, and a look-up before the copy is loaded
    // would throw.
    loadCopy();
    the<ConfigProxy>().getApplicationParameters();

    EXPECT_THAT(outcome(), ElementsAre("orvel_error"));
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(), HasText("SCORMError 100"));
    EXPECT_THAT(log.lines(),
                Contains(HasText("init() failed. \nError code: 301\nError info: Not connected")));
    // Only the copy was asked for: the account request is not sent once the connection has failed.
    EXPECT_THAT(service.operations(), ElementsAre("getCopy"));
    EXPECT_EQ(SCORM().diagnosticInfo(301), "Not connected");
}

TEST_F(Hosted, AHostPageThatHangsCountsAsUnavailableAndSaysWhy)
{
    page.evaluate("wendle.SCORM.isAvailable = () => { for (;;) {} }");
    loadCopy();
    const Footprint footprint;
    the<ConfigProxy>().getApplicationParameters();

    // Measured in real time, as the script truly runs until the page's limit of 1.5 s ends it.
    EXPECT_LT(footprint.milliseconds(), 5000 * Footprint::slack());
    EXPECT_THAT(outcome(), ElementsAre("orvel_error"));
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(),
                HasText("The host page did not answer within 1.5 seconds."));
    EXPECT_THAT(service.operations(), ElementsAre("getCopy"));
}

TEST_F(Hosted, WhatTheLearningPlatformSaysIsHeldToTheDataModelsSizes)
{
    // "course=" and 50,000,000 letters make the 50,000,007 characters that the log reports.
    page.evaluate(
        "lms.launchData = 'course=' + 'x'.repeat(50 * 1000 * 1000); lms.learner.name = 'N'.repeat(100000)");
    const Footprint footprint;
    loadAccount();

    // The cut applies to the whole launch data, so the 7 characters of "course=" come off the 4096
    // that are kept.
    EXPECT_EQ(the<ConfigProxy>().getDirectStart()->courseID.size(), 4096 - 7);
    EXPECT_EQ(the<SCORMProxy>().learner().name.size(), 255);
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());
    // The log must not repeat the oversized text either.
    for (const QString& line : log.lines())
        EXPECT_LT(line.size(), 1000) << line.left(100);
    EXPECT_THAT(log.lines(), Contains(HasText("gave 50000007 characters; the first 4096 are kept")));
}

TEST_F(Hosted, EachVersionHoldsWhatItReadsToItsOwnSizes)
{
    // The sizes are characters kept per version. The learner's id differs most: 255 in one and
    // 4000 in the other.
    const struct {
        const char* version;
        qsizetype launchData, name, id;
    } rows[] = {{"1.2", 4096, 255, 255}, {"2004", 4000, 250, 4000}};
    for (const auto& row : rows) {
        page.evaluate(QString("lms.version = '%1'; lms.launchData = 'course=' + 'x'.repeat(10000); "
                              "lms.learner.name = 'N'.repeat(10000); lms.learner.id = 'I'.repeat(10000)")
                          .arg(row.version));
        restart();
        loadAccount();
        EXPECT_EQ(the<ConfigProxy>().getDirectStart()->courseID.size(), row.launchData - 7) << row.version;
        EXPECT_EQ(the<SCORMProxy>().learner().name.size(), row.name) << row.version;
        EXPECT_EQ(the<SCORMProxy>().learner().studentID.size(), row.id) << row.version;
        the<LoginProxy>().logout();
        settle();
    }
}

TEST_F(Hosted, AnUnknownLearnerIsRegisteredButOnlyOnce)
{
    page.evaluate("lms.learner = { id: 'N-9', name: 'Noor' }");
    addUsersWhenAsked();
    loadAccount();
    // The learner is unknown at first, so the application asks for registration and then logs in
    // with the new user.
    EXPECT_THAT(logInDirectly(), ElementsAre("add_user", "trace_error", "logged_in"));
    EXPECT_EQ(the<LoginProxy>().user()->name(), "Noor");

    // 104 is the code for an unknown user. The service now gives it even after a successful
    // registration, so the second failure must end in invalid_login and not in another add_user,
    // which would go round for ever.
    service.fail("login", "104");
    service.answer("addUser", amf::Object("User", {{"studentID", "N-9"}}));
    EXPECT_THAT(logInDirectly(), ElementsAre("add_user", "trace_error", "invalid_login", "trace_error"));
}

TEST_F(Hosted, ThePageCanAskWhetherLeavingWouldLoseWork)
{
    // Both a proxy, so that it can be registered, and an exercise run, so that it can report
    // unsaved answers.
    struct Run : Proxy, ExerciseRun {
        using Proxy::Proxy;
    };
    loadAccount();
    auto& orvel = the<OrvelProxy>();
    EXPECT_EQ(page.evaluate("JSON.stringify([isDirty(), getDirtyMessage(), isExerciseDirty()])"),
              "[false,null,false]");

    orvel.setDirty("xhtml");
    orvel.setCurrentExercise(std::make_shared<PlainExercise>(nullptr));
    // Registered under the uid of the current exercise, which is how the page's question reaches
    // the right run.
    facade->registerProxy<Run>(orvel.currentExercise()->uid()).exerciseDirty = true;
    EXPECT_EQ(page.evaluate("isDirty() && isExerciseDirty()"), "true");
    EXPECT_THAT(page.evaluate("getDirtyMessage()"), HasText("not saved"));

    settle();
    // The page has asked isExerciseDirty() twice by now, but both came before the first update was
    // answered, so one call went out.
    EXPECT_EQ(service.operations().count("updateSession"), 1);
}

TEST_F(Hosted, APageThatAsksInALoopKeepsTheSessionAliveWithOneCallAtATime)
{
    loadAccount();
    // The loop runs within a single script call, so no answer can arrive between its thousand
    // questions.
    EXPECT_EQ(page.evaluate("let n = 0; for (; n < 1000; ++n) isExerciseDirty(); n"), "1000");
    settle();
    EXPECT_EQ(service.operations().count("updateSession"), 1);
    page.evaluate("isExerciseDirty()");
    settle();
    EXPECT_EQ(service.operations().count("updateSession"), 2) << "once answered, the next is sent";
}

} // namespace vindemar::test
