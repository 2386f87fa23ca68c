/*
 * Shows the marking, feedback, reminder and hint windows in a Qt Quick window and checks what they
 * display, send and write. The fixture registers the proxies, the exercise and its windows with a
 * facade, sets up the layer that holds the pop-ups and moves time by a clock advanced by hand. A
 * typical test starts an exercise, types an answer or sends a request, waits for the delay to pass
 * and then looks at the windows in the layer. The Sent mediator records what the windows send
 * back. The last three tests call plain functions for title bar styles, dragging and placeholders,
 * and use none of this.
 */
#include "exercise/ExercisePopUps.h"
#include "exercise/FeedbackWindows.h"
#include "exercise/PopUpWindows.h"
#include "media/Media.h"
#include "platform/messaging/Mediator.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "richtext/ComponentElements.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "shell/OrvelApplication.h"
#include "shell/OrvelFacade.h"
#include "tests/exercise/Exercises.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

namespace {

// Gives fixed texts, so tests can compare the exact words in a window.
class Copy : public CopyProxy {
public:
    QString getCopyForId(const QString& id, const CopyReplacements& replace) const override
    {
        static const QHash<QString, QString> texts{
            {"tryAgainButton", "Try again"},        {"seeAnswersButton", "See the answers"},
            {"moveForwardButton", "Next"},          {"markingCorrect", "Right: {count}"},
            {"markingIncorrect", "Wrong: {count}"}, {"markingMissed", "Not answered: {count}"},
            {"correctFeedbackTitle", "Well done"},  {"incorrectFeedbackTitle", "Not quite"},
            {"generalFeedbackTitle", "Feedback"},
        };
        // An id that is not in the table comes back as itself, which makes it easy to spot in a
        // failed comparison.
        QString text = texts.value(id, id);
        // Keys are looked for in braces: with a count of 1, the text for wrong answers becomes
        // Wrong: 1.
        for (auto at = replace.begin(); at != replace.end(); ++at)
            text.replace("{" + at.key() + "}", at.value());
        return text;
    }
};

/// What the marking window's buttons ask for, in order.
class Sent : public Mediator {
public:
    Sent()
        : Mediator("Sent")
    {
        // Names are added as they arrive, so a comparison with the whole list also proves that
        // nothing else was sent. Scores go into a list of their own because their marks are
        // examined.
        listen(EXERCISE_TRY_AGAIN, [this] { names << "try again"; });
        listen(ANSWERS_SHOW, [this] { names << "answers"; });
        listen(EXERCISE_SHOW_NEXT, [this] { names << "next"; });
        listen(MARKING_SHOWN, [this] { names << "shown"; });
        listen(SCORE_WRITE, [this](const ExerciseMarkPtr& mark) { scores.push_back(mark); });
    }

    QStringList names;
    std::vector<ExerciseMarkPtr> scores;
};

class Application : public OrvelApplication {
public:
    Application()
    {
        addState("title");
        setSkin(QUrl::fromLocalFile(sourcePath("tests/shell/skins/ApplicationSkin.qml")));
    }
};

// With this setting, showing the marking also writes a score; tests leave it out to cover the
// other case.
constexpr auto Delayed = R"(<settings><param name="delayedMarking" value="true"/></settings>)";

// The correct answer's feedback has no title, so its window needs one from the copy texts, while
// the wrong answer's brings its own. The settings are markup that joins the same model after the
// questions.
QString gapWithFeedback(const QString& settings = {})
{
    return R"(<questions><GapFillQuestion source="a">
                <answer value="ferry" correct="true"><feedback source="fb1"/></answer>
                <answer value="boat"><feedback source="fb2" title="Look again"/></answer>
                <hint source="h1"/>
              </GapFillQuestion></questions>)"
           + settings;
}
// The typed answer occurs twice in the first feedback, which shows that filling it in does not
// stop at the first place.
constexpr auto GapBody = R"(<input id="a"/>
    <div id="fb1"><p>You wrote {{=yourAnswer}}; the answer is {{=correctAnswer}}. Again: {{=yourAnswer}}</p></div>
    <div id="fb2"><p>Not {{=yourAnswer}}.</p></div>
    <div id="h1"><p>It carries cars.</p></div>)";

} // namespace

