/*
 * Sends navigation requests through a facade and checks, in order, the notifications that follow.
 * The fixture sets a menu with one unit; startAt selects an entry, starts an exercise for it and
 * empties the record of sent notifications, so takeSent later gives what the step under test
 * caused. A next request turns into an offset request, which either stops with a warning about
 * lost data or closes the pop-ups and changes the selected node. The tests for printing, the
 * dictionary and PDFs look at the addresses the browser object was asked to show.
 */
#include "exercise/NavigationCommands.h"
#include "services/config/ConfigProxy.h"
#include "services/notifications/VindemarNotifications.h"
#include "shell/OrvelApplication.h"
#include "tests/exercise/Exercises.h"
#include "tests/support/Screen.h"

#include <QUrlQuery>

namespace vindemar::test {

namespace {

// Entries 6 and 8 share a group and the others have none, so a step has neighbours to pass over.
// Entry 9 has a flag value that disables it, and 5 and 10 are the two ends.
constexpr auto Unit = R"(<unit id="3">
    <exercise id="5" href="units/ex0.xml"/>
    <exercise id="6" href="units/other.xml" group="g"/>
    <exercise id="7" href="units/ex1.xml"/>
    <exercise id="8" href="units/ex2.xml" group="g"/>
    <exercise id="9" href="units/ex3.xml" enabledFlag="11"/>
    <exercise id="10" href="units/ex4.xml"/>
</unit>)";

constexpr auto OneGap =
    R"(<questions><GapFillQuestion source="a"><answer value="ferry" correct="true"/></GapFillQuestion></questions>)";

/// An application whose skin shows nothing.
class Application : public OrvelApplication {
public:
    explicit Application(QUrl skin)
        : m_skin(std::move(skin))
    {
    }

protected:
    // Hands the base class a skin that the test wrote.
    QUrl skinSource() const override { return m_skin; }

private:
    QUrl m_skin;
};

} // namespace

class Navigation : public ExerciseRuns {
protected:
    Navigation()
    {
        // The menu has to be there before startAt looks up an entry in it.
        setMenu(Unit);
        facade.registerProxy<ConfigProxy>();
    }

    /// Starts the exercise of that id, selected in the menu.
    void startAt(const QString& id, const QString& model = OneGap)
    {
        const xml::Node selected = menuExercise(id);
        // The menu entry is selected first and the exercise gets that entry's href, so the run and
        // the selected node refer to the same file.
        facade.proxy<OrvelProxy>().setSelectedNode(selected);
        start(makeExercise(model, R"(<input id="a"/>)", selected.attribute("href")));
        // Drops what the start itself sent, because tests compare whole lists.
        facade.takeSent();
    }

    // Gives a null node if no entry has the id.
    xml::Node menuExercise(const QString& id) const
    {
        for (const xml::Node& exercise : facade.proxy<OrvelProxy>().menu().descendants("exercise")) {
            if (exercise.attribute("id") == id)
                return exercise;
        }
        return {};
    }
};

// Going back from 7 passes over 6 and reaches 5, and going on from 6 passes over 7 and reaches 8.
// A disabled entry is not passed over: from 7 the step meets 9 and goes up, although 10 comes
// after it.
TEST_F(Navigation, NextAndPreviousStayInTheGroupAndGoUpPastTheEnds)
{
    const struct {
        QString from;
        bool isNext;
        QString to;
    } rows[] = {
        {"7", false, "5"}, // over another group's exercise
        {"7", true, ""},   // the next one of the group is disabled
        {"6", true, "8"},  {"5", false, ""}, {"10", true, ""},
    };
    for (const auto& row : rows) {
        startAt(row.from);
        facade.sendNotification(row.isNext ? EXERCISE_SHOW_NEXT : EXERCISE_SHOW_PREVIOUS);
        // Taking the record empties it, so it is kept in a variable for the checks below.
        const QStringList sent = facade.takeSent();
        EXPECT_THAT(sent, Contains("jx/close_all_popups")) << row.from;
        if (row.to.isEmpty()) {
            EXPECT_THAT(sent, Contains("jx/selected_node_up")) << row.from;
        } else {
            EXPECT_THAT(sent, Not(Contains("jx/selected_node_up"))) << row.from;
            EXPECT_EQ(facade.last(SELECTED_NODE_CHANGE).attribute("id"), row.to) << row.from;
        }
    }
}

