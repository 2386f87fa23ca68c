/*
 * Drives the player's real screens through taps and typed text, then checks the texts shown, the
 * calls the service received and, in the SCORM tests, the data left in a scripted host page.
 * Launching, logging in, opening courses and waiting come from the Road base; the fixture adds two
 * readers that walk the screens and end on the courses tab. Calls are counted across logouts
 * within a test. A host page has to be loaded and made current before the player is launched.
 */
#include "platform/core/ScriptHostPage.h"
#include "tests/journeys/Road.h"

namespace vindemar::test {

namespace {

constexpr auto SecondEmail = "tomas@harbour.example";
constexpr auto SecondPassword = "compass-17";

} // namespace

/// Whole days on the tablet: one learner who comes back, a launch from a learning-management system, and
/// two learners in turn.
class DayJourney : public Road {
protected:
    /// What the progress tab says of the open course's coverage; the course is shown again after.
    QString coverage()
    {
        openProgress();
        // Exactly one text may match; with none, the check fails and value(0) below still returns
        // an empty string instead of reading past the end.
        const QStringList texts = shownTexts().filter("covered");
        EXPECT_EQ(texts.size(), 1) << texts.join(" / ").toStdString();
        backToCourses();
        return texts.value(0);
    }

    /// Everything shown of the course list, of the first course and of its progress.
    QStringList everythingShown()
    {
        // Start this on the course list: the texts are gathered screen by screen, so two results
        // compare equal only when both walks began at the same place.
        QStringList texts = shownTexts();
        openCourse(0);
        texts << shownTexts();
        openProgress();
        texts << shownTexts();
        backToCourses();
        return texts;
    }
};

TEST_F(DayJourney, ALearnerWorksThroughUnitsLooksAtProgressAndCarriesOnLaterTheSameDay)
{
    launchPlayer();
    waitForState("login");
    logIn();
    openCourse(0);
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the station");
    playClip("1103");
    pass();
    openDocument("1105");
    pass();
    EXPECT_EQ(sent("writeScore"), 2);
    EXPECT_EQ(browser.shown.size(), 1) << "the timetable";
    // Two exercises done give 16%; the two-learner test reads 8% after the first of them alone.
    EXPECT_EQ(coverage(), "English for Travel: covered 16%");
    startUnit(1);
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the hotel");
    logOut();

    letTimePass(3h);
    logIn();
    openCourse(0);
    // The second unit was open at logout, yet a plain login starts at the first unit again. Only a
    // bookmark, as in the SCORM tests, resumes elsewhere.
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the station");
    EXPECT_EQ(coverage(), "English for Travel: covered 16%") << "as the service kept it";
    startUnit(1);
    playClip("1203");
    pass();
    EXPECT_EQ(service.argumentsOf("writeScore").back()["UID"].toText(), "54.1001.1200.1203");
    logOut();
    // The count runs on over both sessions: two scores before the break and one after it make 3.
    EXPECT_EQ(sent("writeScore"), 3);
    EXPECT_EQ(sent("logout"), 2);
}

TEST_F(DayJourney, ASCORMLaunchScoresBookmarksLogsOutAndResumesAtTheBookmark)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    // Declared after the page, so it is destroyed first and never outlives the page it refers to.
    const HostPage::Override asCurrent(page);
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    launchPlayer();
    waitForState("title");
    // The title state can come before the units are loaded, so the board is tested for null and
    // then for entries.
    ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; })) << "the course of the launch";
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the station");
    startUnit(1);
    playClip("1203");
    pass();
    EXPECT_EQ(sent("writeScore"), 1);
    // The bookmark is "ex=" and the exercise's full UID. The same page object lives on to the
    // second launch below, which resumes from this value.
    EXPECT_EQ(page.evaluate("lms.data['cmi.core.lesson_location']"), "ex=54.1001.1200.1203");
    EXPECT_EQ(page.evaluate("lms.data['cmi.objectives.0.id']"), "54.1001.1200.1203");

    logOut();
    EXPECT_EQ(page.evaluate("lms.isConnected"), "false");
    EXPECT_EQ(sent("logout"), 1);
    EXPECT_EQ(shownError(), "");
    // Someone the service does not know tries the tablet next.
    typeLogin("N-9999", "");
    pass();
    EXPECT_EQ(sent("addUser"), 0) << "nobody is registered after the learning-management session ended";
    EXPECT_EQ(player->currentState(), "login");
    EXPECT_EQ(shownError(), "We could not find a learner with those details.");
    tap(find("closeButton"));
    pass();
    quitPlayer();

    launchPlayer();
    waitForState("title");
    // The bookmark replaces the launch data, and names the course by its exercise.
    ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; })) << "the course of the bookmark";
    EXPECT_EQ(shownText("courseCaptionLabel"), "English for Travel");
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the hotel") << "the unit of the bookmark";
    EXPECT_EQ(page.evaluate("lms.isConnected"), "true");
}

