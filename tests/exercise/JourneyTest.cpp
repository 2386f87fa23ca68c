/*
 * Plays whole exercises through the window as a learner would: a document is opened from a menu,
 * answered with taps and keys, marked and left, and the tests compare classes, icons, labels,
 * windows and scores with what is expected. Scores are checked after leave(), because the
 * exercises scored here write theirs when they are left. Several tests put documents and a menu of
 * their own into the sandbox folder and hand them to useMenu(), which has to come before open().
 * Durations and exercise timers follow the test clock, which clock.advance() moves.
 */
#include "tests/exercise/ExerciseJourney.h"
#include "tests/support/Ear.h"

namespace vindemar::test {

TEST_F(ExerciseJourney, AGapFillIsAnsweredMarkedShownAndTriedAgainAndWritesOneScore)
{
    open("ex01-gap-fill.xml");
    ASSERT_NE(view(), nullptr);
    ASSERT_NE(gap("q1"), nullptr);

    // The sample has feedback written for this wrong word. A word the question does not list gets
    // a different text, as the test with the markup-like answer shows.
    answer("q1", "single");
    EXPECT_EQ(classes("q1"), QStringList{"incorrect"});
    EXPECT_EQ(icon("q1"), "incorrectIcon.svg");
    EXPECT_EQ(feedbackText(), "You wrote \"single\". A single ticket is one way only; you need \"return\".");
    closeWindows();

    // Matching ignores case, so capitals still give the right answer.
    answer("q2", "PLATFORM");
    EXPECT_EQ(classes("q2"), QStringList{"correct"});
    EXPECT_EQ(icon("q2"), "correctIcon.svg");
    // Shown in the model's own letters.
    EXPECT_EQ(gap("q2")->property("text").toString(), "platform");

    // These 40 seconds come back in the score's duration, which is checked as at least 40 and
    // under 50 to leave room for time that passes elsewhere in the test.
    clock.advance(40s);
    mark();
    // right(1) reads the last character of the label, so the words before the number are free to
    // change, but a count of 10 would read as "0".
    EXPECT_EQ(find("correctLabel")->property("text").toString().right(1), "1");
    EXPECT_EQ(find("incorrectLabel")->property("text").toString().right(1), "1");
    // Four gaps, one answered rightly and one wrongly, leave two missed.
    EXPECT_EQ(find("missedLabel")->property("text").toString().right(1), "2");
    EXPECT_FALSE(gap("q3")->isEnabled());
    EXPECT_TRUE(classes("q1").contains("disabled"));

    tap(find("seeAnswersButton"));
    pass();
    EXPECT_EQ(gap("q3")->property("text").toString(), "leaves");
    EXPECT_EQ(gap("q4")->property("text").toString(), "delayed");
    EXPECT_TRUE(classes("q4").contains("correct"));

    // Try again is tapped from the marking, so the marking is opened once more after the answers
    // have been shown.
    mark();
    tap(find("tryAgainButton"));
    pass();
    EXPECT_TRUE(gap("q3")->isEnabled());
    EXPECT_FALSE(classes("q1").contains("disabled"));
    EXPECT_TRUE(icon("q1").isEmpty());
    EXPECT_EQ(scoresWritten(), 0) << "this exercise writes its score when it is left";

    leave();
    ASSERT_EQ(scoresWritten(), 1);
    // The counts equal those of the first marking: q3 and q4 were filled by See answers and still
    // count as missed, not as correct.
    const amf::Value score = lastScore();
    EXPECT_EQ(score["UID"].toText(), "54.2001.2100.2101");
    EXPECT_EQ(score["correctCount"].toNumber(), 1);
    EXPECT_EQ(score["incorrectCount"].toNumber(), 1);
    EXPECT_EQ(score["missedCount"].toNumber(), 2);
    EXPECT_GE(score["duration"].toNumber(), 40);
    EXPECT_LT(score["duration"].toNumber(), 50);
}

TEST_F(ExerciseJourney, AMultipleChoiceQuestionMovesItsChoiceAndItsMark)
{
    open("ex04-multiple-choice.xml");
    ASSERT_NE(view(), nullptr);
    tapNode("m1-b");
    // The classes are compared as a list, so their order matters as well as their presence.
    EXPECT_EQ(classes("m1-b"), (QStringList{"option", "selected", "incorrect"}));
    EXPECT_EQ(icon("m1-b"), "incorrectIcon.svg");
    closeWindows();

    // The question holds one choice, so taking m1-a strips m1-b of "selected", of its mark and of
    // its icon, back to a bare option.
    tapNode("m1-a");
    EXPECT_EQ(classes("m1-a"), (QStringList{"option", "selected", "correct"}));
    EXPECT_EQ(classes("m1-b"), QStringList{"option"});
    EXPECT_EQ(icon("m1-a"), "correctIcon.svg");
    EXPECT_TRUE(icon("m1-b").isEmpty());
    closeWindows();

    // A flick over the options is not a tap.
    const QPointF from = view()->richTextOf("body")->mapToScene(QPointF(200, 200));
    // The pointer goes up 20 at a time, 100 over five steps, and is released at the last point.
    // m1-a keeping its classes shows that the drag neither chose another option nor undid the
    // choice.
    QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&window, (from - QPointF(0, 20 * step)).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, (from - QPointF(0, 100)).toPoint());
    pass();
    EXPECT_EQ(classes("m1-a"), (QStringList{"option", "selected", "correct"}));