TEST_F(Navigation, LeavingUnsavedAnswersWaitsForTheLearner)
{
    startAt("5");
    type(0, "a", "ferry");
    facade.takeSent();
    facade.sendNotification(EXERCISE_SHOW_NEXT);
    EXPECT_THAT(facade.takeSent(),
                ElementsAre("jx/exercise_show_next", "jx/exercise_show_offset", "jx/warn_data_loss"));
    // The warning carries the request that was stopped, here the offset request with a body of 1.
    // Sending it again therefore resumes at that step and does not go through the next request a
    // second time.
    const Postponed postponed = facade.last(WARN_DATA_LOSS);
    const auto* carried = std::get_if<Notification>(&postponed);
    // Ends the test if the warning holds another kind of value, since the lines below read through
    // this pointer.
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->name(), "jx/exercise_show_offset");
    EXPECT_EQ(carried->body(EXERCISE_SHOW_OFFSET), 1);

    // The learner agrees to leave, and the warning sends what it held back.
    run().exerciseDirty = false;
    // The dirty flag has to be cleared before this, or the request would be held back again.
    facade.send(*carried);
    EXPECT_THAT(facade.takeSent(),
                ElementsAre("jx/exercise_show_offset", "jx/close_all_popups", "jx/selected_node_change"));
}

// No answer is typed here, so what holds the restart back is score feedback that has not been
// seen. The band starts at 0% and so fits the mark whatever it is.
TEST_F(Navigation, UnseenScoreFeedbackIsOfferedBeforeLeaving)
{
    startAt("7", QString(OneGap)
                     + R"(<settings><feedback><feedback source="band" min="0%"/></feedback></settings>)");
    // Marks the run without showing any feedback, which is the state the warning is about.
    run().getExerciseMark();
    facade.sendNotification(EXERCISE_RESTART);
    EXPECT_THAT(facade.takeSent(), ElementsAre("jx/exercise_restart", "jx/warn_data_loss"));
    EXPECT_EQ(std::get<Notification>(facade.last(WARN_DATA_LOSS)).name(), "jx/exercise_restart");
}

TEST_F(Navigation, RestartSelectsTheSameExerciseAfresh)
{
    startAt("7");
    QList<xml::Node> selections;
    QObject::connect(&facade.proxy<OrvelProxy>(), &OrvelProxy::selectedNodeChanged,
                     [&] { selections << facade.proxy<OrvelProxy>().selectedNode(); });
    facade.sendNotification(EXERCISE_RESTART);
    EXPECT_THAT(facade.takeSent(),
                ElementsAre("jx/exercise_restart", "jx/close_all_popups", "jx/selected_node_change"));
    // The selection is cleared to a null node first, so that selecting the same entry again is a
    // change. The entry itself travels in the notification, and no further selection is made in
    // this test.
    EXPECT_EQ(selections, QList{xml::Node()});
    EXPECT_EQ(facade.last(SELECTED_NODE_CHANGE), menuExercise("7"));
}

// No exercise has been started. The next request is still turned into an offset request, but
// nothing warns, closes or selects.
TEST_F(Navigation, WithoutARunNothingMoves)
{
    facade.sendNotification(EXERCISE_SHOW_NEXT);
    facade.sendNotification(EXERCISE_RESTART);
    EXPECT_THAT(facade.takeSent(),
                ElementsAre("jx/exercise_show_next", "jx/exercise_show_offset", "jx/exercise_restart"));
}

