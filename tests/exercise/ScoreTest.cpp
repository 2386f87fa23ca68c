#include "exercise/ExerciseCommands.h"
#include "shell/commands/ScoreCommands.h"
#include "tests/exercise/Exercises.h"
#include "tests/services/Services.h"

namespace vindemar::test {

namespace {

// The sources a, b and c have to match the input ids in GapsBody, or the answers have no gap to
// belong to.
constexpr auto Gaps = R"(<questions>
    <GapFillQuestion source="a"><answer value="ferry" correct="true"/></GapFillQuestion>
    <GapFillQuestion source="b"><answer value="harbour" correct="true"/></GapFillQuestion>
    <GapFillQuestion source="c"><answer value="crew" correct="true"/></GapFillQuestion>
</questions>)";
constexpr auto GapsBody = R"(<input id="a"/><input id="b"/><input id="c"/>)";
// Appended after the questions, so a delayed model is the string Gaps + Delayed with two top-level
// elements.
constexpr auto Delayed = R"(<settings><param name="delayedMarking" value="true"/></settings>)";

} // namespace

/// Runs of exercises that end in the stand-in's record of scores.
class Scores : public Services {
protected:
    // The menu has to be in place before a run starts: the UID in a mark is built from its ids, so
    // ex1.xml gives "54.1001.1100.1101" (menu, course, unit, exercise).
    Scores()
    {
        startSession();
        registerExercise(*facade);
        facade->registerCommands({commandFor<ScoreWriteCommand>(SCORE_WRITE)});
        const QString menu =
            R"(<orvel><head><script id="model" type="application/xml"><menu id="54"><course id="1001">
            <unit id="1100"><exercise id="1101" href="units/ex1.xml"/><exercise id="1102" href="units/ex2.xml"/></unit>
            </course></menu></script></head><body/></orvel>)";
        the<OrvelProxy>().setMenuXHTML(std::make_shared<XHTML>(
            xml::parse(menu), std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", "content")));
        outcome();
    }

    ExercisePtr start(const QString& model, const QString& filename = "units/ex1.xml")
    {
        ExercisePtr exercise = makeExercise(model, GapsBody, filename);
        facade->sendNotification(EXERCISE_START, exercise);
        return exercise;
    }

    // The question is an index into the model and the gap is an input id; the caller must keep
    // them in step, as 1 with "b".
    void type(const ExercisePtr& exercise, int question, const QString& gap, const QString& text)
    {
        facade->sendNotification(
            QUESTION_STRING_ANSWER,
            {exercise, exercise->model()->questions().at(question), text, exercise->getElementById(gap)});
    }

    /// The marks that the stand-in was given, as they travelled.
    QList<amf::Value> written()
    {
        settle();
        QList<amf::Value> marks;
        // Without a recorded call there are no arguments to read, so the list stays empty. The
        // mark is the fourth argument.
        if (service.operations().contains("writeScore"))
            marks << service.argumentsOf("writeScore").at(3);
        // The list holds one mark at best, so a second write would not show in its size; this
        // count catches it.
        EXPECT_LE(service.operations().count("writeScore"), 1);
        return marks;
    }
};

TEST_F(Scores, ARunThatIsMarkedAsItGoesWritesOneScoreWhenItStops)
{
    const ExercisePtr exercise = start(Gaps);
    type(exercise, 0, "a", "ferry");
    // "harbor" differs from the model's "harbour" and counts as incorrect. With "ferry" correct
    // and the third gap untouched, the mark is 1, 1 and 1.
    type(exercise, 1, "b", "harbor");
    // Durations are whole seconds, rounded to the nearest: 2500 ms is written as 3, and in the
    // next test 2400 ms as 2.
    clock.advance(2500ms);
    facade->sendNotification(EXERCISE_STOP);

    const QList<amf::Value> marks = written();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ((amf::List{marks[0]["correctCount"], marks[0]["incorrectCount"], marks[0]["missedCount"],
                         marks[0]["duration"], marks[0]["UID"]}),
              (amf::List{1, 1, 1, 3, "54.1001.1100.1101"}));
    EXPECT_EQ(the<OrvelProxy>().currentExercise(), nullptr);
    EXPECT_EQ(facade->retrieveProxy(exercise->uid()), nullptr);
}

TEST_F(Scores, StartingAnotherExerciseEndsTheRunAndWritesItsScore)
{
    const ExercisePtr first = start(Gaps);
    clock.advance(2400ms);
    // No stop is sent for the first run; the second start has to end it, write its mark and remove
    // its proxy.
    const ExercisePtr second = start(Gaps, "units/ex2.xml");

    const QList<amf::Value> marks = written();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ((amf::List{marks[0]["missedCount"], marks[0]["duration"], marks[0]["UID"]}),
              (amf::List{3, 2, "54.1001.1100.1101"}));
    EXPECT_EQ(the<OrvelProxy>().currentExercise(), second);
    EXPECT_EQ(facade->retrieveProxy(first->uid()), nullptr);
    EXPECT_NE(facade->retrieveProxy<ExerciseProxy>(second->uid()), nullptr);
}

TEST_F(Scores, ADelayedRunWritesOnceWhenItIsMarkedAndNotWhenItStops)
{
    const ExercisePtr exercise = start(QString(Gaps) + Delayed);
    type(exercise, 0, "a", "ferry");
    clock.advance(1500ms);
    auto& run = *facade->retrieveProxy<ExerciseProxy>(exercise->uid());
    // The mark is written while the run is still open, so the stop that follows must find it
    // written and add no second call.
    ASSERT_TRUE(run.writeScore(run.getExerciseMark()));
    EXPECT_TRUE(run.exerciseMarkWritten());
    facade->sendNotification(EXERCISE_STOP);

    const QList<amf::Value> marks = written();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ((amf::List{marks[0]["correctCount"], marks[0]["missedCount"], marks[0]["duration"]}),
              (amf::List{1, 2, 2}));
}

TEST_F(Scores, RunsThatAreDueNoScoreEndAllTheSame)
{
    // Three reasons for no score: delayed marking that was not carried out, a model without
    // questions, and a file that the menu does not list. The last one is also logged.
    const struct {
        QString model;
        QString filename;
        QString logged;
    } rows[] = {
        {QString(Gaps) + Delayed, "units/ex1.xml", ""},
        {QString(), "units/ex1.xml", ""},
        {Gaps, "units/unlisted.xml", "Unable to find any Exercise nodes in the menu xml matching"},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise = start(row.model, row.filename);
        facade->sendNotification(EXERCISE_STOP);
        EXPECT_THAT(outcome(), Contains("jx/exercise_stopped")) << row.filename;
        EXPECT_EQ(facade->retrieveProxy(exercise->uid()), nullptr);
        if (!row.logged.isEmpty()) {
            EXPECT_EQ(log.count(row.logged), 1);
        }
    }
    // Checked after the loop, so it covers the three runs together.
    EXPECT_THAT(written(), IsEmpty());
    EXPECT_EQ(the<OrvelProxy>().currentExercise(), nullptr);
}

} // namespace vindemar::test
