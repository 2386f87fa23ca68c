/*
 * Plays exercises through simulated mouse and key events, then checks the classes, icons, counts
 * and written scores that result. The fixture's helpers look a node or its control up by id, turn
 * its place into scene coordinates and send events there, and pass() runs before the outcome is
 * read. A test opens an exercise, answers, closes the feedback, marks and leaves, and that order
 * matters because marks and scores appear at different steps. Scores add up across the rows of a
 * loop, so they are compared with a count taken at the start of the row.
 */
#include "tests/exercise/ExerciseJourney.h"

namespace vindemar::test {

/// The learner, logged in at the stand-in in the real player, answers each kind of question of the sample
/// exercises with taps, drags and keys on the real window, in the host that a screen of exercises would lay
/// over the player.
class QuestionTypesJourney : public ExerciseJourney {
protected:
    /// Where the words of a node stand in the window.
    QRectF boxOf(const QString& id) const
    {
        textflow::FlowElement* shown = element(id);
        auto* flow = shown ? dynamic_cast<richtext::FloatableTextFlow*>(shown->getTextFlow()) : nullptr;
        // With no such node, another kind of text flow or no renderFlow, the result is an empty
        // rectangle. Its centre is (0, 0), which drag() takes to mean that the word was not found.
        if (!flow || !flow->renderFlow)
            return {};
        // boundsOf() gives the place within the flow. Mapping it to the scene gives the
        // coordinates that the mouse events on the window use.
        return flow->renderFlow->mapRectToScene(flow->renderFlow->boundsOf(*shown));
    }
    QPoint centreOf(const QString& id) const { return boxOf(id).center().toPoint(); }
    QPoint centreOfGap(const QString& id) const
    {
        // A gap is a control of its own, so its centre comes from the item and not from the bounds
        // of the node's words. Without a control the result is the null point, as in centreOf().
        QQuickItem* control = gap(id);
        return control ? control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint()
                       : QPoint();
    }

    /// Presses on a word, moves in small steps to a gap and lets go there.
    void drag(const QString& word, const QString& target)
    {
        const QPoint from = centreOf(word);
        const QPoint to = centreOfGap(target);
        // QPoint::isNull() holds only for (0, 0), the value both lookups give when they find
        // nothing. A failed ASSERT ends just this helper, and the test that called it goes on.
        ASSERT_FALSE(from.isNull() || to.isNull()) << word.toStdString() << " " << target.toStdString();
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        const int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            // Multiplying before dividing makes the last move land exactly on the target. Over 100
            // pixels, step 8 gives 800 / 8 = 100, while dividing first would round 12.5 to 13 and
            // end at 104.
            QTest::mouseMove(&window, from + (to - from) * step / steps);
            ScreenDriver::settle();
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        pass();
    }

    /// Opens a drop-down gap, turns its wheel to the option with a tap and closes it with a tap on that row.
    void choose(const QString& id, const QString& text)
    {
        QQuickItem* list = gap(id);
        ASSERT_NE(list, nullptr) << id.toStdString();
        // The position in the model is also the number in the name of the option's row. A text
        // that is not among the options gives -1, which the next check stops.
        const qsizetype option = list->property("model").toStringList().indexOf(text);
        ASSERT_GE(option, 0) << text.toStdString();
        tap(list);
        pass();
        ASSERT_TRUE(list->property("isOpen").toBool()) << id.toStdString();
        auto* wheel = list->findChild<QObject*>("dropDown");
        ASSERT_NE(wheel, nullptr);
        // The rows are searched for beneath the wheel's contentItem, since the wheel itself is
        // found as a plain QObject and not as an item.
        auto* content = wheel->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        QQuickItem* spinner = itemNamed(content, u"spinner", Among::ShownItems);
        ASSERT_NE(spinner, nullptr);
        // A tap on the next row turns the wheel by one; a tap on the chosen row closes it.
        for (int round = 0; round < 10 && list->property("isOpen").toBool(); ++round) {
            // The index is read again in each round, because the last tap may have moved it. From
            // row 0 to option 2 the taps go to row 1, row 2 and row 2 again, and the third closes
            // the list. Ten rounds reach an option up to nine rows away and end the loop if the
            // wheel does not move.
            const int current = spinner->property("currentIndex").toInt();
            const int next = current == option ? current : current < option ? current + 1 : current - 1;
            QQuickItem* row = itemNamed(content, "row" + QString::number(next), Among::ShownItems);
            ASSERT_NE(row, nullptr) << id.toStdString() << " " << next;
            tap(row);
            pass();
        }
        // The loop also ends when its rounds run out, so this check tells that case from a closed
        // list. The index is then read from the gap and not from the spinner, to prove that the
        // choice has reached the gap.
        ASSERT_FALSE(list->property("isOpen").toBool()) << id.toStdString();
        EXPECT_EQ(list->property("currentIndex").toInt(), option) << id.toStdString();
    }

