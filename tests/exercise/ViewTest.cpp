/*
 * Hosts exercise documents in a window and checks which view is chosen, when a run starts and
 * stops, and how answers, marking, taps and focus show in the text. open() puts a document into
 * the map of the Documents mediator and gives its href to a new DynamicView, whose load request is
 * answered from that map. Tests then send notifications, raise item events or click, and read back
 * class attributes, input values and the mediator's counters. open() overwrites the host pointer
 * without deleting the old host, so tests that open twice delete the first one themselves.
 */
#include "exercise/DynamicView.h"
#include "exercise/ExerciseEvents.h"
#include "exercise/ExerciseView.h"
#include "exercise/ExerciseViews.h"
#include "exercise/KinetPlayerView.h"
#include "platform/messaging/Mediator.h"
#include "richtext/ComponentElements.h"
#include "services/config/ConfigProxy.h"
#include "shell/OrvelFacade.h"
#include "tests/exercise/Exercises.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screen.h"

#include <QTest>

namespace vindemar::test {

namespace {

/// Answers every load from the documents it was given, by address, as the loader's cache would.
class Documents : public Mediator {
public:
    Documents()
        : Mediator("Documents")
    {
        // An address that is not in the map gets no reply at all, so a document has to be inserted
        // before a host asks for it.
        listen(XHTML_LOAD, [this](const HrefPtr& href) {
            if (href && byAddress.contains(href->url()))
                sendNotification(XHTML_LOADED, {byAddress.value(href->url()), href});
        });
        // The counters go up with each notification and are not reset here; a test that hosts
        // several documents clears them itself.
        listen(EXERCISE_START, [this] { ++starts; });
        listen(EXERCISE_STOP, [this] { ++stops; });
        listen(QUESTION_INCORRECT_ANSWER, [this] { ++wrongClicks; });
    }

    QHash<QString, XHTMLPtr> byAddress;
    int starts = 0;
    int stops = 0;
    int wrongClicks = 0;
};

// The sources match ids in ChoiceBody. "Ferry" has a capital so that a test can type "ferry" and
// see which spelling ends up in the field.
constexpr auto Choice = R"(<questions>
    <MultipleChoiceQuestion source="q1">
        <answer source="a" correct="true"/><answer source="b" correct="false"/>
    </MultipleChoiceQuestion>
    <GapFillQuestion source="g"><answer value="Ferry" correct="true"/><answer value="boat"/></GapFillQuestion>
</questions>)";
// The draggable d belongs to no question; it is there to show that marking reaches draggables too.
constexpr auto ChoiceBody = R"(<p id="q1">Which? <span id="a">ferry</span> or <span id="b">bus</span></p>
    <p>Gap: <input id="g" type="text"/> and <span draggable="true" id="d">word</span></p>)";

} // namespace

class ExerciseViewTest : public Screen {
protected:
    // OrvelProxy has to be registered before setMenu() fetches it, and the Documents mediator
    // before a host sends its first load.
    ExerciseViewTest()
    {
        facade.registerProxy<ConfigProxy>();
        facade.registerProxy<OrvelProxy>();
        registerExercise(facade);
        registerExerciseViews(facade);
        documents = &facade.registerMediator<Documents>();
        setMenu(R"(<unit id="3"><exercise id="7" href="ex1.xml"/></unit>)");
    }
    // The body of a destructor runs before the members go, so the host is taken down while the
    // facade and its mediators still exist. If the test has already deleted the host, the QPointer
    // is null and the delete does nothing.
    ~ExerciseViewTest() override
    {
        delete host.data();
        settle();
    }