    // The first answer counts: one wrong, and the second question missed.
    mark();
    EXPECT_EQ(find("correctLabel")->property("text").toString().right(1), "0");
    EXPECT_EQ(find("incorrectLabel")->property("text").toString().right(1), "1");
    // The answers have been marked by now, so going on needs no confirmation here.
    tap(find("moveForwardButton"));
    pass();
    EXPECT_EQ(facade().proxy<OrvelProxy>().selectedNode().attribute("href"), "ex05-target-spotting.xml");
    leave();
    // One score in total, although the learner has moved on to the next exercise: it is the
    // multiple-choice one, with the first, wrong choice counted.
    ASSERT_EQ(scoresWritten(), 1);
    EXPECT_EQ(lastScore()["UID"].toText(), "54.2001.2100.2104");
    EXPECT_EQ(lastScore()["incorrectCount"].toNumber(), 1);
}

TEST_F(ExerciseJourney, LeavingWithUnmarkedAnswersWarnsFirst)
{
    open("ex01-gap-fill.xml");
    answer("q2", "platform");
    // The answer to q2 has not been marked, so the request to go on opens a warning and the menu's
    // selection stays put until the learner replies.
    facade().sendNotification(EXERCISE_SHOW_NEXT);
    pass();
    QQuickItem* yes = find("yesButton");
    ASSERT_NE(yes, nullptr);
    EXPECT_THAT(find("warningMessage")->property("text").toString().toStdString(),
                testing::HasSubstr("not marked them. If you leave now"));
    EXPECT_EQ(facade().proxy<OrvelProxy>().selectedNode().attribute("href"), "ex01-gap-fill.xml");
    tap(find("noButton"));
    pass();
    EXPECT_EQ(facade().proxy<OrvelProxy>().selectedNode().attribute("href"), "ex01-gap-fill.xml");

    // Saying no leaves the answer unmarked, so the same request has to ask again. Yes then carries
    // out the step that was held back.
    facade().sendNotification(EXERCISE_SHOW_NEXT);
    pass();
    tap(find("yesButton"));
    pass();
    EXPECT_EQ(facade().proxy<OrvelProxy>().selectedNode().attribute("href"), "ex02-drop-down.xml");
}