class ExercisePopUpsTest : public Screen {
protected:
    ExercisePopUpsTest()
    {
        registerMediaTypes();
        facade.registerProxy<Copy>();
        facade.registerProxy<ConfigProxy>();
        menu = &facade.registerProxy<OrvelProxy>();
        registerExercise(facade);
        registerExercisePopUps(facade);
        registerFeedbackWindows(facade);
        sent = &facade.registerMediator<Sent>();
        // setMenu writes through the menu pointer, so the proxy has to be registered before this.
        setMenu(R"(<unit id="3"><exercise id="7" href="units/ex1.xml"/></unit>)");
        // The layer's window is set by a static call and outlives one test, which is why the
        // destructor sets it back to null.
        PopUpLayer::setApplicationWindow(&window);
        show(application);
    }
    // Closes the windows a test left open and lets that finish while the facade and the
    // application still exist, since members are destroyed after this body. Only then is the
    // window taken away from the layer.
    ~ExercisePopUpsTest() override
    {
        for (QQuickItem* popUp : layer()->popUps())
            layer()->removePopUp(popUp);
        settle();
        PopUpLayer::setApplicationWindow(nullptr);
    }

    // The menu's id 10 and the course's id 2 wrapped around the units are the first two parts of
    // the expected uid 10.2.3.7.
    void setMenu(const QString& units)
    {
        const QString text =
            R"(<orvel><head><script id="model" type="application/xml"><menu id="10"><course id="2">)" + units
            + "</course></menu></script></head><body/></orvel>";
        menu->setMenuXHTML({});
        menu->setMenuXHTML(std::make_shared<XHTML>(
            xml::parse(text), std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", "content")));
    }
    // Starting has to come before the lookup: the run is found under the exercise's uid, and the
    // result is dereferenced without a check. The exercise is also kept in the fixture, because
    // type and the marking requests use it.
    ExerciseProxy& start(const ExercisePtr& exercise)
    {
        // The parameter hides the member of the same name, hence this.
        this->exercise = exercise;
        facade.sendNotification(EXERCISE_START, exercise);
        return *facade.retrieveProxy<ExerciseProxy>(exercise->uid());
    }
    // Sends the answer straight to the first question, so no input field takes part. The body
    // needs an element with the id a.
    void type(const QString& text)
    {
        const QuestionPtr question = exercise->model()->questions().first();
        facade.sendNotification(QUESTION_STRING_ANSWER,
                                {exercise, question, text, exercise->getElementById("a")});
    }
    // Moves the test's clock and then lets the work that has become due run, so no real time is
    // spent on delays.
    void wait(std::chrono::milliseconds span)
    {
        clock.advance(span);
        settle();
    }

    PopUpLayer* layer() { return PopUpLayer::of(&application); }
    // Keeps the layer's order, on which the tests with a second window rely. A pop-up of another
    // type would appear as a null pointer.
    QList<TitleWindow*> windows()
    {
        QList<TitleWindow*> found;
        for (QQuickItem* popUp : layer()->popUps())
            found << qobject_cast<TitleWindow*>(popUp);
        return found;
    }
    /// The rich-text host in a window's content.
    static richtext::XHTMLRichText* hostIn(TitleWindow* window)
    {
        // Both casts may fail, so a window with other content gives null.
        const auto* panel = qobject_cast<FeedbackPanel*>(window->content());
        return panel ? qobject_cast<richtext::XHTMLRichText*>(panel->content()) : nullptr;
    }
    /// The text that a window's content shows.
    static QString shownText(TitleWindow* window)
    {
        const richtext::XHTMLRichText* host = hostIn(window);
        // Until the text has been composed there is nothing to read; an empty result then makes
        // the comparison fail instead of crashing the test.
        if (!host || !host->rootRenderFlow() || !host->rootRenderFlow()->composition())
            return {};
        return host->rootRenderFlow()->composition()->flow().text().trimmed();
    }

    OrvelFacade facade;
    Application application;
    // Both pointers refer to objects that the facade created on registration, and the fixture does
    // not delete them.
    OrvelProxy* menu = nullptr;
    Sent* sent = nullptr;
    ExercisePtr exercise;
};

TEST_F(ExercisePopUpsTest, TheMarkingWindowShowsTheCountsAndWritesOneScoreARun)
{
    ExerciseProxy& run = start(makeExercise(gapWithFeedback(Delayed), GapBody));
    // The answer boat is a wrong one, so the window has to count none right, one wrong and none
    // unanswered.
    type("boat");
    clock.advance(1500ms);
    facade.sendNotification(MARKING_SHOW, exercise);
    settle();

    ASSERT_EQ(windows().size(), 1);
    TitleWindow* window = windows().first();
    EXPECT_EQ(window->title(), "Marking");
    EXPECT_FALSE(window->isCloseButtonVisible());
    EXPECT_EQ(find("correctLabel")->property("text").toString(), "Right: 0");
    EXPECT_EQ(find("incorrectLabel")->property("text").toString(), "Wrong: 1");
    EXPECT_EQ(find("missedLabel")->property("text").toString(), "Not answered: 0");
    EXPECT_EQ(find("tryAgainButton")->property("text").toString(), "Try again");
    // Opened at once, in the middle.
    EXPECT_NEAR(window->x() + window->width() / 2, application.width() / 2, 1);
    EXPECT_NEAR(window->y() + window->height() / 2, application.height() / 2, 1);

    ASSERT_EQ(sent->scores.size(), 1u);
    EXPECT_EQ(sent->scores[0]->incorrectCount(), 1);
    // The clock was moved by 1.5 seconds and 2 is written, so the duration is not simply cut to
    // whole seconds.
    EXPECT_EQ(sent->scores[0]->duration(), 2);
    EXPECT_EQ(sent->scores[0]->UID(), "10.2.3.7");
    // The score is not in this list because the mediator keeps scores apart.
    EXPECT_EQ(sent->names, QStringList{"shown"});
    EXPECT_TRUE(run.exerciseMarkWritten());

    // Try again, then marking again in the same run: no second score.
    tap(find("tryAgainButton"));
    settle();
    EXPECT_TRUE(windows().isEmpty());
    // Trying again lifts the marked state but not the record that a score was written. That is why
    // the window can open a second time below while the number of scores stays at 1.
    EXPECT_FALSE(run.exerciseMarked());
    facade.sendNotification(MARKING_SHOW, exercise);
    settle();
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(sent->scores.size(), 1u);
}

TEST_F(ExercisePopUpsTest, EachMarkingButtonSendsItsChoiceAndCloses)
{
    const struct {
        const char* button;
        QString sent;
    } rows[] = {
        {"tryAgainButton", "try again"}, {"seeAnswersButton", "answers"}, {"moveForwardButton", "next"}};
    // One run serves all three rows: each button closes the window, and the next request opens it
    // again.
    start(makeExercise(gapWithFeedback(Delayed), GapBody));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        facade.sendNotification(MARKING_SHOW, exercise);
        settle();
        // Opening the window has already added an entry, so the list is cleared to leave what the
        // button itself sends.
        sent->names.clear();
        tap(find(row.button));
        settle();
        EXPECT_EQ(sent->names, QStringList{row.sent});
        EXPECT_TRUE(windows().isEmpty());
    }
}

// The first row delays marking, but the menu has no entry for the exercise's file, so there is no
// identifier to write under. The second has the entry but no delayed marking. In both, the window
// opens and announces itself, and the run stays without a written score.
TEST_F(ExercisePopUpsTest, WithoutDelayedMarkingOrAKnownIdentifierNoScoreIsWrittenButTheMarksShow)
{
    const struct {
        QString settings;
        QString menuUnits;
        int logged;
    } rows[] = {
        {Delayed, R"(<unit id="3"><exercise id="7" href="units/other.xml"/></unit>)", 1},
        {"", R"(<unit id="3"><exercise id="7" href="units/ex1.xml"/></unit>)", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings.toStdString());
        // The menu is in place before the exercise starts, so the run and its marking work with
        // this row's entries.
        setMenu(row.menuUnits);
        sent->names.clear();
        ExerciseProxy& run = start(makeExercise(gapWithFeedback(row.settings), GapBody));
        facade.sendNotification(MARKING_SHOW, exercise);
        settle();
        EXPECT_EQ(windows().size(), 1);
        EXPECT_TRUE(sent->scores.empty());
        EXPECT_FALSE(run.exerciseMarkWritten());
        EXPECT_EQ(sent->names, QStringList{"shown"});
        EXPECT_EQ(log.count("The score is not written"), row.logged);
        // The next row expects exactly one window, so this one has to be gone by then.
        windows().first()->requestClose();
        settle();
    }
}

// The typed text matches neither answer. The feedback of the first answer is shown all the same,
// but under the title for a wrong answer.
TEST_F(ExercisePopUpsTest, AnswerFeedbackShowsTheAnswerAsTypedAfterADelay)
{
    ExerciseProxy& run = start(makeExercise(gapWithFeedback(), GapBody));
    // Holds a tag, an ampersand and a placeholder of its own. All of it has to appear exactly as
    // typed: not read as markup and not filled in a second time.
    const QString typed = "<b>&{{=yourAnswer}}";
    type(typed);
    settle();
    EXPECT_TRUE(windows().isEmpty());
    // The run counts the feedback as seen when the request is taken up, before the window is
    // there.
    EXPECT_TRUE(run.exerciseFeedbackSeen);
    wait(150ms);

    ASSERT_EQ(windows().size(), 1);
    TitleWindow* window = windows().first();
    EXPECT_EQ(window->title(), "Not quite");
    EXPECT_EQ(shownText(window), "You wrote " + typed + "; the answer is ferry. Again: " + typed);
    // The exercise keeps its placeholders.
    EXPECT_TRUE(exercise->toXMLString().contains("{{=yourAnswer}}"));
    EXPECT_FALSE(exercise->toXMLString().contains("<b>&amp;"));
}

// The same feedback is requested in both rows, and only the marked state differs. The window of
// the first row is still open in the second and takes the new title, so the count stays at 1.
TEST_F(ExercisePopUpsTest, FeedbackTitlesFollowTheAnswerUntilTheExerciseIsMarked)
{
    ExerciseProxy& run = start(makeExercise(gapWithFeedback(), GapBody));
    const FeedbackPtr correct = exercise->model()->questions().first()->answers().first()->feedback();
    const struct {
        bool marked;
        QString title;
    } rows[] = {{false, "Well done"}, {true, "Feedback"}};
    for (const auto& row : rows) {
        if (row.marked)
            run.getExerciseMark();
        // The request is sent directly with its own substitutions, so the title cannot depend on
        // anything typed.
        facade.sendNotification(FEEDBACK_SHOW, {exercise, correct, Substitutions{{"yourAnswer", "ferry"}}});
        wait(150ms);
        ASSERT_EQ(windows().size(), 1);
        EXPECT_EQ(windows().first()->title(), row.title);
    }
}

// The second answer comes 100 ms after the first and does not start the delay again: 50 ms later
// the window is open, with the second answer's title and text. The last 300 ms show that no
// further window follows from either request.
TEST_F(ExercisePopUpsTest, RequestsWhileWaitingShowOneWindowWithTheLastContent)
{
    start(makeExercise(gapWithFeedback(), GapBody));
    type("ferry");
    wait(100ms);
    type("boat");
    wait(50ms);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().first()->title(), "Look again");
    EXPECT_EQ(shownText(windows().first()), "Not boat.");
    wait(300ms);
    EXPECT_EQ(windows().size(), 1);
}