    // Wraps the given units in menu 10 and course 2. The units must contain an exercise, since the
    // first one found becomes the selected node.
    void setMenu(const QString& units)
    {
        const QString text = R"(<orvel><head><script id="model" type="application/xml"><menu id="10">)"
                             R"(<course id="2" caption="Sea Travel">)"
                             + units + "</course></menu></script></head><body/></orvel>";
        auto& orvel = facade.proxy<OrvelProxy>();
        orvel.setMenuXHTML(std::make_shared<XHTML>(
            xml::parse(text), std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", "content")));
        // Read back from the proxy, so the menu has to be set first for the selected node to
        // belong to it.
        orvel.setSelectedNode(orvel.menuXHTML()->selectOne("exercise"));
    }

    /// Hosts the document in a new host, in a window.
    void open(const XHTMLPtr& document, const QString& media = "screen")
    {
        // Kept because run(), node() and element() look things up in this document; after a second
        // open() they answer for the new one.
        this->document = document;
        documents->byAddress.insert(document->href()->url(), document);
        host = new DynamicView;
        host->setMedia(media);
        host->setHref(document->href());
        show(*host);
        settle();
        settle();
    }

    // Null once the host has been deleted, when it hosts nothing, or when the hosted view is of
    // another kind, so tests assert on it before use.
    XHTMLExerciseView* view() const
    {
        return host ? qobject_cast<XHTMLExerciseView*>(host->hostedView()) : nullptr;
    }
    // Null for a document that is not an Exercise, and also once the run has ended, because the
    // proxy is looked up by the exercise's uid.
    ExerciseProxy* run() const
    {
        auto exercise = std::dynamic_pointer_cast<Exercise>(document);
        return exercise ? facade.retrieveProxy<ExerciseProxy>(exercise->uid()) : nullptr;
    }
    xml::Node node(const QString& id) const { return document->getElementById(id); }
    /// A part of the exercise view's skin, shown or not.
    QQuickItem* part(const QString& name) const
    {
        return view() && view()->skinRoot() ? view()->skinRoot()->findChild<QQuickItem*>(name) : nullptr;
    }
    QStringList classes(const QString& id) const
    {
        // Skipping empty parts turns a missing or empty attribute into an empty list; a plain
        // split would give one empty string and isEmpty() would fail.
        return node(id).attribute("class").split(' ', Qt::SkipEmptyParts);
    }
    // Goes from the XML node to the flow element built for it and casts that; null when there is
    // no such element or it is not an E.
    template <typename E>
    E* element(const QString& id) const
    {
        return dynamic_cast<E*>(document->flowElementXmlBiMap().getFlowElement(node(id)).get());
    }

    OrvelFacade facade;
    Documents* documents = nullptr;
    QPointer<DynamicView> host;
    XHTMLPtr document;
};

TEST_F(ExerciseViewTest, TheHostStartsTheExerciseOnceAndShowsItInTheExerciseView)
{
    open(makeExercise(Choice, ChoiceBody, "ex1.xml"));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(documents->starts, 1);
    EXPECT_NE(run(), nullptr);
    EXPECT_EQ(view()->exercise(), document);
    // The menu's caption is "Sea Travel"; the view gives it in lower case.
    EXPECT_EQ(view()->courseCaption(), "sea travel");
    // The body has no header: its group takes no room; the body shows.
    EXPECT_FALSE(part("headerGroup")->isVisible());
    EXPECT_TRUE(part("bodyGroup")->isVisible());
    EXPECT_FALSE(part("readingTextGroup")->isVisible());
    EXPECT_NE(element<richtext::InputElement>("g"), nullptr);

    // Deleting the host is what ends the run: no stop is sent by the test, yet one is counted and
    // the run's proxy is gone.
    delete host.data();
    settle();
    EXPECT_EQ(documents->stops, 1);
    EXPECT_EQ(run(), nullptr);
}

TEST_F(ExerciseViewTest, WhatTheModelNamesIsHostedOrLogged)
{
    // A model that names no view, or an empty name, falls back to the exercise view. Of a dotted
    // name the last part counts, so "some.package.KinetPlayerView" finds KinetPlayerView. An
    // unknown name hosts nothing and is logged.
    const struct {
        QString view;
        const char* shownClass;
        const char* logged;
    } rows[] = {
        {"", "XHTMLExerciseView", nullptr},
        {"<view><name></name></view>", "XHTMLExerciseView", nullptr},
        {"<view><name>some.package.KinetPlayerView</name><param name='src' value='intro.mp4'/></view>",
         "KinetPlayerView", nullptr},
        {"<view><name>NoSuchView</name></view>", nullptr, "No view is registered under the name NoSuchView"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view.toStdString());
        LogCapture log;
        open(makeExercise(row.view, "<p>Text</p>", "ex1.xml"));
        // Holds for the unknown view name as well: the run starts even though nothing can be shown
        // for it.
        EXPECT_EQ(documents->starts, 1);
        if (row.shownClass) {
            ASSERT_NE(host->hostedView(), nullptr);
            EXPECT_STREQ(host->hostedView()->metaObject()->className(),
                         QByteArray("vindemar::").append(row.shownClass).constData());
        } else {
            EXPECT_EQ(host->hostedView(), nullptr);
            EXPECT_EQ(log.count(row.logged), 1);
        }
        delete host.data();
        settle();
        // The mediator outlives each host, so without this reset the second row would already find
        // a count of 2 starts.
        documents->starts = documents->stops = 0;
    }
}

TEST_F(ExerciseViewTest, AMovieIsLoadedBesideTheExercise)
{
    // The src is relative to the exercise's own folder: "intro.mp4" named in unit1/ex1.xml becomes
    // content/unit1/intro.mp4.
    open(makeExercise("<view><name>KinetPlayerView</name><param name='src' value='intro.mp4'/></view>", {},
                      "unit1/ex1.xml"));
    auto* loader = qobject_cast<MovieLoader*>(find("kinetLoader"));
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->source().toString().endsWith("content/unit1/intro.mp4"))
        << loader->source().toString();

    // Captured from here on, so the log holds only the second document, whose view has no src
    // parameter.
    LogCapture log;
    delete host.data();
    open(makeExercise("<view><name>KinetPlayerView</name></view>", {}, "ex1.xml"));
    EXPECT_EQ(log.count("Required view parameter 'src' was not found"), 1);
}

TEST_F(ExerciseViewTest, APrintedHostStartsAndStopsNothingAndWearsThePrintingSkin)
{
    const QString model =
        QString(Choice) + R"(<settings><param name="rule" value="Choose one."/></settings>)";
    // The medium is set on the host before its href, so the view is built for print from the
    // start. That the run is neither started nor stopped can be checked only after the host is
    // gone.
    open(makeExercise(model, ChoiceBody, "ex1.xml"), "print");
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->media(), "print");
    EXPECT_TRUE(textsShownIn(view()).contains("Choose one.")) << "the instruction";
    // The printing skin has no text area of this name, so the lookup gives null.
    EXPECT_EQ(view()->richTextOf("rightNoScroll"), nullptr);
    delete host.data();
    settle();
    EXPECT_EQ(documents->starts, 0);
    EXPECT_EQ(documents->stops, 0);
}