TEST_F(ExerciseJourney, ATypedAnswerThatLooksLikeMarkupIsShownAsTyped)
{
    open("ex01-gap-fill.xml");
    // The typed text holds a tag, an ampersand and something shaped like a placeholder. It must
    // reach the feedback literally: not rendered as bold, and not filled in a second time.
    answer("q1", "<b>&{{=yourAnswer}}");
    EXPECT_EQ(feedbackText(),
              "\"<b>&{{=yourAnswer}}\" is not the word here. Which ticket takes you there and back?");
}

TEST_F(ExerciseJourney, AnUnknownQuestionTypeAndASourceThatNamesNothingAreHandled)
{
    // The local name hides the fixture's member even in its own initialiser, so the member needs
    // this->.
    const QString folder = this->folder.filePath("own");
    QDir().mkpath(folder);
    // A failed ASSERT returns from the lambda, not from the test. The file is closed when the
    // lambda ends, so its text is on disk before anything opens it.
    auto write = [&](const QString& name, const QString& questions) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QString(R"(<orvel><head><script id="model" type="application/xml"><questions>%1</questions>)"
                    R"(</script></head><body><section id="body"><p>A <input id="g" type="text"/> here.</p>)"
                    R"(</section></body></orvel>)")
                .arg(questions)
                .toUtf8());
    };
    write("unknown.xml", R"(<RiddleQuestion source="g"><answer value="x" correct="true"/></RiddleQuestion>)");
    // The first question points at an id that the body does not have; the second points at the
    // real gap "g".
    write("nothing.xml",
          R"(<GapFillQuestion source="nowhere"><answer value="x" correct="true"/></GapFillQuestion>)"
          R"(<GapFillQuestion source="g"><answer value="ok" correct="true"/></GapFillQuestion>)");
    useMenu(folder,
            R"(<orvel><head><script id="model" type="application/xml"><menu id="1"><course id="2">)"
            R"(<unit id="3"><exercise id="4" href="unknown.xml"/><exercise id="5" href="nothing.xml"/>)"
            R"(</unit></course></menu></script></head><body/></orvel>)");

    // A source that names nothing leaves that question out; the others work.
    open("nothing.xml");
    ASSERT_NE(view(), nullptr);
    answer("g", "ok");
    EXPECT_EQ(classes("g"), QStringList{"correct"});
    leave();
    EXPECT_EQ(scoresWritten(), 1);
    EXPECT_EQ(lastScore()["correctCount"].toNumber(), 1);

    // A question of no known type makes the document unreadable: nothing runs, and the learner is told.
    open("unknown.xml");
    // No view and no current exercise: one unknown question stops the whole document, while a
    // missing source drops just its own question.
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(facade().proxy<OrvelProxy>().currentExercise(), nullptr);
    EXPECT_NE(find("closeButton"), nullptr);
    leave();
    // Still the one score from nothing.xml, so the unreadable document added none.
    EXPECT_EQ(scoresWritten(), 1);
}