TEST_F(ExercisePopUpsTest, AReminderShowsTheTextItCarries)
{
    // No exercise has been started, since a reminder brings its text along.
    facade.sendNotification(FEEDBACK_REMINDER_SHOW, QString("Listen to the clip first."));
    wait(100ms);
    facade.sendNotification(FEEDBACK_REMINDER_SHOW, QString("Listen to it again."));
    wait(100ms);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().first()->title(), "Feedback");
    // Ends the test if the item is absent, as the next line reads from it.
    ASSERT_NE(find("reminderText"), nullptr);
    EXPECT_EQ(find("reminderText")->property("text").toString(), "Listen to it again.");

    // While it is open, another shows nothing.
    facade.sendNotification(FEEDBACK_REMINDER_SHOW, QString("Read the question."));
    // Longer than the delay, so a second window would have appeared by now. An open feedback
    // window takes new content, but an open reminder keeps what it has.
    wait(200ms);
    EXPECT_EQ(windows().size(), 1);
    EXPECT_EQ(find("reminderText")->property("text").toString(), "Listen to it again.");
}

// The window is open after the first 150 ms. A key 200 ms later is ignored, and one after 200 ms
// more closes it, so the time during which keys are ignored ends between the two.
TEST_F(ExercisePopUpsTest, KeysCloseTheWindowOnlyOnceItHasBeenOpenAWhile)
{
    start(makeExercise(gapWithFeedback(), GapBody));
    type("ferry");
    wait(150ms);
    wait(200ms);
    pressKey(Qt::Key_Escape);
    settle();
    EXPECT_EQ(windows().size(), 1);
    wait(200ms);
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_TRUE(windows().isEmpty());

    // The next request makes a new window.
    type("boat");
    wait(150ms);
    EXPECT_EQ(windows().size(), 1);
}