TEST_F(ExerciseViewTest, ADocumentThatIsNoExerciseIsRefused)
{
    LogCapture log;
    // A plain XHTML that loads normally: the host gets its document and refuses it by type, so
    // neither a run nor a view comes of it.
    auto plain = std::make_shared<XHTML>(xml::parse("<orvel><head/><body><p>x</p></body></orvel>"),
                                         std::make_shared<Href>(Href::XHTML, "ex1.xml", "content"));
    open(plain);
    EXPECT_EQ(log.count("Dynamic view was invoked on something that was not an Exercise"), 1);
    EXPECT_EQ(documents->starts, 0);
    EXPECT_EQ(host->hostedView(), nullptr);
}

TEST_F(ExerciseViewTest, AnswersShowAsClassesValuesAndMarks)
{
    open(makeExercise(Choice, ChoiceBody, "ex1.xml"));
    ExerciseProxy& proxy = *run();
    // The indexes follow the order in Choice: question 0 is the choice with answers a (correct)
    // and b (wrong), question 1 is the gap.
    const QuestionPtr choice = std::dynamic_pointer_cast<Exercise>(document)->model()->questions()[0];
    const QuestionPtr gap = std::dynamic_pointer_cast<Exercise>(document)->model()->questions()[1];

    // A wrong choice, then the right one: "selected" and the marking class move with it.
    facade.sendNotification(QUESTION_NODE_ANSWER,
                            {std::dynamic_pointer_cast<Exercise>(document), choice,
                             std::dynamic_pointer_cast<NodeAnswer>(choice->answers()[1]), node("b")});
    // The comparison includes the order of the classes: "selected" first, then the marking.
    EXPECT_EQ(classes("b"), (QStringList{"selected", "incorrect"}));
    facade.sendNotification(QUESTION_NODE_ANSWER,
                            {std::dynamic_pointer_cast<Exercise>(document), choice,
                             std::dynamic_pointer_cast<NodeAnswer>(choice->answers()[0]), node("a")});
    EXPECT_EQ(classes("a"), (QStringList{"selected", "correct"}));
    // Moving the choice has to clear both classes from b, not just "selected".
    EXPECT_TRUE(classes("b").isEmpty());

    // A typed answer shows in the model's own letters.
    facade.sendNotification(QUESTION_STRING_ANSWER,
                            {std::dynamic_pointer_cast<Exercise>(document), gap, "ferry", node("g")});
    EXPECT_EQ(element<richtext::InputElement>("g")->value(), "Ferry");
    EXPECT_EQ(classes("g"), QStringList{"correct"});

    // Marked, every answer node and draggable is out of play, the gap's control too; trying again brings
    // them back without the marks.
    facade.sendNotification(MARKING_SHOWN, std::dynamic_pointer_cast<Exercise>(document));
    EXPECT_TRUE(classes("a").contains("disabled"));
    EXPECT_TRUE(classes("d").contains("disabled"));
    EXPECT_FALSE(element<richtext::InputElement>("g")->getComponent()->isEnabled());
    // Set by hand while d is disabled, to tell the two cases of trying again apart: a comes back
    // into play, but a draggable already used stays disabled.
    XHTML::addClass(node("d"), "used");
    facade.sendNotification(EXERCISE_TRY_AGAIN, std::dynamic_pointer_cast<Exercise>(document));
    // Before this, a held "selected", "correct" and "disabled"; the choice itself survives, the
    // mark and the lock do not.
    EXPECT_EQ(classes("a"), QStringList{"selected"});
    EXPECT_EQ(classes("d"), (QStringList{"used", "disabled"}));
    EXPECT_TRUE(element<richtext::InputElement>("g")->getComponent()->isEnabled());
    EXPECT_TRUE(proxy.exerciseDirty);
}

