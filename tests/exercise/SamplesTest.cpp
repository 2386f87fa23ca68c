/*
 * Checks that the sample exercises are complete and consistent, and that they load and print. The
 * first two tests read the files straight from the source folder, look for references that lead
 * nowhere, and compare the features and the menu with what is expected. The tests on
 * ExerciseLoading send the first sample through the proxy, the print command and HTTP requests
 * instead. A sample added to the folder also needs a place in the menu and a new number in the
 * first test.
 */
#include "exercise/NavigationCommands.h"
#include "tests/exercise/Exercises.h"
#include "tests/services/Services.h"

#include <QDir>
#include <QFileInfo>

namespace vindemar::test {

namespace {

// A relative path, which each use passes through sourcePath().
const QString Unit = "samples/exercises";

ExercisePtr readSample(const QString& name)
{
    // Blanks between elements are kept as text for this parse, since the space between a word and
    // a gap is part of the sentence.
    xml::Settings settings = xml::Settings::current();
    settings.ignoreWhitespace = false;
    return std::make_shared<Exercise>(
        xml::parse(QString::fromUtf8(readFile(sourcePath(Unit + "/" + name))), settings),
        std::make_shared<Href>(Href::EXERCISE, name, sourcePath(Unit)));
}

QStringList sampleNames()
{
    // The pattern leaves out menu.xml. Sorting by name matters, because the menu is compared with
    // this list in order.
    return QDir(sourcePath(Unit)).entryList({"ex*.xml"}, QDir::Files, QDir::Name);
}

/// What is wrong with a sample: a source that names nothing, or content that is not there.
QStringList faultsOf(const Exercise& exercise)
{
    // Faults are collected and not asserted one by one, so a single run names everything that is
    // wrong with a sample.
    QStringList faults;
    const auto requireContent = [&](const QString& source, const QString& what) {
        if (!exercise.selectOne("#" + source))
            faults << what + " names no content: " + source;
    };
    Model& model = *exercise.model();
    for (const QuestionPtr& question : model.questions()) {
        const SourceNodes targets = question->getSourceNodes();
        // A selectable question may do without targets. Any other has to lead to at least one
        // node, and the null check comes first because the lookup may give no list at all.
        if (!question->isSelectable() && (!targets || targets->isEmpty()))
            faults << "no targets: " + question->source();
        if (question->getCorrectAnswers().isEmpty())
            faults << "nothing correct in a " + question->type();
        if (question->hint())
            requireContent(question->hint()->source(), "a hint");
        // Only a null string skips the lookup. A source that is empty but not null is still looked
        // up.
        if (!question->unmatchedFeedbackSource().isNull())
            requireContent(question->unmatchedFeedbackSource(), "feedback for unmatched answers");
        for (const AnswerPtr& answer : question->answers()) {
            const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(answer.get());
            // nodeAnswer is null for an answer that does not point to nodes. The fault below reads
            // its source, so the list given here for such an answer must not be empty.
            const SourceNodes nodes =
                nodeAnswer ? nodeAnswer->getSourceNodes(exercise) : SourceNodes(xml::NodeList{{}});
            if (!nodes || nodes->isEmpty())
                faults << "an answer names nothing: " + nodeAnswer->source();
            if (answer->feedback())
                requireContent(answer->feedback()->source(), "answer feedback");
        }
    }
    for (const FeedbackPtr& band : std::as_const(model.getExerciseFeedback()))
        requireContent(band->source(), "a band");
    // A pop-up has two ends to check: the content it shows, found by its id, and the nodes that
    // open it, of which there may be several.
    for (const xml::Node& popup : model.popups()) {
        requireContent(popup.attribute("source"), "a pop-up");
        const SourceNodes clicked = Model::sourceToNodes(exercise, popup.attribute("click"));
        if (!clicked || clicked->isEmpty())
            faults << "a pop-up link is on nothing";
    }
    // The link has to be a direct child of the head, and its href is resolved against the samples
    // folder, where the file must exist.
    const xml::Node link = exercise.selectOne("head > link[rel=stylesheet]");
    if (!link || !QFileInfo::exists(sourcePath(Unit + "/" + link.attribute("href"))))
        faults << "no shared stylesheet";
    return faults;
}

} // namespace

TEST(ExerciseSamples, EveryExerciseOfTheUnitReadsAndHangsTogether)
{
    const QStringList names = sampleNames();
    // Without this check a folder that could not be found would give an empty list, and the loop
    // below would pass without reading anything.
    ASSERT_EQ(names.size(), 7);

    // Gathers the features of all the samples in one set, so it does not matter which sample shows
    // a feature or how many do.
    QSet<QString> shown;
    for (const QString& name : names) {
        const ExercisePtr exercise = readSample(name);
        ASSERT_TRUE(exercise->hasModel()) << name;
        EXPECT_THAT(faultsOf(*exercise), IsEmpty()) << name;

        Model& model = *exercise->model();
        for (const QuestionPtr& question : model.questions()) {
            shown << question->type();
            if (question->hint())
                shown << "hint";
            for (const AnswerPtr& answer : question->answers()) {
                if (answer->feedback())
                    shown << "answer feedback";
                if (!answer->synonymGroup().isNull())
                    shown << "synonym group";
            }
        }
        // An exercise without questions has nothing to mark, so it does not count as an example of
        // either way of marking.
        if (!model.questions().isEmpty())
            shown << (exercise->isDelayedMarking() ? "delayed marking" : "immediate marking");
        if (!model.getExerciseFeedback().isEmpty())
            shown << "score bands";
        if (!model.popups().isEmpty())
            shown << "pop-up link";
        if (model.hasSettingParam("autoMarkTimeout"))
            shown << "timed";
        if (exercise->hasSection("readingText"))
            shown << "reading text";
        if (!exercise->select("audio.audio-feedback").isEmpty())
            shown << "feedback audio";
        if (!exercise->select(".recorder-button").isEmpty())
            shown << "recorder button";
        if (model.view() == "KinetPlayerView" && !model.getViewParam("src").isEmpty())
            shown << "movie view";
    }
    // The set has no order, hence the unordered match. It has to be exact: a feature that no
    // sample shows any more fails the test, and so does a question type that is not listed here.
    EXPECT_THAT(QStringList(shown.begin(), shown.end()),
                testing::UnorderedElementsAre("GapFillQuestion", "DropDownQuestion", "DragQuestion",
                                              "MultipleChoiceQuestion", "TargetSpottingQuestion",
                                              "ErrorCorrectionQuestion", "immediate marking",
                                              "delayed marking", "reading text", "hint", "answer feedback",
                                              "score bands", "synonym group", "pop-up link", "feedback audio",
                                              "timed", "recorder button", "movie view"));
}

TEST(ExerciseSamples, TheUnitsMenuListsEachExercise)
{
    const XHTML menu(xml::parse(QString::fromUtf8(readFile(sourcePath(Unit + "/menu.xml")))));
    QStringList listed;
    for (const xml::Node& exercise : menu.menu().descendants("exercise"))
        listed << exercise.attribute("href");
    // Compares names and order, so the menu has to list the exercises sorted by file name, each of
    // them once.
    EXPECT_EQ(listed, sampleNames());
}

using ExerciseLoading = Services;

TEST_F(ExerciseLoading, TheLoaderBuildsExercisesAndReportsThoseItCannotRead)
{
    loadCopy();
    openExercisesWith(the<XHTMLProxy>());
    const auto href = std::make_shared<Href>(Href::EXERCISE, "ex01-gap-fill.xml", "content");
    the<XHTMLProxy>().parseAndStore(href,
                                    QString::fromUtf8(readFile(sourcePath(Unit + "/ex01-gap-fill.xml"))));
    // The cast gives null if the loader built something other than an Exercise, which the next
    // check catches before the model is read.
    const auto exercise = std::dynamic_pointer_cast<Exercise>(facade->last(XHTML_LOADED).xhtml);
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->model()->questions().size(), 4);
    // Blanks between words are text, in the body as in the model.
    EXPECT_THAT(exercise->getElementById("q1").parent().toXMLString(), HasText("a <input"));