// Feedback whose source names no element is logged and dropped, and the run does not count it as
// seen.
TEST_F(ExercisePopUpsTest, AMissingSourceShowsNothingAndAHintOpensBesideFeedback)
{
    ExerciseProxy& run = start(makeExercise(gapWithFeedback(), GapBody));
    // Built by hand, as the exercise's own feedback all names elements that exist.
    auto missing = std::make_shared<Feedback>(xml::Node::element("feedback", {{"source", "nowhere"}}));
    facade.sendNotification(FEEDBACK_SHOW, {exercise, missing, std::nullopt});
    wait(200ms);
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_FALSE(run.exerciseFeedbackSeen);
    EXPECT_EQ(log.count("Unable to find feedback source nowhere"), 1);

    type("ferry");
    // The hint has a window of its own and does not replace the feedback. It was asked for second
    // and is therefore at index 1.
    facade.sendNotification(HINT_SHOW, {exercise, exercise->model()->questions().first()});
    wait(150ms);
    ASSERT_EQ(windows().size(), 2);
    EXPECT_EQ(windows()[1]->title(), "Hint");
    EXPECT_EQ(shownText(windows()[1]), "It carries cars.");
    EXPECT_EQ(run.exerciseFeedbackSeen, true);
}

TEST_F(ExercisePopUpsTest, FeedbackContentSitsInAScrollerOfItsOwnSize)
{
    start(makeExercise(gapWithFeedback(), GapBody));
    type("ferry");
    wait(150ms);
    auto* panel = qobject_cast<FeedbackPanel*>(windows().first()->content());
    QQuickItem* scroller = scrollerAround(panel->content());
    // The text keeps its width of 300 while the scroller around it is at least 400 wide (450 less
    // 50) and at most 280 high (320 less 40).
    EXPECT_EQ(panel->content()->width(), 300);
    EXPECT_GE(scroller->width() + 50, 450);
    EXPECT_LE(scroller->height() + 40, 320);
}