TEST_F(DayJourney, ASCORM2004AttemptResumesInTheBookmarkedUnitAndRecordsInThatVersionsNames)
{
    ScriptHostPage page;
    page.load(sourcePath("samples/scorm-host.js"));
    const HostPage::Override asCurrent(page);
    // Seeds an earlier attempt before the launch: the bookmark points into the second unit, and
    // objective 0 is already taken by exercise 1103 of the first.
    page.evaluate(R"(lms.version = "2004"; lms.data = { "cmi.location": "ex=54.1001.1200.1203",
        "cmi.suspend_data": '{"percentComplete":10}', "cmi.objectives.0.id": "54.1001.1100.1103" })");
    launch.parameters = {{"prefix", "Campus"}, {"scorm", "true"}};

    launchPlayer();
    waitForState("title");
    ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; })) << "the course of the bookmark";
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the hotel");
    EXPECT_EQ(find("unitList")->property("currentIndex").toInt(), 1);

    playClip("1203");
    pass();
    EXPECT_EQ(sent("writeScore"), 1);
    // Slot 0 keeps exercise 1103, so the newly played 1203 has to be added at index 1.
    EXPECT_EQ(page.evaluate("lms.data['cmi.objectives.1.id']"), "54.1001.1200.1203");
    EXPECT_EQ(page.evaluate("lms.data['cmi.objectives.1.completion_status']"), "completed");
    EXPECT_EQ(page.evaluate("lms.data['cmi.objectives.1.success_status']"), "unknown");
    EXPECT_EQ(page.evaluate("lms.data['cmi.suspend_data']"), R"({"percentComplete":51})");
    EXPECT_THAT(log.lines().filter("refused"), IsEmpty());

    // Another unit, tapped, is where the next attempt resumes.
    startUnit(0);
    playClip("1103");
    pass();
    // There is no logout here, so the new bookmark must have reached the page by the time the
    // player has quit.
    quitPlayer();
    launchPlayer();
    waitForState("title");
    ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; }));
    EXPECT_EQ(shownText("unitCaptionLabel"), "At the station");
}

TEST_F(DayJourney, TheSecondLearnerOnTheTabletSeesNothingOfTheFirst)
{
    launchPlayer();
    waitForState("login");
    logIn(SecondEmail, SecondPassword);
    // The baseline, taken before the first learner has logged in on this tablet.
    const QStringList alone = everythingShown();
    logOut();

    logIn();
    openCourse(0);
    playClip("1103");
    pass();
    EXPECT_EQ(coverage(), "English for Travel: covered 8%");
    // Her last score is still on its way when she leaves.
    service.hold("writeScore");
    openDocument("1105");
    tap(find("logoutButton"));
    // The logout has to finish although the score's answer is still held back.
    ASSERT_TRUE(waitHolding([&] { return player->currentState() == "login"; }));
    passHolding(1s);
    EXPECT_EQ(shownText("loginKeyInput"), "");
    EXPECT_EQ(shownText("passwordInput"), "");

    typeLogin(SecondEmail, SecondPassword);
    // The row must exist before it is tapped, and the state alone does not promise that.
    ASSERT_TRUE(waitHolding([&] { return player->currentState() == "title" && row("courseList", 0); }));
    tap(row("courseList", 0));
    ASSERT_TRUE(waitHolding([&] { return board() && board()->count() > 0; }));
    // The first learner's answer is let go only now, with the second learner inside the same
    // course, where a mix-up would show.
    service.release();
    pass();
    // Back to the course list, where the baseline walk began.
    backToCourses();

    const QStringList second = everythingShown();
    EXPECT_EQ(second, alone);
    for (const QString& text : second) {
        // Looks for the first learner's details by themselves, as equal lists would not reveal a
        // text present in both.
        EXPECT_FALSE(text.contains("Mira") || text.contains(LearnerEmail) || text.contains(LearnerPassword))
            << text.toStdString();
    }
}

} // namespace vindemar::test