TEST_F(Navigation, ThePrintPageIsGivenTheExerciseAndItsFolder)
{
    facade.proxy<ConfigProxy>().getConfig().remoteGateway = "https://service.example/gateway/";
    facade.sendNotification(EXERCISE_PRINT, std::make_shared<Href>(Href::EXERCISE, "media/ex1.xml", "units"));
    ASSERT_EQ(browser.shown.size(), 1);
    const QUrl shown(browser.shown.first());
    const QUrlQuery query(shown);
    EXPECT_EQ(shown.toString(QUrl::RemoveQuery), "https://service.example/gateway/services/print.php");
    // The value was put into base64 and then percent-encoded, so the query is decoded first and
    // base64 second. The u parameter is the full path and b is its folder.
    EXPECT_EQ(QByteArray::fromBase64(query.queryItemValue("u", QUrl::FullyDecoded).toLatin1()),
              "units/media/ex1.xml");
    EXPECT_EQ(QByteArray::fromBase64(query.queryItemValue("b", QUrl::FullyDecoded).toLatin1()),
              "units/media");
    // Base64's "+", "/" and "=" do not reach the page as something else.
    EXPECT_EQ(ExercisePrintCommand::printAddress("/", Href(Href::EXERCISE, "a>?.xml")),
              "/services/print.php?u=YT4%2FLnhtbA%3D%3D&b=YT4%2FLnhtbA%3D%3D");
}

TEST_F(Navigation, TheDictionaryOpensOnceForAWordClickedWithControlHeld)
{
    ScreenDriver screen;
    Application application(QUrl::fromLocalFile(
        writeFile("Skin.qml", "import QtQuick\nItem { required property QtObject host }")));
    screen.show(application);

    // Ctrl is not held for this click, so no page opens.
    facade.sendNotification(WORD_CLICK, "harbour");
    EXPECT_THAT(browser.shown, IsEmpty());

    settings.setValue("dictionary", "host", "https://words.example/");
    application.isCtrlDown = true;
    facade.sendNotification(WORD_CLICK, "fish & chips?");
    // The lookup before this one has already cleared the Ctrl flag, so this click adds no second
    // page.
    facade.sendNotification(WORD_CLICK, "harbour");
    // The spaces, the ampersand and the question mark are encoded, which keeps the whole phrase
    // inside searchword instead of starting another parameter.
    EXPECT_THAT(browser.shown,
                ElementsAre("https://words.example/results.asp?searchword=fish%20%26%20chips%3F&dict=L"));
    EXPECT_FALSE(application.isCtrlDown);
}

// The uid ends in the ids of the unit and the exercise that hold the file, 3 and 7 here. A file
// that the menu does not list still opens and is still written, with zeros in all four places.
TEST_F(Navigation, APdfCountsAsDoneWithTheIdsOfItsPlaceInTheMenu)
{
    setMenu(R"(<unit id="3"><exercise id="7" href="guide.pdf"/></unit>)");
    const struct {
        QString filename;
        QString uid;
    } rows[] = {{"guide.pdf", "10.2.3.7"}, {"missing.pdf", "0.0.0.0"}};
    for (const auto& row : rows) {
        facade.sendNotification(
            PDF_SHOW, std::make_shared<Href>(Href::EXERCISE, row.filename, "https://cdn.example/content"));
        EXPECT_EQ(browser.shown.last(), "https://cdn.example/content/" + row.filename);
        const ExerciseMarkPtr mark = facade.last(SCORE_WRITE);
        EXPECT_EQ(mark->UID(), row.uid);
        // A PDF has no questions and is not timed, so both numbers are 0.
        EXPECT_EQ(std::tuple(mark->totalQuestions(), mark->duration()), std::tuple(0, 0));
    }

    browser.refuses = true;
    // Drops the notifications of the loop, as the whole list is compared below.
    facade.takeSent();
    facade.sendNotification(PDF_SHOW,
                            std::make_shared<Href>(Href::EXERCISE, "guide.pdf", "https://cdn.example"));
    EXPECT_THAT(facade.takeSent(), ElementsAre(PDF_SHOW.text, VindemarNotifications::NOT_OPENED.text))
        << "a document that did not open is not counted as read";
}

} // namespace vindemar::test