TEST_F(ExerciseViewTest, DelayedMarkingOnlyMovesTheChoice)
{
    const QString model =
        QString(Choice) + R"(<settings><param name="delayedMarking" value="true"/></settings>)";
    open(makeExercise(model, ChoiceBody, "ex1.xml"));
    const auto exercise = std::dynamic_pointer_cast<Exercise>(document);
    const QuestionPtr choice = exercise->model()->questions()[0];
    const QuestionPtr gap = exercise->model()->questions()[1];
    facade.sendNotification(
        QUESTION_NODE_ANSWER,
        {exercise, choice, std::dynamic_pointer_cast<NodeAnswer>(choice->answers()[1]), node("b")});
    facade.sendNotification(QUESTION_STRING_ANSWER, {exercise, gap, "ferry", node("g")});
    // The wrong choice is shown as chosen but not as wrong, because a marking class would give the
    // result away before the marking.
    EXPECT_EQ(classes("b"), QStringList{"selected"});
    EXPECT_TRUE(classes("g").isEmpty());
    // The answer came as a notification, not through the field, so the field shows it only if the
    // view writes it in. With delayed marking it does not, and the value stays empty.
    EXPECT_EQ(element<richtext::InputElement>("g")->value(), "");
}

TEST_F(ExerciseViewTest, SeeingTheAnswersWritesTheCorrectOnesIn)
{
    open(makeExercise(Choice, ChoiceBody, "ex1.xml"));
    const auto exercise = std::dynamic_pointer_cast<Exercise>(document);
    // Nothing has been answered, so what shows afterwards comes from the model alone: g takes
    // "Ferry", the answer flagged correct, and not "boat".
    facade.sendNotification(MARKING_SHOW, exercise);
    facade.sendNotification(ANSWERS_SHOW);
    EXPECT_EQ(element<richtext::InputElement>("g")->value(), "Ferry");
    EXPECT_TRUE(classes("g").contains("correct"));
    EXPECT_TRUE(classes("a").contains("correct"));
}

