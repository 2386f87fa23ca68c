/*
 * Checks the exercise model by parsing small pieces of XML and reading back the questions,
 * answers, scores, feedback, settings and menu flags that come out. Several tests walk a table of
 * rows and stream the row's input into the failure message, so that one failing row can be told
 * from its neighbours. Everything is reached through an Exercise, its model and a few static
 * functions, without a facade, a window or a clock. The order of calls matters in the tests that
 * write to an exercise or count its signals, because there the state before the write is part of
 * what is checked.
 */
#include "tests/exercise/Exercises.h"

#include <cmath>

namespace vindemar::test {

namespace {

/// One question of a type over the body's gaps, with the answers given.
ExercisePtr oneQuestion(const QString& question, const QString& body = {})
{
    // The markup may hold several questions, and a test that needs gaps in the text passes them as
    // the body.
    return makeExercise("<questions>" + question + "</questions>", body);
}

// Both the ids and the shared class are used: a source names one gap by its id or all of them by
// input.gap, and the expected maximum scores rest on there being exactly three.
constexpr auto ThreeGaps =
    R"(<input id="g1" class="gap"/><input id="g2" class="gap"/><input id="g3" class="gap"/>)";

} // namespace

// The answer carries both a value and a source in each row, so the kind of answer that comes out
// depends on the question's type and not on which attribute happens to be present.
TEST(ExerciseModel, ReadsEachQuestionTypeWithItsKindOfAnswer)
{
    const struct {
        QString type;
        bool isNodeAnswer;
        bool isSelectable;
    } rows[] = {
        {"MultipleChoiceQuestion", true, true}, {"TargetSpottingQuestion", true, true},
        {"DragQuestion", true, false},          {"DropDownQuestion", true, false},
        {"GapFillQuestion", false, false},      {"ErrorCorrectionQuestion", false, false},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise = oneQuestion(
            QString(R"(<%1 source="q"><answer value="a" source="q"/><hint source="h"/></%1>)").arg(row.type),
            R"(<p id="q">a</p>)");
        const QuestionPtr question = exercise->model()->questions().first();
        EXPECT_EQ(question->type(), row.type);
        // For the two text types the cast has to give null, so comparing it with the flag covers
        // both outcomes.
        EXPECT_EQ(dynamic_cast<NodeAnswer*>(question->answers().first().get()) != nullptr, row.isNodeAnswer)
            << row.type;
        EXPECT_EQ(question->isSelectable(), row.isSelectable) << row.type;
        // These six types are either both selectable and mutually exclusive or neither, so one
        // column serves both checks. A type that is only one of the two would need a column of its
        // own.
        EXPECT_EQ(question->isMutuallyExclusive(), row.isSelectable) << row.type;
        EXPECT_EQ(question->hint()->title(), "Hint");
    }
}

// An unknown type fails once an answer has to be made for it. Without answers the same element is
// accepted and still counts as a question, which gives 2 in the second half.
TEST(ExerciseModel, RefusesAnUnknownTypeOnlyWhenItHasAnswers)
{
    // The exercise is built inside a lambda so that the failure arises within the matcher and not
    // before it.
    EXPECT_THAT([] { oneQuestion(R"(<SortingQuestion><answer value="a"/></SortingQuestion>)"); },
                FailsWith("Unknown question type SortingQuestion"));
    const ExercisePtr exercise = oneQuestion("<SortingQuestion/><GapFillQuestion/>");
    EXPECT_EQ(exercise->model()->questions().size(), 2);
}

// A score, where there is one, outweighs the correct attribute: score 2 with correct set to false
// is marked correct, and score 0 with correct set to true is marked incorrect. The value neutral
// keeps its own class at a score of 0. Without a score, correct set to true is worth 1 and the
// other rows are worth 0.
TEST(ExerciseModel, ScoresAndMarkingClassesOfAnswers)
{
    // Scores are whole numbers: 2.7 is cut to 2, and text that is no number counts as 0, which
    // makes the answer incorrect.
    const struct {
        QString attributes;
        qint32 score;
        QString markingClass;
    } rows[] = {
        {R"(score="2" correct="false")", 2, "correct"},
        {R"(score="0" correct="true")", 0, "incorrect"},
        {R"(score="0" correct="neutral")", 0, "neutral"},
        {"", 0, "incorrect"},
        {R"(correct="true")", 1, "correct"},
        {R"(correct="false")", 0, "incorrect"},
        {R"(score="-1")", -1, "incorrect"},
        {R"(score="2.7")", 2, "correct"},
        {R"(score="lots")", 0, "incorrect"},
        {R"(correct="neutral")", 0, "neutral"},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise = oneQuestion(
            QString(R"(<GapFillQuestion><answer value="a" %1/></GapFillQuestion>)").arg(row.attributes));
        const AnswerPtr answer = exercise->model()->questions().first()->answers().first();
        EXPECT_EQ(answer->score(), row.score) << row.attributes;
        EXPECT_EQ(answer->markingClass(), row.markingClass) << row.attributes;
    }
}

// Answer a has just the correct attribute, so writing false turns it incorrect. Answer b has score
// 1, which decides first, so the same write leaves its marking as it was.
TEST(ExerciseModel, WritingCorrectChangesOnlyAnAnswerWithoutScore)
{
    const ExercisePtr exercise = oneQuestion(
        R"(<GapFillQuestion><answer value="a" correct="true"/><answer value="b" score="1"/></GapFillQuestion>)");
    const auto answers = exercise->model()->questions().first()->answers();
    answers[0]->setCorrect(false);
    answers[1]->setCorrect(false);
    EXPECT_EQ(answers[0]->markingClass(), "incorrect");
    EXPECT_EQ(answers[1]->markingClass(), "correct");
    // The write reaches the document itself, so it shows up when the exercise is turned back into
    // XML.
    EXPECT_THAT(exercise->toXMLString(), HasText(R"(<answer value="a" correct="false"/>)"));
}

// A plain source is an id and has to match exactly one element: an id that occurs twice or not at
// all gives no result. A source with a selector in braces gives a list, which may be empty, and
// text before the braces is ignored. Callers therefore have to tell nullopt from an empty list.
TEST(ExerciseModel, SourcesNameOneIdOrSelectEverywhere)
{
    const ExercisePtr exercise =
        makeExercise("<questions/>", QString(ThreeGaps) + R"(<p id="twice"/><p id="twice"/>)");
    const struct {
        QString source;
        std::optional<qsizetype> found;
    } rows[] = {
        {"g2", 1},           {"{#body input.gap}", 3}, {"ignored text{input.gap}", 3},
        {"{input.none}", 0}, {"twice", std::nullopt},  {"nowhere", std::nullopt},
    };
    for (const auto& row : rows) {
        const SourceNodes nodes = Model::sourceToNodes(*exercise, row.source);
        // Reduces the nodes to their number while keeping no result apart from a result of 0.
        EXPECT_EQ(nodes ? std::optional(nodes->size()) : std::nullopt, row.found) << row.source;
    }
}

// A gap question can earn one answer for each gap it names, so three gaps with scores 1, 1, 1 and
// 0 give 3. A multiple choice takes a single answer, so scores 0, 1 and 2 give 2 and not their
// sum. If the source finds no gap, or there is no answer, nothing can be earned.
TEST(ExerciseModel, MaximumPossibleScores)
{
    const struct {
        QString question;
        qint32 maximum;
    } rows[] = {
        {R"(<GapFillQuestion source="{input.gap}"><answer value="a" score="1"/><answer value="b" score="1"/><answer value="c" score="1"/><answer value="d" score="0"/></GapFillQuestion>)",
         3},
        {R"(<MultipleChoiceQuestion><answer score="0"/><answer score="1"/><answer score="2"/></MultipleChoiceQuestion>)",
         2},
        // More gaps than answers: each answer counts once.
        {R"(<GapFillQuestion source="{input.gap}"><answer value="a" score="2"/><answer value="b"  score="1"/></GapFillQuestion>)",
         3},
        {R"(<GapFillQuestion source="{input.none}"><answer value="a" score="1"/></GapFillQuestion>)", 0},
        {R"(<GapFillQuestion source="nowhere"><answer value="a" score="1"/></GapFillQuestion>)", 0},
        {R"(<GapFillQuestion source="g1"/>)", 0},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise = oneQuestion(row.question, ThreeGaps);
        EXPECT_EQ(exercise->model()->questions().first()->getMaximumPossibleScore(), row.maximum)
            << row.question;
    }
}

// The percent sign in min is optional, an absent min is 0 and text that is no number gives NaN. A
// width is NaN when it gives no usable size, whether it is absent, 0 or not a number.
TEST(ExerciseModel, FeedbackAndHintAttributes)
{
    const struct {
        QString attributes;
        double min;
        double width;
        // QString compares null and empty as equal, so a row may use either for a band without a
        // title.
        QString title;
    } rows[] = {
        {R"(min="75%" width="200" title="Well done")", 75, 200, "Well done"},
        {R"(min="50")", 50, NaN, QString()},
        {R"(min="100%" width="0" title="")", 100, NaN, ""},
        {R"(width="wide")", 0, NaN, QString()},
        {R"(min="most")", NaN, NaN, QString()},
    };
    for (const auto& row : rows) {
        const Feedback band(xml::parse("<feedback " + row.attributes + "/>"));
        // NaN is unequal even to itself, so rows that expect it need the second half of the
        // condition.
        EXPECT_TRUE(band.min() == row.min || (std::isnan(band.min()) && std::isnan(row.min)))
            << row.attributes;
        EXPECT_TRUE(band.width() == row.width || (std::isnan(band.width()) && std::isnan(row.width)))
            << row.attributes;
        EXPECT_EQ(band.title(), row.title) << row.attributes;
    }
    // A hint takes an empty title as no title and falls back to its default, whereas a band above
    // keeps the empty one.
    EXPECT_EQ(Hint(xml::parse(R"(<hint title=""/>)")).title(), "Hint");
    EXPECT_EQ(Hint(xml::parse(R"(<hint title="Think of the past"/>)")).title(), "Think of the past");
}

// The texts true and false become booleans, other text stays text, a param without a value reads
// as an empty string and an absent param gives an invalid QVariant. Marking is delayed unless the
// value is false or the param is absent, so yes and the empty string switch it on. The last row
// has a question but no such param and reports no questions: both are needed.
TEST(ExerciseModel, SettingsDecideMarkingAndWhenTheScoreIsWritten)
{
    const struct {
        QString param;
        QVariant value;
        bool isDelayed;
        bool hasQuestions;
    } rows[] = {
        {R"(<param name="delayedMarking" value="true"/>)", true, true, true},
        {R"(<param name="delayedMarking" value="false"/>)", false, false, true},
        {R"(<param name="delayedMarking" value="yes"/>)", "yes", true, true},
        {R"(<param name="delayedMarking"/>)", "", true, true},
        {"", QVariant(), false, false},
    };
    for (const auto& row : rows) {
        const ExercisePtr exercise =
            makeExercise("<questions><GapFillQuestion/></questions><settings>" + row.param + "</settings>");
        const QVariant value = exercise->model()->getSettingParam("delayedMarking");
        EXPECT_EQ(value, row.value) << row.param;
        // The type is compared as well, so that the boolean true and the text true cannot pass for
        // one another.
        EXPECT_EQ(value.typeId(), row.value.typeId()) << row.param;
        EXPECT_EQ(exercise->isDelayedMarking(), row.isDelayed) << row.param;
        EXPECT_EQ(exercise->hasQuestions(), row.hasQuestions) << row.param;
    }
    // The other half of that rule: the param is there, but no question is.
    EXPECT_FALSE(
        makeExercise(R"(<settings><param name="delayedMarking" value="true"/></settings>)")->hasQuestions());
    // An exercise without a model still answers these calls, and hasModel tells this case apart.
    const ExercisePtr plain = makeExercise(QString());
    EXPECT_FALSE(plain->hasModel());
    EXPECT_FALSE(plain->hasQuestions());
    EXPECT_TRUE(plain->getRule().isNull());
}

// One body serves three kinds of question. One answer names an element that does not exist, and
// another names an element with markup inside, so both edge cases of reading a node are covered.
TEST(ExerciseModel, TheNodesThatAnswersAndTargetsName)
{
    const ExercisePtr exercise = makeExercise(
        R"(<questions>
             <DragQuestion source="{input.drop}"><answer source="w1" score="1"/><answer source="w2"/></DragQuestion>
             <MultipleChoiceQuestion><answer source="o1" correct="true"/><answer source="gone"/></MultipleChoiceQuestion>
             <GapFillQuestion source="t1"><answer value="x"><feedback source="fb"/></answer></GapFillQuestion>
           </questions>)",
        R"(<input id="d1" class="drop"/><input id="d2" class="drop"/><span id="w1">ship</span><span id="w2">boat</span>
           <p id="o1"><b>a</b> harbour</p><input id="t1"/>)");
    const Model& model = *exercise->model();