TEST_F(ExerciseJourney, AnExerciseWhoseStylesheetCannotBeHadSaysSoAndScoresNothing)
{
    const QString folder = this->folder.filePath("own");
    QDir().mkpath(folder);
    // The stylesheet itself is present, so two.xml fails for linking it twice and not for want of
    // the file.
    QFile::copy(sourcePath("samples/exercises/exercises.css"), folder + "/exercises.css");
    const QString link = R"(<link rel="stylesheet" type="text/css" href="exercises.css"/>)";
    const QString sample = QString::fromUtf8(readFile(sourcePath("samples/exercises/ex01-gap-fill.xml")));
    // Without this check, a sample whose link is written differently would pass through replace()
    // unchanged, and both files would be ordinary exercises.
    ASSERT_TRUE(sample.contains(link));
    writeFile("own/missing.xml",
              QString(sample).replace(link, R"(<link rel="stylesheet" href="gone.css"/>)").toUtf8());
    writeFile("own/two.xml", QString(sample).replace(link, link + link).toUtf8());
    useMenu(folder, R"(<orvel><head><script id="model" type="application/xml"><menu id="1"><course id="2">)"
                    R"(<unit id="3"><exercise id="4" href="missing.xml"/><exercise id="5" href="two.xml"/>)"
                    R"(</unit></course></menu></script></head><body/></orvel>)");

    for (const QString file : {"missing.xml", "two.xml"}) {
        SCOPED_TRACE(file.toStdString());
        open(file);
        // Unlike an unreadable document, this one does get a view, which shows a message in place
        // of the header and body.
        ASSERT_NE(view(), nullptr);
        EXPECT_TRUE(view()->isNotShown());
        QQuickItem* message = find("notShownLabel");
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(
            message->property("text").toString(),
            "Sorry, this exercise could not be shown. Please try again later, or go on to the next one.");
        for (const QString area : {"headerGroup", "bodyGroup"})
            EXPECT_EQ(shown(area), nullptr) << area.toStdString();

        // Nothing to mark, and nothing to score when the learner leaves.
        mark();
        EXPECT_EQ(shown("correctLabel"), nullptr);
        leave();
    }
    EXPECT_EQ(scoresWritten(), 0);
    // "2" is the course id from the menu above; neither exercise left a stored score under it.
    EXPECT_EQ(storedScores("2"), QStringList{});
}

TEST_F(ExerciseJourney, AClipInTheTextSoundsFromTheFirstPressOnPlay)
{
    Ear ear;
    // On a machine without a sound server the test is skipped and does not fail.
    if (!ear.canHear())
        GTEST_SKIP() << "No sound server to listen to";
    const QString folder = this->folder.filePath("own");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(sourcePath("samples/media/gulls.mp3"), folder + "/gulls.mp3"));
    QFile file(folder + "/listen.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"(<orvel><head><script id="model" type="application/xml"><questions>)"
        R"(<GapFillQuestion source="g"><answer value="gulls" correct="true"/></GapFillQuestion>)"
        R"(</questions></script></head><body><section id="body"><p>Listen: )"
        R"(<audio id="clip" src="gulls.mp3" controls="full"/> Which birds? <input id="g" type="text"/>)"
        R"(</p></section></body></orvel>)");
    // The QFile lives until the end of the test, so it is closed by hand to get its buffered text
    // to disk before open() reads it.
    file.close();
    useMenu(folder,
            R"(<orvel><head><script id="model" type="application/xml"><menu id="1"><course id="2">)"
            R"(<unit id="3"><exercise id="4" href="listen.xml"/></unit></course></menu></script></head>)"
            R"(<body/></orvel>)");
    open("listen.xml");
    auto* clip = dynamic_cast<richtext::AudioElement*>(element("clip"));
    // The element exists apart from its player, so the component is checked for before it is
    // fetched and cast.
    ASSERT_TRUE(clip && clip->hasComponent());
    auto* player = qobject_cast<AudioPlayer*>(clip->getComponent());
    ASSERT_TRUE(player);
    QQuickItem* play = itemNamed(player->skinRoot(), u"playComponent", Among::ShownItems);
    ASSERT_TRUE(play);
    // The learner reads the question first, and by then the clip has loaded.
    QTest::qWait(3000);

    tap(play);
    EXPECT_TRUE(ear.hearsSound(2000)) << "the first press sounds";
    EXPECT_EQ(player->soundStatus(), "playing");
}

