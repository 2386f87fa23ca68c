/*
 * Checks how answers are recorded, counted and announced, without an exercise screen: a small
 * document is built in code, start() begins a run on it, and notifications stand for the learner's
 * typing and choosing. Results are read from the run, from its mark, or from the notifications
 * that the facade recorded. The helpers work on the exercise started last, so start() comes first,
 * and nodes looked up by id belong to that exercise. Calling takeSent() before a step keeps
 * earlier notifications out of the next check, and the test clock drives the auto-mark timer.
 */
#include "exercise/ExerciseCommands.h"
#include "tests/exercise/Exercises.h"

namespace vindemar::test {

namespace {

// Appended after the questions, so it stands beside them in the model script. Without it, answers
// are marked as they are given.
constexpr auto Delayed = R"(<settings><param name="delayedMarking" value="true"/></settings>)";

/// Two gap-fill questions of one gap each, whose answer is "ferry" and "harbour".
QString twoGaps(const QString& settings = {})
{
    // Question 0 belongs to gap a and question 1 to gap b; the tests address them by these
    // positions.
    return R"(<questions>
                <GapFillQuestion source="a"><answer value="ferry" correct="true"/></GapFillQuestion>
                <GapFillQuestion source="b"><answer value="harbour" correct="true"/></GapFillQuestion>
              </questions>)"
           + settings;
}
constexpr auto TwoGapsBody = R"(<input id="a"/><input id="b"/>)";

QString choice(const QString& settings = {})
{
    // One question with three options, of which o2 is right. The question names no source: its
    // answers point at the paragraphs themselves.
    return R"(<questions><MultipleChoiceQuestion>
                <answer source="o1"/><answer source="o2" correct="true"/><answer source="o3"/>
              </MultipleChoiceQuestion></questions>)"
           + settings;
}
constexpr auto ChoiceBody = R"(<p id="o1">sailed</p><p id="o2">sails</p><p id="o3">sailing</p>)";

// Correct, incorrect, missed, in that order, so that one comparison covers the three counts and a
// failure shows them together.
std::tuple<qint32, qint32, qint32> countsOf(const ExerciseMarkPtr& mark)
{
    return {mark->correctCount(), mark->incorrectCount(), mark->missedCount()};
}

} // namespace

using Marking = ExerciseRuns;

TEST_F(Marking, TheFirstAnswerAtATargetCountsUnderImmediateMarkingAndTheLatestUnderDelayed)
{
    // Immediate: "boat" at a counts as wrong despite the later "ferry", and "harbour" is right, so
    // 1 of 2 is 50%. Delayed: "ferry" replaces "boat", so both are right and the result is 100%.
    const struct {
        QString settings;
        std::tuple<qint32, qint32, qint32> counts;
        qint32 percent;
    } rows[] = {{"", {1, 1, 0}, 50}, {Delayed, {2, 0, 0}, 100}};
    for (const auto& row : rows) {
        start(makeExercise(twoGaps(row.settings), TwoGapsBody));
        type(0, "a", "boat");
        type(0, "a", "ferry");
        type(1, "b", "harbour");
        EXPECT_EQ(countsOf(mark()), row.counts) << row.settings;
        EXPECT_EQ(mark()->correctPercent(), row.percent) << row.settings;
    }
}

TEST_F(Marking, AChoiceCountsOnceForTheWholeQuestion)
{
    // Two options are chosen but one result is counted. Immediate marking keeps the wrong o1, and
    // delayed marking takes o2, the choice that stands.
    const struct {
        QString settings;
        std::tuple<qint32, qint32, qint32> counts;
    } rows[] = {{"", {0, 1, 0}}, {Delayed, {1, 0, 0}}};
    for (const auto& row : rows) {
        start(makeExercise(choice(row.settings), ChoiceBody));
        choose(0, "o1");
        choose(0, "o2");
        // The map is keyed by the chosen node. o1 has dropped out under both kinds of marking,
        // even where it is the answer that counts.
        EXPECT_EQ(run().getSelectedAnswerMap(question(0)).keys(), xml::NodeList{node("o2")});
        EXPECT_EQ(countsOf(mark()), row.counts) << row.settings;
    }
}