    QStringList ids;
    for (const xml::Node& node : model.getAllSourceNodes())
        ids << node.attribute("id");
    // Nodes named by questions and nodes named by answers are both in the list. The answer whose
    // source is gone adds nothing, as no element has that id.
    EXPECT_THAT(ids, ElementsAre("d1", "d2", "w1", "w2", "o1", "t1"));

    EXPECT_EQ(model.getPossibleAnswersForNode(exercise->getElementById("d2")),
              model.questions()[0]->answers());
    // A word to be dragged is itself an answer, so asking for the answers that may go there gives
    // none. The drop target above leads to its question's answers because the question's own
    // source names it.
    EXPECT_THAT(model.getPossibleAnswersForNode(exercise->getElementById("w1")), IsEmpty());
    // Feedback on one answer of one question is enough.
    EXPECT_TRUE(model.hasQuestionFeedback());
    EXPECT_EQ(model.questions()[0]->answers()[0]->toReadableString(*exercise), "ship");
    EXPECT_EQ(model.questions()[1]->answers()[0]->toReadableString(*exercise),
              R"(<p id="o1"><b>a</b> harbour</p>)")
        << "a node that holds elements reads as its markup";
    // An answer whose node cannot be found reads as empty text instead of failing.
    EXPECT_EQ(model.questions()[1]->answers()[1]->toReadableString(*exercise), "");
    // Score 1 makes the first answer correct; the second has neither a score nor a correct
    // attribute and is left out.
    EXPECT_EQ(model.questions()[0]->getCorrectAnswers(), QList{model.questions()[0]->answers()[0]});
}