TEST_F(ExerciseViewTest, ATapInTheWrongClickAreaCountsAndShowsACross)
{
    const QString model =
        QString(Choice) + R"(<settings><param name="incorrectClickSection" value="body"/></settings>)";
    // The extra paragraph gives plain text at the end of the body, away from the choice and the
    // gap, for the click to land on.
    open(makeExercise(model, ChoiceBody + QString("<p>Plain words here to tap on.</p>"), "ex1.xml"));
    ASSERT_EQ(view()->incorrectClickSection(), "body");
    QQuickItem* body = find("bodyGroup");
    // Half way across and 20 pixels above the lower edge of the body group, mapped to the scene
    // because QTest clicks in window coordinates.
    const QPointF below = body->mapToScene(QPointF(body->width() / 2, body->height() - 20));
    QTest::mouseClick(&window, Qt::LeftButton, {}, below.toPoint());
    settle();
    EXPECT_EQ(documents->wrongClicks, 1);
    EXPECT_EQ(view()->wrongClickCrossCount(), 1);

    // A flick is not a tap.
    QTest::mousePress(&window, Qt::LeftButton, {}, below.toPoint());
    // The pointer moves 80 pixels up between press and release; counting on press or release alone
    // would make this 2.
    QTest::mouseMove(&window, (below + QPointF(0, -80)).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, (below + QPointF(0, -80)).toPoint());
    settle();
    EXPECT_EQ(documents->wrongClicks, 1);

    // The gap's own text takes its taps.
    tap(element<richtext::InputElement>("g")->getComponent());
    settle();
    EXPECT_EQ(documents->wrongClicks, 1);

    // Another document without the setting stops the counting.
    delete host.data();
    open(makeExercise(Choice, ChoiceBody, "ex1.xml"));
    EXPECT_TRUE(view()->incorrectClickSection().isEmpty());
}

} // namespace vindemar::test

namespace vindemar::test {

TEST_F(ExerciseViewTest, EventsFromTheTextsBecomeNotifications)
{
    open(makeExercise(Choice, ChoiceBody + QString(R"(<div id="fb"><p>Yes.</p></div>)"), "ex1.xml"));
    const auto exercise = std::dynamic_pointer_cast<Exercise>(document);
    const QuestionPtr choice = exercise->model()->questions()[0];
    const QuestionPtr gap = exercise->model()->questions()[1];
    // The events are raised on the body's rich text, not on the view, so they arrive only if they
    // travel up the items.
    QQuickItem& text = *view()->richTextOf("body");

    // Raised on a host, they travel up to the view.
    ItemEvents::raise(text,
                      SectionEvent(SectionEvent::QUESTION_ANSWER, gap, QString("FERRY"), node("g"), true));
    // "FERRY" still matches "Ferry": letter case is ignored, and the model's spelling is written
    // in.
    EXPECT_EQ(element<richtext::InputElement>("g")->value(), "Ferry");
    // For a choice the event carries the node answer itself, where the typed gap above carries a
    // QString. The view tells the two apart by that type.
    ItemEvents::raise(
        text, SectionEvent(SectionEvent::QUESTION_ANSWER, choice, choice->answers()[1], node("b"), true));
    EXPECT_EQ(classes("b"), (QStringList{"selected", "incorrect"}));
    ItemEvents::raise(text, SectionEvent(SectionEvent::INCORRECT_QUESTION_ANSWER, {}, {}, {}, true));
    EXPECT_EQ(documents->wrongClicks, 1);

    // A marked, disabled target records nothing.
    XHTML::addClass(node("a"), "disabled");
    ItemEvents::raise(
        text, SectionEvent(SectionEvent::QUESTION_ANSWER, choice, choice->answers()[0], node("a"), true));
    EXPECT_FALSE(classes("a").contains("selected"));

    // A typed answer of the model is neither a node nor a text: refused, and nothing goes out.
    LogCapture log;
    // The second answer of the gap is the model's own answer object for "boat". The field keeping
    // "Ferry" shows that the refused event changed nothing.
    ItemEvents::raise(text,
                      SectionEvent(SectionEvent::QUESTION_ANSWER, gap, gap->answers()[1], node("g"), true));
    EXPECT_EQ(log.count("onQuestionAnswered received an answer that was neither a NodeAnswer nor a String"),
              1);
    EXPECT_EQ(element<richtext::InputElement>("g")->value(), "Ferry");

    // Once the view has gone, nothing more is heard from it.
    QPointer<XHTMLExerciseView> gone = view();
    delete host.data();
    settle();
    EXPECT_TRUE(gone.isNull());
}

} // namespace vindemar::test