TEST_F(Marking, ChoosingTheChosenOptionAgainLeavesNoChoice)
{
    start(makeExercise(choice(Delayed), ChoiceBody));
    choose(0, "o2");
    // The second choice of the same option takes it back, so the question ends as missed and not
    // as correct.
    choose(0, "o2");
    EXPECT_TRUE(run().getSelectedAnswerMap(question(0)).isEmpty());
    EXPECT_EQ(countsOf(mark()), std::tuple(0, 0, 1));
}

TEST_F(Marking, WhatIsMissedIsNeverLessThanNothing)
{
    // Two gaps and one listed answer: the most that can be scored is 1. A right and a wrong answer are
    // 50%, never 100%.
    start(makeExercise(
        R"(<questions><GapFillQuestion source="{input}"><answer value="ferry" score="1"/></GapFillQuestion></questions>)",
        TwoGapsBody));
    // The source "{input}" takes in both inputs, so a and b are two targets of question 0.
    type(0, "a", "ferry");
    type(0, "b", "ferries");
    // Subtracting both answers from the maximum would give 1 - 1 - 1 = -1; the missed count stops
    // at 0.
    EXPECT_EQ(countsOf(mark()), std::tuple(1, 1, 0));
    // The share is taken of the two answers given, 1 of 2, and not of the maximum of 1, which
    // would give 100%.
    EXPECT_EQ(mark()->correctPercent(), 50);
}

TEST_F(Marking, UnansweredQuestionsWrongClicksAndHeavyAnswers)
{
    start(makeExercise(
        R"(<questions>
             <GapFillQuestion source="{input}"><answer value="ferry" score="1"/><answer value="harbour" score="1"/></GapFillQuestion>
             <TargetSpottingQuestion><answer source="t1" score="2"/></TargetSpottingQuestion>
             <GapFillQuestion source="nowhere"><answer value="x" score="1"/></GapFillQuestion>
           </questions>)",
        QString(TwoGapsBody) + R"(<span id="t1">went</span>)"));
    choose(1, "t1");
    // A wrong click belongs to no question, so the notification carries just the exercise. Each of
    // the three counts as one incorrect answer.
    for (int click = 0; click < 3; ++click)
        facade.sendNotification(QUESTION_INCORRECT_ANSWER, m_exercise);
    // The untouched question misses 2; the spotted target scores 2 for one answer, so misses 1.
    EXPECT_EQ(countsOf(mark()), std::tuple(1, 3, 3));
}

TEST_F(Marking, AListedAnswerCountsAtOneTargetOfAQuestion)
{
    // Both answers are accepted at either gap, but each can earn its score at one gap only.
    const QString model = R"(<questions><GapFillQuestion source="{input}">
                               <answer value="ferry" score="1"/><answer value="boat" score="1"/>
                             </GapFillQuestion></questions>)";
    start(makeExercise(model, TwoGapsBody));
    // Gap b is answered first and gets the credit, although a comes first in the document: the
    // order of answering decides.
    type(0, "b", "ferry");
    type(0, "a", "ferry");
    EXPECT_EQ(run().getMarkableAnswerMap(question(0)).get(node("b"))->markingClass(), "correct");
    EXPECT_EQ(run().getMarkableAnswerMap(question(0)).get(node("a"))->markingClass(), "incorrect");

    start(makeExercise(model + Delayed, TwoGapsBody));
    // Typing in a again makes its answer newer than the one at b, which turns the order round for
    // the delayed marking.
    type(0, "a", "ferry");
    type(0, "b", "ferry");
    type(0, "a", "ferry");
    // Gap b now holds the earlier of the two latest answers.
    EXPECT_EQ(countsOf(mark()), std::tuple(1, 1, 0));
    // Read after marking, when the delayed answers have been given their classes.
    EXPECT_EQ(run().getMarkableAnswerMap(question(0)).get(node("b"))->markingClass(), "correct");
}