TEST(ExerciseModel, ViewSectionsAndPopUps)
{
    const ExercisePtr exercise = makeExercise(
        R"(<view><name>KinetPlayerView</name><param name="src" value="media/harbour.mp4"/></view>
           <popups><popup click="{span.word}" source="glossary"/></popups>
           <settings><param name="rule" value="Use the past simple."/></settings>)");
    const Model& model = *exercise->model();
    EXPECT_EQ(model.view(), "KinetPlayerView");
    EXPECT_EQ(model.getViewParam("src"), "media/harbour.mp4");
    // A param that the view does not define reads as an empty string.
    EXPECT_EQ(model.getViewParam("speed"), "");
    EXPECT_EQ(model.popups().size(), 1);
    EXPECT_EQ(exercise->getRule(), "Use the past simple.");
    // The test passes no body text, and the section is present all the same.
    EXPECT_TRUE(exercise->hasSection("body"));
    EXPECT_FALSE(exercise->hasSection("readingText"));
    // Nothing in the settings asks for case sensitivity, so this is the default.
    EXPECT_FALSE(exercise->isCaseSensitive());
}

// Replacing the document swaps the model but leaves the uid, so a run filed under that uid can
// still be found. Two separate exercises have to differ in uid first, or the later equality would
// prove nothing.
TEST(ExerciseModel, ANewDocumentBringsItsModelAndKeepsTheUid)
{
    const ExercisePtr exercise = makeExercise("<questions><GapFillQuestion/></questions>");
    const QString uid = exercise->uid();
    EXPECT_NE(makeExercise("<questions/>")->uid(), uid);

    int changes = 0;
    // Connected after construction, so the count covers the replacement alone.
    QObject::connect(exercise.get(), &Exercise::modelChanged, [&] { ++changes; });
    exercise->setXml(makeExercise("<questions><GapFillQuestion/><DragQuestion/></questions>")->xml());
    EXPECT_EQ(exercise->model()->questions().size(), 2);
    EXPECT_EQ(exercise->uid(), uid);
    EXPECT_EQ(changes, 1);
}