/// An exercise whose stylesheet styles its feedback and the windows' title bars.
ExercisePtr styledExercise(const QString& style)
{
    // A copy of the current settings is changed and handed to the parser, so whitespace is kept
    // for this document without affecting others.
    xml::Settings settings = xml::Settings::current();
    settings.ignoreWhitespace = false;
    // The model, the styles and the body are in one document, because the feedback windows take
    // both their look and their clips from the exercise they belong to.
    const QString text = R"(<orvel><head><script id="model" type="application/xml">)" + gapWithFeedback()
                         + "</script><style>" + style
                         + R"(</style></head><body><section id="body"><input id="a"/>
            <div id="fb1"><p>Right: <span id="said" class="said">{{=yourAnswer}}</span></p>
              <p><audio id="clip" src=")"
                         + sourcePath("samples/media/gulls.mp3") + R"(" controls="compact"/></p></div>
            <div id="fb2"><p>Not {{=yourAnswer}}.</p></div>
            <div id="h1"><p class="said">It carries cars.</p></div></section></body></orvel>)";
    return std::make_shared<Exercise>(xml::parse(text, settings),
                                      std::make_shared<Href>(Href::EXERCISE, "units/ex1.xml", "content"));
}

TEST_F(ExercisePopUpsTest, FeedbackShowsThroughTheRichTextHostWithTheDocumentsStylesAndClips)
{
    start(styledExercise(".said { color: #8a2be2; font-weight: bold }"));
    type("ferry");
    wait(150ms);
    ASSERT_EQ(windows().size(), 1);
    richtext::XHTMLRichText* host = hostIn(windows().first());
    ASSERT_TRUE(host && host->rootRenderFlow());
    EXPECT_EQ(host->width(), 300);
    // The host is as high as its text needs, so nothing is cut off and scrolling is left to what
    // surrounds it.
    EXPECT_EQ(host->height(), host->implicitHeight());
    EXPECT_GT(host->height(), 20);
    EXPECT_TRUE(shownText(windows().first()).startsWith("Right: ferry"));

    textflow::FlowElement* flow = host->rootRenderFlow()->textFlow();
    textflow::FlowElement* said = nullptr;
    // Goes through the whole flow, as the styled span is nested inside a paragraph.
    flow->walk([&said](textflow::FlowElement& element) {
        if (element.id == "said")
            said = &element;
    });
    ASSERT_NE(said, nullptr);
    // Style values arrive in the flow as strings, with font-weight stored under the name
    // fontWeight.
    EXPECT_EQ(said->format.value("color"), "#8a2be2");
    EXPECT_EQ(said->format.value("fontWeight"), "bold");

    const auto clips = flow->elementsOf<richtext::AudioElement>();
    ASSERT_EQ(clips.size(), 1U);
    ASSERT_TRUE(clips.front()->hasComponent());
    // The clip's control has to be inside the host's item tree, or it would not be laid out and
    // scrolled with the text.
    EXPECT_TRUE(host->isAncestorOf(clips.front()->getComponent()));
    QQuickItem* control = find("compactComponent");
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->isVisible());

    // A hint is shown the same way.
    facade.sendNotification(HINT_SHOW, {exercise, exercise->model()->questions().first()});
    wait(150ms);
    ASSERT_EQ(windows().size(), 2);
    ASSERT_TRUE(hostIn(windows()[1]));
    EXPECT_EQ(shownText(windows()[1]), "It carries cars.");
}