TEST_F(Marking, OnlyTheFirstSynonymFoundCounts)
{
    // "ship" and "boat" share a group and are worth one answer between them; "crew" stands alone.
    const QString model = R"(<questions><GapFillQuestion source="{input}">
                               <answer value="ship" correct="true" synonymGroup="vessel"/>
                               <answer value="boat" correct="true" synonymGroup="vessel"/>
                               <answer value="crew" correct="true"/>
                             </GapFillQuestion></questions>)";
    start(makeExercise(model, TwoGapsBody));
    // "boat" is found first and counts, so "ship" is marked wrong at b.
    type(0, "a", "boat");
    type(0, "b", "ship");
    EXPECT_EQ(countsOf(mark()), std::tuple(1, 1, 0));
    // Finding one synonym sets the others to incorrect in the exercise's own XML. The second half
    // therefore builds a new exercise, in which "ship" is still correct.
    EXPECT_THAT(m_exercise->toXMLString(), HasText(R"(value="ship" correct="false")"));

    // Showing the answers offers a group once.
    start(makeExercise(model, TwoGapsBody));
    // Nothing has been answered, so the two gaps are filled in model order: "ship" for the group,
    // then "crew", with "boat" passed over.
    const AnswerMap shown = run().getCorrectAnswerMap(question(0));
    QStringList values;
    for (const AnswerPtr& answer : shown.values())
        values << std::dynamic_pointer_cast<TextAnswer>(answer)->value();
    EXPECT_EQ(shown.keys(), (xml::NodeList{node("a"), node("b")}));
    EXPECT_THAT(values, ElementsAre("ship", "crew"));
}

TEST_F(Marking, ANeutralAnswerLeavesItsShareMissed)
{
    start(makeExercise(R"(<questions><GapFillQuestion source="a">
                            <answer value="ferry" correct="true"/><answer value="a ferry" correct="neutral"/>
                          </GapFillQuestion></questions>)",
                       TwoGapsBody));
    // The neutral answer counts as neither right nor wrong. The one point for "ferry" was still
    // not earned, so it is missed.
    type(0, "a", "a ferry");
    EXPECT_EQ(countsOf(mark()), std::tuple(0, 0, 1));
}

TEST_F(Marking, TryingAgainKeepsTheAnswersAndWhatCounted)
{
    start(makeExercise(twoGaps(), TwoGapsBody));
    type(0, "a", "boat");
    const ExerciseMarkPtr first = mark();
    // A second call returns the same mark object and does not count again.
    EXPECT_EQ(mark(), first);
    EXPECT_TRUE(m_exercise->isExerciseMarked());

    // Trying again clears the marked state in two places, on the run and on the exercise.
    facade.sendNotification(EXERCISE_TRY_AGAIN, m_exercise);
    EXPECT_FALSE(run().exerciseMarked());
    EXPECT_FALSE(m_exercise->isExerciseMarked());
    // The answers were kept, so a new marking finds the same result: "boat" wrong and gap b
    // missed.
    EXPECT_EQ(countsOf(mark()), countsOf(first));

    facade.sendNotification(EXERCISE_TRY_AGAIN, m_exercise);
    // The earlier "boat" still counts at a, so this "ferry" does not help. Gap b had no answer
    // before, so "harbour" is its first and counts as right.
    type(0, "a", "ferry");
    type(1, "b", "harbour");
    EXPECT_EQ(countsOf(mark()), std::tuple(1, 1, 0));
}

TEST_F(Marking, MarkingAnnouncesEverySelectedAnswer)
{
    start(makeExercise(twoGaps(Delayed), TwoGapsBody));
    type(0, "a", "ferry");
    type(1, "b", "harbor");
    // Drops what the typing sent, leaving just what the marking sends.
    facade.takeSent();
    mark();
    // Two answers give two announcements, the wrong "harbor" included.
    EXPECT_THAT(facade.takeSent(), ElementsAre("jx/question_answered", "jx/question_answered"));
    EXPECT_FALSE(facade.last(QUESTION_ANSWERED).delayedMarking.has_value());
}

TEST_F(Marking, TypedTextIsMatchedWithoutCaseAndWithoutSpacesAround)
{
    // "Dog" and "dog" differ in case alone, which makes them rivals for the same typed text.
    const QString model = R"(<questions><GapFillQuestion source="a">
                               <answer value="Dog" score="0"/><answer value="dog" score="1"/><answer value="cat" score="1"/>
                             </GapFillQuestion></questions>)";
    const ExercisePtr exercise = makeExercise(model, TwoGapsBody);
    // The reference does not own the question, so exercise must stay alive for as long as it is
    // used.
    const Question& question = *exercise->model()->questions().first();
    // Spaces around the text and its case are ignored. "dog" yields "Dog", the first listed match,
    // even though its score is 0 and an exact match follows. A tab is not stripped, so "cat\t"
    // matches nothing, and neither do bare spaces.
    const struct {
        QString typed;
        QString matched;
    } rows[] = {{"  CAT ", "cat"}, {"dog", "Dog"}, {"cat\t", QString()}, {"   ", QString()}};
    for (const auto& row : rows) {
        const AnswerPtr answer = QuestionStringAnswerCommand::answerFor(question, row.typed, false);
        // An index of -1 means that the answer returned is not one of the question's own but one
        // for the unlisted text.
        const qsizetype index = question.answers().indexOf(answer);
        EXPECT_EQ(index < 0 ? QString() : question.answers()[index]->xml().attribute("value"), row.matched)
            << row.typed;
        if (index < 0) {
            EXPECT_EQ(answer->markingClass(), "incorrect");
        }
    }
    // The unlisted answer keeps the text with its outer spaces removed; the tab stays, as it is
    // not a space.
    EXPECT_EQ(std::dynamic_pointer_cast<TextAnswer>(
                  QuestionStringAnswerCommand::answerFor(question, " cat\t ", false))
                  ->value(),
              "cat\t");
}