// Three writes give two signals: unmarked to marked, no change, and back to unmarked.
TEST(ExerciseModel, MarkedStateIsAnnouncedOnlyWhenItChanges)
{
    const ExercisePtr exercise = makeExercise("<questions/>");
    int changes = 0;
    QObject::connect(exercise.get(), &Exercise::isExerciseMarkedChanged, [&] { ++changes; });
    exercise->setExerciseMarked(true);
    exercise->setExerciseMarked(true);
    exercise->setExerciseMarked(false);
    EXPECT_EQ(changes, 2);
}

// Being linked, shown and enabled are separate answers: one row is shown but not linked, another
// is hidden yet enabled. Without the attribute all three hold. Text that is no number is not
// treated as absent: it is neither linked nor shown, but still enabled.
TEST(ExerciseModel, MenuFlags)
{
    const struct {
        QString flag;
        bool links;
        bool shows;
        bool enabled;
    } rows[] = {
        {R"(enabledFlag="3")", true, true, true},
        {R"(enabledFlag="11")", false, true, false},
        {R"(enabledFlag="1")", false, true, true},
        {R"(enabledFlag="129")", false, false, true},
        {"", true, true, true},
        {R"(enabledFlag="junk")", false, false, true},
    };
    for (const auto& row : rows) {
        const xml::Node node = xml::parse("<exercise " + row.flag + "/>");
        EXPECT_EQ(Exercise::linkExerciseInMenu(node), row.links) << row.flag;
        EXPECT_EQ(Exercise::showExerciseInMenu(node), row.shows) << row.flag;
        EXPECT_EQ(Exercise::exerciseEnabledInMenu(node), row.enabled) << row.flag;
    }
    // A null node is what a search without a match may hand over, and it has to be answered with
    // false.
    EXPECT_FALSE(Exercise::linkExerciseInMenu({}));
    EXPECT_FALSE(Exercise::exerciseEnabledInMenu({}));
}

// Putting a key that is already there moves it to the end, so a, b, a leaves b, a. The two keys
// are equal in name and content, which shows that the map tells nodes apart by identity.
TEST(ExerciseModel, AnAnswerMapKeepsTheOrderOfTheLatestPuts)
{
    const xml::Node a = xml::Node::element("input");
    const xml::Node b = xml::Node::element("input");
    const AnswerPtr answer = TextAnswer::create(xml::Node::element("answer"));
    AnswerMap map;
    map.put(a, answer);
    map.put(b, answer);
    map.put(a, answer);
    EXPECT_EQ(map.keys(), (xml::NodeList{b, a}));
    // A null node is refused, so a failed lookup cannot slip in as an entry.
    EXPECT_THAT([&] { map.put({}, answer); },
                FailsWith("Attempted to put an entry into the map with a null key"));
}

} // namespace vindemar::test