namespace vindemar::test {

// Sixty paragraphs push the gap below the visible part of the text. The check that contentY starts
// at 0 matters: without it, a text already scrolled would pass.
TEST_F(ExerciseViewTest, TheFocusedGapIsScrolledIntoView)
{
    QString body;
    for (int line = 0; line < 60; ++line)
        body += QString("<p>Line %1 of a long reading.</p>").arg(line);
    body += R"(<p>Last: <input id="g" type="text"/></p>)";
    open(makeExercise(R"(<questions><GapFillQuestion source="g"><answer value="sea" correct="true"/>)"
                      R"(</GapFillQuestion></questions>)",
                      body, "ex1.xml"));
    QQuickItem* scroller = scrollerAround(part("bodyRichText"));
    QQuickItem* field = element<richtext::InputElement>("g")->getComponent();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(scroller->property("contentY").toReal(), 0);

    field->forceActiveFocus();
    settle();
    // In the scroller's own coordinates a top of at least 0 and a bottom no lower than its height
    // mean that the whole field is visible.
    const QRectF shown = field->mapRectToItem(scroller, QRectF(0, 0, field->width(), field->height()));
    EXPECT_GT(scroller->property("contentY").toReal(), 0);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), scroller->height());
}

} // namespace vindemar::test

namespace vindemar::test {

TEST_F(ExerciseViewTest, EachAreaHearsOnlyItsOwnText)
{
    auto exercise = makeExercise(
        R"(<questions><MultipleChoiceQuestion><answer source="a" correct="true"/>)"
        R"(<answer source="b"/></MultipleChoiceQuestion></questions>)",
        R"(<p><a id="rec" class="recorder-button">Record</a></p><p><span id="a">Yes</span> or <span id="b">No</span></p>)",
        "ex1.xml");
    // The header goes in front of the body's first child and the reading text at the end, both
    // before open(), so the view builds three text areas from one document.
    exercise->body().insertChild(xml::parse("<header><h1>Title</h1></header>"),
                                 exercise->body().children().first());
    exercise->body().appendChild(xml::parse(R"(<section id="readingText"><p>Read me.</p></section>)"));
    open(exercise);
    int shown = 0;
    ItemEvents::listen(*host, RecorderButtonEvent::SHOW, host, [&](ItemEvent&) { ++shown; });
    // Finds the word's box in its rendered flow and clicks its centre in scene coordinates. A
    // failed ASSERT leaves only this lambda, not the test.
    auto tapOn = [&](const QString& id) {
        textflow::FlowElement* word = element<textflow::FlowElement>(id);
        ASSERT_NE(word, nullptr);
        auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(word->getTextFlow());
        const QRectF box = flow->renderFlow->boundsOf(*word);
        QTest::mouseClick(&window, Qt::LeftButton, {}, flow->renderFlow->mapToScene(box.center()).toPoint());
        settle();
    };
    tapOn("rec");
    // Exactly 1, although there are three text areas: the event is raised by the area that holds
    // the button and not again by the others.
    EXPECT_EQ(shown, 1);
    tapOn("b");
    // Answer b has no correct attribute in this model, and that counts as incorrect.
    EXPECT_EQ(classes("b"), (QStringList{"selected", "incorrect"}));
}

} // namespace vindemar::test