TEST_F(Marking, AnUnmatchedAnswerTakesTheQuestionsFeedbackForThem)
{
    // A source named on the question wins, and the width of the answer's feedback is not carried
    // over. Otherwise the feedback of the lone answer is used with its width, though a width of
    // "0" is dropped. In the last row the first answer has no feedback, and that of the second is
    // not used in its place.
    const struct {
        QString question;
        QString source;
        QString width;
    } rows[] = {
        {R"(<GapFillQuestion unmatchedFeedbackSource="other"><answer value="a"><feedback source="fa" width="200"/></answer></GapFillQuestion>)",
         "other", QString()},
        {R"(<GapFillQuestion><answer value="a"><feedback source="fa" width="200"/></answer></GapFillQuestion>)",
         "fa", "200"},
        {R"(<GapFillQuestion><answer value="a"><feedback source="fa" width="0"/></answer></GapFillQuestion>)",
         "fa", QString()},
        {R"(<GapFillQuestion><answer value="a"/><answer value="b"><feedback source="fb"/></answer></GapFillQuestion>)",
         QString(), QString()},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise = makeExercise("<questions>" + row.question + "</questions>");
        const AnswerPtr answer =
            QuestionStringAnswerCommand::answerFor(*exercise->model()->questions().first(), "z", false);
        EXPECT_EQ(answer->feedback() ? answer->feedback()->source() : QString(), row.source) << row.question;
        EXPECT_EQ(answer->feedback() ? answer->feedback()->xml().attribute("width") : QString(), row.width)
            << row.question;
    }
}

TEST_F(Marking, FeedbackGoesOutAsAnswersAreMarked)
{
    const QString model = R"(<questions><GapFillQuestion source="a">
                               <answer value="ferry" correct="true"><feedback source="yes"/></answer>
                               <answer value="boat"><feedback source="no"/></answer>
                             </GapFillQuestion></questions>)";
    start(makeExercise(model, TwoGapsBody));
    type(0, "a", "boat");
    const FeedbackRequest request = facade.last(FEEDBACK_SHOW);
    EXPECT_EQ(request.feedback->source(), "no");
    // The feedback text can quote both words: the one typed, and the right one for this gap.
    EXPECT_EQ(request.substitutions, (Substitutions{{"yourAnswer", "boat"}, {"correctAnswer", "ferry"}}));

    start(makeExercise(model + Delayed, TwoGapsBody));
    facade.takeSent();
    type(0, "a", "boat");
    // Under delayed marking the answer is recorded, but its feedback is held back.
    EXPECT_THAT(facade.takeSent(), Not(Contains("jx/feedback_show")));
    mark();
    // Once marked, a disabled target records nothing and still tells the learner about the answer.
    facade.sendNotification(QUESTION_STRING_ANSWER, {m_exercise, question(0), "ferry", node("a"), true});
    // The first entry comes from mark(), for the recorded "boat". The answer sent afterwards adds
    // its own notification and the feedback, but no second announcement.
    EXPECT_THAT(facade.takeSent(),
                ElementsAre("jx/question_answered", "jx/question_string_answer", "jx/feedback_show"));
    EXPECT_EQ(facade.last(FEEDBACK_SHOW).feedback->source(), "yes");
    EXPECT_EQ(std::dynamic_pointer_cast<TextAnswer>(run().getSelectedAnswerMap(question(0)).get(node("a")))
                  ->value(),
              "boat");
}