    // Takes what the first load left behind, so that the exact match below sees only the outcome
    // of the broken exercise.
    outcome();
    const auto broken = std::make_shared<Href>(Href::EXERCISE, "broken.xml", "content");
    the<XHTMLProxy>().parseAndStore(broken, R"(<orvel><head><script id="model" type="application/xml">
        <questions><SortingQuestion><answer value="a"/></SortingQuestion></questions></script></head><body/></orvel>)");
    // A question type that is not known ends in a single error notification, and its context names
    // the type.
    EXPECT_THAT(outcome(), ElementsAre("orvel_error"));
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(), HasText("Unknown question type SortingQuestion"));
}

TEST_F(ExerciseLoading, ThePrintPageShowsTheTextWithLinesForTheGaps)
{
    loadCopy();
    facade->registerCommands({commandFor<ExercisePrintCommand>(EXERCISE_PRINT)});
    // The exercise goes under units/, the path that the Href below gives relative to its folder.
    writeFile("content/harbour/units/ex01-gap-fill.xml", readFile(sourcePath(Unit + "/ex01-gap-fill.xml")));
    const QString folder = standIn->base().resolved(QUrl("Content/harbour")).toString();
    facade->sendNotification(EXERCISE_PRINT,
                             std::make_shared<Href>(Href::EXERCISE, "units/ex01-gap-fill.xml", folder));
    // The command hands the address of the page to the browser, which here records it. The test
    // then fetches that address itself.
    ASSERT_EQ(browser.shown.size(), 1);

    const auto fetch = [this](const QString& address) {
        // The response comes through a callback that writes into this local variable, so fetch has
        // to wait for it before it returns.
        std::optional<HttpResponse> answer;
        http.get(address, &http, [&answer](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return *answer;
    };
    const HttpResponse page = fetch(browser.shown.first());
    EXPECT_TRUE(page.succeeded());
    EXPECT_THAT(page.text(), HasText("<title>At the ticket office</title>"));
    // The gap is printed as a row of underscores within its sentence, and the page must hold no
    // "yourAnswer" text.
    EXPECT_THAT(page.text(), HasText("<p>I'd like a __________ ticket to York, please."));
    EXPECT_THAT(page.text(), HasText(R"(<link rel="stylesheet" href="exercises.css">)"));
    EXPECT_THAT(page.text(), Not(HasText("yourAnswer")));

    const QString gateway = config().remoteGateway;
    // The asterisk is outside the base64 alphabet, so this request has to fail. So does the next
    // one, whose path climbs out of the exercise's folder.
    EXPECT_FALSE(fetch(gateway + "services/print.php?u=not*base64&b=").succeeded());
    EXPECT_FALSE(
        fetch(ExercisePrintCommand::printAddress(gateway, Href(Href::EXERCISE, "../../etc/passwd", folder)))
            .succeeded());
}

} // namespace vindemar::test