TEST_F(ExerciseJourney, LeavingWhileAPopUpOrTheTimerIsPendingIsSafe)
{
    // Feedback is due 150 ms after the answer; the learner goes on at once, agrees to lose the answer, and
    // the screen goes.
    open("ex01-gap-fill.xml");
    // Typed key by key, with no pass() between Return and the request to go on, so that the
    // feedback is still pending when the learner leaves.
    tap(gap("q1"));
    typeKeys("single");
    QTest::keyClick(&window, Qt::Key_Return);
    facade().sendNotification(EXERCISE_SHOW_NEXT);
    pass();
    tap(find("yesButton"));
    leave();
    // A second is well past the 150 ms, so feedback that outlived the screen would have appeared
    // by now.
    pass(1s);
    EXPECT_TRUE(feedbackText().isEmpty());
    EXPECT_TRUE(windows().isEmpty());

    // The spotting exercise marks itself after ninety seconds; the learner leaves before.
    open("ex05-target-spotting.xml");
    tapNode("v1");
    EXPECT_TRUE(classes("v1").contains("correct"));
    // Taken here so that the last check does not depend on how many scores the first half wrote.
    const int before = scoresWritten();
    clock.advance(30s);
    leave();
    // Past the moment the timer would have marked it, a second at a time, so that the score's call and the
    // network probe are answered on the way as they would be, rather than timed out by one leap.
    for (int second = 0; second < 90; ++second) {
        // With the 30 seconds before leaving, the sixtieth step reaches the ninety-second mark and
        // the rest run 30 seconds beyond it.
        clock.advance(1s);
        pass(0ms);
    }
    pass(1s);
    EXPECT_TRUE(windows().isEmpty());
    // The one new score comes from leaving; a second would mean that the timer had still marked
    // the exercise.
    EXPECT_EQ(scoresWritten(), before + 1);
}

TEST_F(ExerciseJourney, WhatSeeAnswersPutInAGapIsNotTheLearnersAnswer)
{
    open("ex01-gap-fill.xml");
    ASSERT_NE(view(), nullptr);
    answer("q2", "platform");
    mark();
    tap(find("seeAnswersButton"));
    pass();
    mark();
    tap(find("tryAgainButton"));
    pass();

    // The gaps that See answers filled are empty again, as they count, and stay so when left.
    for (const QString id : {"q1", "q3"}) {
        EXPECT_EQ(gap(id)->property("text").toString(), "") << id.toStdString();
        // Entering an empty gap and pressing Return is not an answer: no icon, no class and no
        // feedback may follow.
        tap(gap(id));
        pass();
        QTest::keyClick(&window, Qt::Key_Return);
        pass();
        EXPECT_TRUE(icon(id).isEmpty()) << id.toStdString();
        EXPECT_EQ(classes(id), QStringList{}) << id.toStdString();
        EXPECT_EQ(gap(id)->property("text").toString(), "") << id.toStdString();
    }
    EXPECT_EQ(gap("q2")->property("text").toString(), "platform");
    EXPECT_TRUE(feedbackText().isEmpty());
    // A changed one is the learner's own.
    tap(gap("q4"));
    // Selecting everything first makes the typed word replace whatever the gap holds.
    QTest::keySequence(&window, QKeySequence::SelectAll);
    typeKeys("late");
    QTest::keyClick(&window, Qt::Key_Return);
    pass();
    EXPECT_EQ(icon("q4"), "incorrectIcon.svg");
    closeWindows();

    mark();
    EXPECT_EQ(find("correctLabel")->property("text").toString().right(1), "1");
    EXPECT_EQ(find("incorrectLabel")->property("text").toString().right(1), "1");
    EXPECT_EQ(find("missedLabel")->property("text").toString().right(1), "2");
    leave();
    ASSERT_EQ(scoresWritten(), 1);
    EXPECT_EQ(lastScore()["correctCount"].toNumber(), 1);
    EXPECT_EQ(lastScore()["incorrectCount"].toNumber(), 1);
    EXPECT_EQ(lastScore()["missedCount"].toNumber(), 2);
    // One right answer out of four gaps is 25%: q2 right, q4 wrong, q1 and q3 missed.
    EXPECT_EQ(storedScores("2001"), QStringList{"2101: 25"});
}

} // namespace vindemar::test