TEST_F(Marking, ShowingTheAnswersFillsWhatLacksACorrectOne)
{
    start(makeExercise(
        R"(<questions><DragQuestion source="{input}">
                            <answer source="w1" score="1"/><answer source="w2" score="1"/><answer source="w3"/>
                          </DragQuestion></questions>)",
        R"(<input id="d1"/><input id="d2"/><span id="w1">ship</span><span id="w2">sea</span><span id="w3">sky</span>)"));
    // Three drops in order: a wrong word at d1, then a right one at d1, then a right one at d2.
    // Marking is immediate, so the first drop at each target is the one that counts.
    choose(0, "w3", "d1");
    choose(0, "w2", "d1");
    choose(0, "w1", "d2");
    const AnswerMap shown = run().getCorrectAnswerMap(question(0));
    // The sea at d1 was found only on a second try, so it is taken back and the first correct answer put
    // there; d2 already holds a correct answer.
    EXPECT_EQ(shown.keys(), xml::NodeList{node("d1")});
    // w1 already stands at d2, so w2 is the correct answer left over for d1.
    EXPECT_EQ(std::dynamic_pointer_cast<NodeAnswer>(shown.values().first())->source(), "w2");
    // Asking for the correct answers also changes the run: the learner's own answer at d1 has been
    // removed.
    EXPECT_FALSE(run().getSelectedAnswerMap(question(0)).containsKey(node("d1")));
}

TEST_F(Marking, ABandIsChosenByThePercentageCorrect)
{
    // The bands are out of order on purpose: the one with the highest minimum that was reached is
    // chosen, wherever it is listed. "lots" is not a number, and its band is not chosen in any of
    // these cases.
    const QString bands = R"(<settings><feedback>
                               <feedback source="low" min="0%"/><feedback source="top" min="80%"/>
                               <feedback source="mid" min="50%"/><feedback source="never" min="lots"/>
                             </feedback></settings>)";
    // 1 of 3 is told as 33 and 2 of 3 as 67, rounded to the nearest. 4 of 5 is exactly 80, which
    // is enough for the band that starts there.
    const struct {
        QStringList typed;
        QString band;
        QString yourScore;
    } rows[] = {
        {{"ferry", "x", "x"}, "low", "33"},
        {{"ferry", "harbour", "x"}, "mid", "67"},
        {{"ferry", "harbour", "crew", "deck", "x"}, "top", "80"},
    };
    for (const auto& row : rows) {
        QString questions = "<questions>";
        QString body;
        for (qsizetype index = 0; index < row.typed.size(); ++index) {
            // One question and one gap for each typed word, tied together by the id g0, g1 and so
            // on. "x" is never a listed answer, so it counts as wrong.
            questions +=
                QString(
                    R"(<GapFillQuestion source="g%1"><answer value="%2" correct="true"/></GapFillQuestion>)")
                    .arg(index)
                    .arg(QStringList{"ferry", "harbour", "crew", "deck", "sail"}[index]);
            body += QString(R"(<input id="g%1"/>)").arg(index);
        }
        start(makeExercise(questions + "</questions>" + bands, body));
        for (qsizetype index = 0; index < row.typed.size(); ++index)
            type(int(index), QString("g%1").arg(index), row.typed[index]);
        // The band depends on the result, so there is no feedback for the exercise until it has
        // been marked.
        EXPECT_FALSE(run().hasExerciseFeedback());
        mark();
        run().showExerciseFeedback();
        EXPECT_EQ(facade.last(FEEDBACK_SHOW).feedback->source(), row.band);
        EXPECT_EQ(facade.last(FEEDBACK_SHOW).substitutions->value("yourScore"), row.yourScore);
    }

    // Nothing to count is 100%, which is what the learner is told.
    start(makeExercise(bands));
    mark();
    run().showExerciseFeedback();
    EXPECT_EQ(facade.last(FEEDBACK_SHOW).feedback->source(), "top");
    EXPECT_EQ(facade.last(FEEDBACK_SHOW).substitutions->value("yourScore"), "100");
}