TEST_F(ExercisePopUpsTest, TheTitleBarTakesTheDocumentsColoursAndKeepsThemWhileOpen)
{
    // The first rule applies whatever the answer, and the other two add to it or override it by
    // the answer's class. For a correct answer the background thus comes from the second rule, and
    // the text colour and the opacity of 0.8 from the first.
    start(styledExercise(R"(feedback.titlebar { color: #fafafa; opacity: 0.8 }
        feedback.titlebar.correct { background-color: #2f6f4f }
        feedback.titlebar.incorrect { background-color: black; color: #000000; opacity: 0 })"));
    type("ferry");
    wait(150ms);
    ASSERT_EQ(windows().size(), 1);
    TitleWindow* window = windows().first();
    EXPECT_EQ(window->style("popUpBarColor").value<QColor>(), QColor("#2f6f4f"));
    EXPECT_DOUBLE_EQ(window->style("popUpBarAlpha").toDouble(), 0.8);
    EXPECT_EQ(window->style("popUpBarTextColor").value<QColor>(), QColor("#fafafa"));
    QQuickItem* fill = find("tbFill");
    ASSERT_NE(fill, nullptr);
    // Checks the item that is drawn too, since a style could be stored in the window without
    // reaching the bar.
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#2f6f4f"));
    EXPECT_DOUBLE_EQ(fill->opacity(), 0.8);

    // Black and an opacity of 0 are no setting: the open window keeps what it had.
    type("boat");
    wait(150ms);
    ASSERT_EQ(windows().size(), 1);
    // The new text proves that the second feedback did arrive, so the unchanged colours below are
    // not those of a window that was left alone.
    EXPECT_EQ(shownText(window), "Not boat.");
    EXPECT_EQ(window->style("popUpBarColor").value<QColor>(), QColor("#2f6f4f"));
    EXPECT_DOUBLE_EQ(window->style("popUpBarAlpha").toDouble(), 0.8);
    EXPECT_EQ(window->style("popUpBarTextColor").value<QColor>(), QColor("#fafafa"));

    // The hint window keeps the frame's own look.
    facade.sendNotification(HINT_SHOW, {exercise, exercise->model()->questions().first()});
    wait(150ms);
    ASSERT_EQ(windows().size(), 2);
    EXPECT_FALSE(windows()[1]->style("popUpBarColor").isValid());
}

// In the string, feedback matches the selector without a dot, and the other words match as
// classes. With correct added, the rule with two classes outweighs the one with titlebar alone, so
// the background is #00aa00. With neutral added, the winning colour is black, which counts as
// unset: the result is nullopt and not the #101010 of the weaker rule.
TEST(TitleBarStyle, ComesFromTheClassesOfTheAnswer)
{
    css::Cascade sheets;
    sheets.parse(R"(feedback { color: #101010 } .titlebar { background-color: rgb(10, 20, 30); opacity: 2 }
        .titlebar.correct { background-color: #00aa00 } feedback.neutral { color: black })");
    const struct {
        QString classes;
        std::optional<QColor> background;
        std::optional<QColor> text;
    } rows[] = {
        {"feedback titlebar ", QColor(10, 20, 30), QColor("#101010")},
        {"feedback titlebar correct", QColor("#00aa00"), QColor("#101010")},
        {"feedback titlebar neutral", QColor(10, 20, 30), std::nullopt},
    };
    for (const auto& row : rows) {
        const TitleBarStyle style = FeedbackWindows::titleBarStyleOf(sheets, row.classes);
        EXPECT_EQ(style.backgroundColor, row.background) << row.classes.toStdString();
        EXPECT_EQ(style.color, row.text) << row.classes.toStdString();
        // The stylesheet says 2, which is limited to 1.
        EXPECT_EQ(style.opacity, 1.0) << row.classes.toStdString();
    }
    // Without a rule the opacity stays unset, which differs from an opacity of 1.
    EXPECT_EQ(FeedbackWindows::titleBarStyleOf(css::Cascade(), "feedback titlebar ").opacity, std::nullopt);
}

// A window 200 wide proposed at 700 would end at 900, so it moves to 800 - 200 = 600; one 100 high
// proposed at 550 moves to 500. A window larger than the area goes to 0, 0: aligning its far edges
// would give -100 for both and put its top left corner outside.
TEST(DragClamp, KeepsTheWindowInsideTheArea)
{
    const QSizeF area(800, 600);
    const struct {
        QRectF proposed;
        QPointF placed;
    } rows[] = {
        {{-30, 10, 200, 100}, {0, 10}},   {{700, 10, 200, 100}, {600, 10}}, {{10, -5, 200, 100}, {10, 0}},
        {{10, 550, 200, 100}, {10, 500}}, {{50, 50, 900, 700}, {0, 0}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(clampedInto(row.proposed, area).topLeft(), row.placed) << row.proposed.x();
}

// Values are escaped and filled in a single pass, so the placeholder inside the first value stays
// as text. A name without a value keeps its placeholder.
TEST(Substitution, FillsEveryKnownPlaceholderOnceAndAsText)
{
    const Substitutions values{{"yourAnswer", "<b>&{{=yourAnswer}}"}, {"yourScore", "80"}};
    EXPECT_EQ(FeedbackWindows::substitute("<p>{{=yourAnswer}} {{=yourScore}}% {{=other}}</p>", values),
              "<p>&lt;b&gt;&amp;{{=yourAnswer}} 80% {{=other}}</p>");
}

} // namespace vindemar::test