    /// Opens the words to correct with a tap and types over them.
    void correct(const QString& id, const QString& text)
    {
        // The gap is looked up after this tap, so the second tap goes to the control as it stands
        // once the words are open.
        tapNode(id);
        tap(gap(id));
        // Selecting everything and deleting it empties the field first. Otherwise the typed text
        // would be added to the old words. Return then ends the entry.
        QTest::keySequence(&window, QKeySequence::SelectAll);
        QTest::keyClick(&window, Qt::Key_Backspace);
        typeKeys(text);
        QTest::keyClick(&window, Qt::Key_Return);
        pass();
    }

    // The href of the selected node tells the tests which exercise the learner is on.
    QString selectedNode() const { return facade().proxy<OrvelProxy>().selectedNode().attribute("href"); }
    int count(const QString& label) const
    {
        // Only the last character is read, so this holds for counts from 0 to 9: a label ending in
        // 12 would give 2. A label that does not end in a digit gives 0.
        return find(label)->property("text").toString().right(1).toInt();
    }

    void closeFeedback()
    {
        // Only windows that hold a FeedbackPanel are asked to close, and having none is fine, so
        // this can follow an answer whether or not it brought feedback.
        for (TitleWindow* shown : windows()) {
            if (qobject_cast<FeedbackPanel*>(shown->content()))
                TitleWindow::requestCloseFrom(shown->content());
        }
        pass();
    }
    void tapButton(const QString& name)
    {
        QQuickItem* button = find(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        tap(button);
        pass();
    }

    /// Writes an exercise of the learner's own beside the samples' stylesheet and lists it alone.
    void useOwnExercise(const QString& name, const QString& text)
    {
        // The stylesheet has to lie beside the exercise because the exercise links to it by its
        // bare file name. QFile::copy() does not overwrite, so a second call in the same test
        // keeps the first copy, while the exercise file is written anew.
        const QString own = folder.filePath("own");
        QDir().mkpath(own);
        QFile::copy(sourcePath("samples/exercises/exercises.css"), own + "/exercises.css");
        QFile file(own + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        // The href in this menu is the bare file name, the same name that the test then hands to
        // open().
        useMenu(own, QString(R"(<orvel><head><script id="model" type="application/xml"><menu id="1">)"
                             R"(<course id="2"><unit id="3"><exercise id="4" href="%1"/></unit></course>)"
                             R"(</menu></script></head><body/></orvel>)")
                         .arg(name)
                         .toUtf8());
    }

    /// What the learner sees of each answer: the control over it, its text or choice, its classes and icon.
    QStringList seen(const QStringList& ids) const
    {
        // Gives one line for each id, so that two snapshots can be compared as whole lists. A
        // property that a control does not have reads as an empty string, which lets the same line
        // serve typed gaps, drop targets and drop-downs.
        QStringList shown;
        for (const QString& id : ids) {
            QQuickItem* control = gap(id);
            auto* input = dynamic_cast<richtext::InputElement*>(element(id));
            // The address of the control is part of the line, so a control that was replaced by
            // another with the same text still shows up as a change. Without a control the address
            // is 0.
            shown << QString("%1: %2 [%3] '%4' %5 %6")
                         .arg(id, classes(id).join(' '),
                              control ? control->property("text").toString() + "/"
                                            + control->property("currentIndex").toString()
                                      : QString(),
                              input ? input->value().trimmed() : QString(), icon(id),
                              QString::number(quintptr(control), 16));
        }
        return shown;
    }

    std::optional<VindemarPlayerDeck> player;
    QPointer<DynamicView> host;
};

// Each row gives one right answer and one wrong one and leaves a third target alone, then goes
// through marking, See answers, Try again and leaving. The same checks run for all three samples,
// and what differs between them is held in the row.
TEST_F(QuestionTypesJourney, EachGapTypeIsAnsweredMarkedShownAndTriedAgainAndWritesOneScore)
{
    struct Counts {
        int correct, incorrect, missed;
    };
    // The functions in a row call the fixture's helpers when the loop runs them, not when the
    // table is built. shownAt reads a target in the way its control needs: a drop-down through its
    // index, the others through their text.
    const struct {
        QString file, uid;
        bool delayed;
        std::function<void()> answerRightly, answerWrongly;
        QString right, wrong, missed;
        std::function<QString(const QString&)> shownAt;
        // What shownAt gives for the missed target while the answers are shown, such as "charger"
        // at t3.
        QString answerAtMissed;
        /// What the wrong and the missed targets show after See answers and Try again.
        QString ownAtWrong, ownAtMissed;
        Counts counts;
    } rows[] = {
        {"ex02-drop-down.xml",
         "54.2001.2100.2102",
         true,
         [&] { choose("d1", "after"); },
         [&] { choose("d2", "in her room"); },
         "d1",
         "d2",
         "d3",
         [&](const QString& id) {
             // value() gives an empty string for an index outside the list, so a drop-down with no
             // choice reads as "", the text expected at d3 after Try again.
             const QStringList options = gap(id)->property("model").toStringList();
             return options.value(gap(id)->property("currentIndex").toInt());
         },
         "park at the hotel",
         "in her room",
         "",
         {1, 1, 1}},
        {"ex03-drag-and-drop.xml",
         "54.2001.2100.2103",
         true,
         [&] { drag("w-suitcase", "t1"); },
         [&] { drag("w-umbrella", "t2"); },
         "t1",
         "t2",
         "t3",
         [&](const QString& id) { return gap(id)->property("text").toString().trimmed(); },
         "charger",
         "umbrella",
         "",
         {1, 1, 1}},
        {"ex06-error-correction.xml",
         "54.2001.2100.2106",
         false,
         [&] { correct("e1", "are having"); },
         [&] { correct("e2", "goned"); },
         "e1",
         "e2",
         "e3",
         [&](const QString& id) { return gap(id)->property("text").toString(); },
         "the best",
         "goned",
         "the most good",
         {1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        const int start = scoresWritten();
        open(row.file);
        ASSERT_NE(view(), nullptr);

        row.answerRightly();
        // No feedback panel is left open when the next gesture is sent to the window.
        closeFeedback();
        row.answerWrongly();
        closeFeedback();
        // Taken before marking, while the learner's own answer is shown, and compared with the
        // width after Try again.
        const qreal wrongWidth = gap(row.wrong)->width();
        if (row.delayed) {
            // Nothing shows how an answer did until the exercise is marked.
            EXPECT_FALSE(classes(row.right).contains("correct"));
            EXPECT_TRUE(icon(row.wrong).isEmpty());
        }

        // The clock has to move before marking, because a run with delayed marking writes its
        // score at that point. The score's duration is expected to be at least 20 and below 30,
        // which leaves room for the time the test itself takes.
        clock.advance(20s);
        mark();
        EXPECT_TRUE(classes(row.right).contains("correct")) << classes(row.right).join(' ').toStdString();
        EXPECT_TRUE(classes(row.wrong).contains("incorrect")) << classes(row.wrong).join(' ').toStdString();
        EXPECT_EQ(icon(row.right), "correctIcon.svg");
        EXPECT_EQ(icon(row.wrong), "incorrectIcon.svg");
        // A target left alone is counted as missed but gets no icon. It is also closed to input
        // until Try again opens it.
        EXPECT_TRUE(icon(row.missed).isEmpty());
        EXPECT_EQ(count("correctLabel"), row.counts.correct);
        EXPECT_EQ(count("incorrectLabel"), row.counts.incorrect);
        EXPECT_EQ(count("missedLabel"), row.counts.missed);
        EXPECT_FALSE(gap(row.missed)->isEnabled());
        // A run marked only at the end writes its score as soon as its marks are shown.
        EXPECT_EQ(scoresWritten() - start, row.delayed ? 1 : 0);

        // See answers fills in the missed target, which then counts among the correct classes, and
        // takes the learner's wrong answer out of sight.
        tapButton("seeAnswersButton");
        EXPECT_EQ(row.shownAt(row.missed), row.answerAtMissed);
        EXPECT_NE(row.shownAt(row.wrong), row.ownAtWrong);
        EXPECT_TRUE(classes(row.missed).contains("correct"));

        // Tried again, each target shows what counts: the learner's own answer, or nothing.
        mark();
        tapButton("tryAgainButton");
        EXPECT_EQ(row.shownAt(row.wrong), row.ownAtWrong);
        EXPECT_EQ(row.shownAt(row.missed), row.ownAtMissed);
        EXPECT_EQ(gap(row.wrong)->width(), wrongWidth) << "the learner's answer is back in less room";
        EXPECT_TRUE(gap(row.missed)->isEnabled());
        EXPECT_FALSE(classes(row.right).contains("correct"));
        EXPECT_FALSE(classes(row.wrong).contains("incorrect"));
        EXPECT_TRUE(icon(row.right).isEmpty());
        EXPECT_TRUE(icon(row.wrong).isEmpty());

        // The run with immediate marking writes its score only here. The delayed ones wrote theirs
        // when they were marked and must not add a second, so the difference is 1 for each row.
        leave();
        ASSERT_EQ(scoresWritten() - start, 1) << "one score for each run, whenever it is written";
        const amf::Value score = lastScore();
        EXPECT_EQ(score["UID"].toText(), row.uid);
        EXPECT_EQ(score["correctCount"].toNumber(), row.counts.correct);
        EXPECT_EQ(score["incorrectCount"].toNumber(), row.counts.incorrect);
        EXPECT_EQ(score["missedCount"].toNumber(), row.counts.missed);
        EXPECT_GE(score["duration"].toNumber(), 20);
        EXPECT_LT(score["duration"].toNumber(), 30);
    }
}

TEST_F(QuestionTypesJourney, AMultipleChoiceExerciseShowsItsAnswersAndIsTriedAgain)
{
    open("ex04-multiple-choice.xml");
    ASSERT_NE(view(), nullptr);
    // m1-b is a wrong choice and m2-b a right one. This exercise marks at once, so m2-b carries
    // its class before mark() is called.
    tapNode("m1-b");
    closeFeedback();
    tapNode("m2-b");
    EXPECT_EQ(classes("m2-b"), (QStringList{"option", "selected", "correct"}));

    mark();
    tapButton("seeAnswersButton");
    // The right option m1-a is marked although it was not chosen, and the learner's m1-b loses
    // both its class and its icon.
    EXPECT_TRUE(classes("m1-a").contains("correct")) << classes("m1-a").join(' ').toStdString();
    EXPECT_FALSE(classes("m1-b").contains("incorrect"));
    EXPECT_TRUE(icon("m1-b").isEmpty());

    // Tried again, the choices stay and their marks go.
    mark();
    tapButton("tryAgainButton");
    EXPECT_EQ(classes("m1-a"), QStringList{"option"});
    EXPECT_EQ(classes("m1-b"), (QStringList{"option", "selected"}));
    EXPECT_EQ(classes("m2-b"), (QStringList{"option", "selected"}));
    for (const QString& id : QStringList{"m1-a", "m1-b", "m2-b"})
        EXPECT_TRUE(icon(id).isEmpty()) << id.toStdString();

    // And a new choice is marked at once.
    tapNode("m1-c");
    // Choosing m1-c takes the selection away from m1-b, as one question holds one choice.
    EXPECT_EQ(classes("m1-c"), (QStringList{"option", "selected", "incorrect"}));
    EXPECT_EQ(classes("m1-b"), QStringList{"option"});
    EXPECT_EQ(icon("m1-c"), "incorrectIcon.svg");
}

TEST_F(QuestionTypesJourney, ATapBesideTheTargetsCountsAgainstTheLearner)
{
    open("ex05-target-spotting.xml");
    ASSERT_NE(view(), nullptr);
    // "we", just before the first target.
    const QRectF target = boxOf("v1");
    // The point lies 12 pixels left of the target's box at half its height, so it is on the same
    // line of text but outside the target.
    const QPoint beside = QPointF(target.left() - 12, target.center().y()).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, beside);
    pass();
    EXPECT_EQ(view()->wrongClickCrossCount(), 1);
    EXPECT_FALSE(classes("v1").contains("correct"));

    tapNode("v2");
    EXPECT_TRUE(classes("v2").contains("correct"));
    EXPECT_EQ(icon("v2"), "correctIcon.svg");
    EXPECT_EQ(view()->wrongClickCrossCount(), 1) << "a target takes its own tap";

    mark();
    // v2 is the correct one and the click beside v1 the incorrect one. The two missed are targets
    // not yet found, and v1 is one of them, since a click beside it does not use it up.
    EXPECT_EQ(count("correctLabel"), 1);
    EXPECT_EQ(count("incorrectLabel"), 1);
    EXPECT_EQ(count("missedLabel"), 2);
}

TEST_F(QuestionTypesJourney, LeavingWithUnseenFeedbackWarnsFirst)
{
    // Each row names the button pressed in the warning, the feedback text expected after it and
    // the exercise the learner is then on. The score of 33% comes from one right answer among the
    // three gaps of the exercise.
    const struct {
        QString button;
        QString feedback;
        QString then;
    } rows[] = {
        {"yesButton", "You scored 33%. Read the e-mail again and look for the times and places.",
         "ex02-drop-down.xml"},
        {"noButton", "", "ex03-drag-and-drop.xml"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button.toStdString());
        open("ex02-drop-down.xml");
        choose("d1", "after");
        mark();
        tapButton("moveForwardButton");
        ASSERT_NE(find("warningMessage"), nullptr);
        EXPECT_EQ(find("warningMessage")->property("text").toString(),
                  "You have not looked at the feedback for this exercise yet. Would you like to see it now?");
        // The move is held back while the warning is open, so the first exercise is still the
        // selected one.
        EXPECT_EQ(selectedNode(), "ex02-drop-down.xml");

        tapButton(row.button);
        EXPECT_EQ(feedbackText(), row.feedback);
        EXPECT_EQ(selectedNode(), row.then);
        if (row.then == "ex02-drop-down.xml") {
            // Seen once, the feedback does not hold the learner back again.
            closeFeedback();
            mark();
            tapButton("moveForwardButton");
            EXPECT_EQ(selectedNode(), "ex03-drag-and-drop.xml");
        }
        // Both rows open the same exercise, so the run is ended and its windows closed before the
        // next one starts.
        leave();
        closeWindows();
    }
}

TEST_F(QuestionTypesJourney, AWheelClosedWithoutAMoveAnswersWithTheRowItShowed)
{
    open("ex02-drop-down.xml");
    ASSERT_NE(view(), nullptr);
    QQuickItem* list = gap("d1");
    tap(list);
    pass();
    ASSERT_TRUE(list->property("isOpen").toBool());
    auto* spinner = list->findChild<QQuickItem*>("spinner");
    ASSERT_NE(spinner, nullptr);
    const QStringList options = list->property("model").toStringList();
    // The test reads which row the wheel shows instead of assuming one, and the later checks
    // follow from that text.
    const QString inTheBand = options.value(spinner->property("currentIndex").toInt());
    // A tap on the page beside the wheel closes it.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      view()->mapToScene(QPointF(5, view()->height() - 5)).toPoint());
    pass();
    ASSERT_FALSE(list->property("isOpen").toBool());
    EXPECT_EQ(list->findChild<QQuickItem*>("labelDisplay")->property("text").toString(), inTheBand);

    mark();
    const bool right = inTheBand == "after";
    // The row shown may be right or wrong, but it has to count as one answer. The two gaps that
    // were not touched stay missed, and the score that is written has to agree.
    EXPECT_EQ(count("correctLabel"), right ? 1 : 0);
    EXPECT_EQ(count("incorrectLabel"), right ? 0 : 1);
    EXPECT_EQ(count("missedLabel"), 2);
    leave();
    EXPECT_EQ(lastScore()["missedCount"].toNumber(), 2);
    EXPECT_EQ(lastScore()["correctCount"].toNumber() + lastScore()["incorrectCount"].toNumber(), 1);
    closeWindows();
}

/// A typed gap, a drop target, a drop-down and a link, with a hint on the first gap.
constexpr auto Mixed = R"(<orvel><head><link rel="stylesheet" type="text/css" href="exercises.css"/>
<script id="model" type="application/xml"><questions>
<GapFillQuestion source="g1"><answer value="return" correct="true"/><hint source="hint-g1"/></GapFillQuestion>
<GapFillQuestion source="g2"><answer value="platform" correct="true"/></GapFillQuestion>
<GapFillQuestion source="g3"><answer value="late" correct="true"/></GapFillQuestion>
<DragQuestion source="t1"><answer source="w-bag" correct="true"/><answer source="w-hat"/></DragQuestion>
<DropDownQuestion source="d1"><answer source="d1-a" correct="true"/><answer source="d1-b"/></DropDownQuestion>
</questions><popups><popup click="tip" source="tip-text" title="A tip"/></popups>
<settings>%1</settings></script></head><body>
<section id="noscroll"><p><span id="w-bag" draggable="true">bag</span> <span id="w-hat" draggable="true">hat</span></p></section>
<section id="body"><p>A <input id="g1" type="text"/> ticket from <input id="g2" type="text"/> four.</p>
<p>The train is <input id="g3" type="text"/>. Pack your <input id="t1" type="droptarget" class="droptarget"/>.</p>
<p>Check in <select id="d1"><option id="d1-a">after</option><option id="d1-b">before</option></select> two.
<span id="tip">Tip</span></p></section>
<section id="feedback"><div id="hint-g1" class="hint"><p>There and back.</p></div>
<div id="tip-text" class="hint"><p>Read each line twice.</p></div></section></body></orvel>)";

// Gives three right answers and a wrong one and leaves g3 empty, then opens a hint and a pop-up
// and steps through the gaps. It runs once with immediate and once with delayed marking, as an
// answer has to survive in both.
TEST_F(QuestionTypesJourney, AnswersStayAsTheyWereWhenAHintOrAPopUpLinkIsOpened)
{
    // w-bag is not a gap but the word that is dragged. It is in the list so that its own state is
    // compared as well.
    const QStringList ids{"g1", "g2", "g3", "t1", "w-bag", "d1"};
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "delayed" : "immediate");
        const QString name = delayed ? "delayed.xml" : "immediate.xml";
        // The settings of the exercise hold a %1 that becomes the delayedMarking parameter or
        // nothing, so the two runs differ in that setting alone. Each has a file name of its own.
        useOwnExercise(name,
                       QString(Mixed).arg(delayed ? R"(<param name="delayedMarking" value="true"/>)" : ""));
        const int start = scoresWritten();
        open(name);
        ASSERT_NE(view(), nullptr);
        answer("g1", "return");
        closeFeedback();
        answer("g2", "station");
        closeFeedback();
        drag("w-bag", "t1");
        closeFeedback();
        choose("d1", "after");
        closeFeedback();
        // Taken once the last answer is in and its feedback closed. Both later comparisons are
        // made against this one snapshot.
        const QStringList before = seen(ids);
        if (!delayed) {
            EXPECT_EQ(icon("g1"), "correctIcon.svg");
        }

        // A click with Control held opens the hint of the gap, here the text of hint-g1.
        QTest::mouseClick(&window, Qt::LeftButton, Qt::ControlModifier, centreOfGap("g1"));
        pass();
        EXPECT_EQ(feedbackText(), "There and back.");
        closeWindows();
        tapNode("tip");
        EXPECT_EQ(feedbackText(), "Read each line twice.");
        closeWindows();
        EXPECT_EQ(seen(ids), before);

        // Into and out of each gap: nothing changes, and nothing new is recorded.
        for (const QString id : {"g1", "g2", "g3"}) {
            tap(gap(id));
            pass();
        }
        // Return ends the entry in g3, the last gap tapped. It is still empty, so it must get no
        // mark and later count as missed.
        QTest::keyClick(&window, Qt::Key_Return);
        pass();
        EXPECT_EQ(seen(ids), before);
        EXPECT_TRUE(icon("g3").isEmpty());

        mark();
        // Correct are "return" in g1, the bag in t1 and "after" in d1. "station" in g2 is
        // incorrect because the answer is "platform", and g3 is missed.
        EXPECT_EQ(count("correctLabel"), 3);
        EXPECT_EQ(count("incorrectLabel"), 1);
        EXPECT_EQ(count("missedLabel"), 1);
        leave();
        ASSERT_EQ(scoresWritten() - start, 1);
        EXPECT_EQ(lastScore()["correctCount"].toNumber(), 3);
        EXPECT_EQ(lastScore()["incorrectCount"].toNumber(), 1);
        EXPECT_EQ(lastScore()["missedCount"].toNumber(), 1);
        closeWindows();
    }
}

} // namespace vindemar::test