TEST_F(Marking, LeavingAsksFirstWhenAnswersOrFeedbackWouldBeLost)
{
    start(makeExercise(twoGaps() + R"(<settings><feedback><feedback source="band"/></feedback></settings>)",
                       TwoGapsBody));
    const Notification leaving(EXERCISE_SHOW_NEXT, {}, "because");
    // Nothing has been answered yet, so nothing would be lost and leaving is allowed.
    EXPECT_TRUE(run().attemptToLeaveExercise(leaving));

    type(0, "a", "ferry");
    // An answer that has not been marked holds the learner back.
    EXPECT_FALSE(run().attemptToLeaveExercise(leaving));
    mark();
    // The marking settles the answer, but the exercise's own feedback has not been seen, which is
    // a second reason to ask.
    EXPECT_FALSE(run().attemptToLeaveExercise(leaving));
    run().exerciseFeedbackSeen = true;
    EXPECT_TRUE(run().attemptToLeaveExercise(leaving));
    // A refused attempt sends the warning, so the caller gets false and the learner gets the
    // question.
    EXPECT_THAT(facade.takeSent(), Contains("jx/warn_data_loss"));
}

TEST_F(Marking, SpottingATargetLosesNothingUnlessMarkingIsDelayed)
{
    const QString questions = R"(<questions>
                                   <GapFillQuestion source="a"><answer value="ferry" correct="true"/></GapFillQuestion>
                                   <TargetSpottingQuestion><answer source="t1" correct="true"/></TargetSpottingQuestion>
                                 </questions>)";
    const QString body = QString(TwoGapsBody) + R"(<span id="t1">went</span>)";
    start(makeExercise(questions, body));
    type(0, "a", "ferry");
    EXPECT_TRUE(run().exerciseDirty);
    choose(1, "t1");
    EXPECT_FALSE(run().exerciseDirty);

    start(makeExercise(questions + R"(<settings><param name="delayedMarking" value="false"/></settings>)",
                       body));
    choose(1, "t1");
    EXPECT_TRUE(run().exerciseDirty);
}

TEST_F(Marking, TheAutoMarkTimerOpensTheMarkingOnce)
{
    // A fraction is cut off, so "2.9" opens the marking after 2 seconds. "1" opens nothing, and
    // neither does text that is not a number.
    const struct {
        QString timeout;
        std::optional<std::chrono::milliseconds> opensAfter;
    } rows[] = {{"1", std::nullopt}, {"2", 2s}, {"2.9", 2s}, {"true", std::nullopt}, {"soon", std::nullopt}};
    for (const auto& row : rows) {
        start(makeExercise(
            QString(R"(<questions/><settings><param name="autoMarkTimeout" value="%1"/></settings>)")
                .arg(row.timeout)));
        facade.takeSent();
        // One millisecond short of 2 seconds nothing may have been sent; the next millisecond
        // brings the marking where it is due.
        clock.advance(1999ms);
        EXPECT_THAT(facade.takeSent(), IsEmpty()) << row.timeout;
        clock.advance(1ms);
        EXPECT_EQ(facade.takeSent(), row.opensAfter ? QStringList{"jx/marking_show"} : QStringList())
            << row.timeout;
    }

    start(makeExercise(R"(<questions/><settings><param name="autoMarkTimeout" value="5"/></settings>)"));
    // Marking before the 5 seconds are up cancels the timer: 10 seconds later nothing has been
    // sent.
    mark();
    facade.takeSent();
    clock.advance(10s);
    EXPECT_THAT(facade.takeSent(), IsEmpty());
}

TEST_F(Marking, TheShellFindsTheRunUnderWay)
{
    ExerciseProxy& started = start(makeExercise(twoGaps(), TwoGapsBody));
    // The addresses are compared, so it has to be this very run and not an equal one.
    EXPECT_EQ(facade.proxy<OrvelProxy>().currentExerciseRun(), &started);
    facade.sendNotification(EXERCISE_STOP);
    EXPECT_EQ(facade.proxy<OrvelProxy>().currentExerciseRun(), nullptr);
}

TEST_F(Marking, ARemovedRunRefusesWork)
{
    ExerciseProxy& ended = start(makeExercise(twoGaps(), TwoGapsBody));
    // Fetched while the run is still there, because the notification sent after the stop needs a
    // question to carry.
    const QuestionPtr first = question(0);
    facade.sendNotification(EXERCISE_STOP);
    // A direct call on an ended run throws, while the notifications below are ignored. The lambda
    // lets the matcher make the call and catch the exception.
    EXPECT_THAT([&] { ended.questionIncorrectAnswer(); },
                FailsWith("Attempted to call a method in ExerciseProxy when no exercise was set"));
    // The notifications of a run that has ended find nothing to do.
    facade.sendNotification(QUESTION_STRING_ANSWER, {m_exercise, first, "ferry", node("a")});
    facade.sendNotification(QUESTION_INCORRECT_ANSWER, m_exercise);
}

} // namespace vindemar::test
