/*
 * Renders small exercises in rich-text hosts that carry the exercise behaviours, plays the mouse
 * and keyboard on them and checks the events that bubble up to the surrounding item. The fixture
 * for single cases turns an event into a Heard record, so a test compares plain text; render
 * clears the records, and a test clears them again before a step whose events it wants alone.
 * Positions come from the map between XML nodes and flow elements, so an exercise has to be
 * rendered before anything in it is clicked. The last fixture opens the sample exercises section
 * by section and checks that their answer targets can be reached.
 */
#include "exercise/AnswerableBehaviour.h"
#include "exercise/DecorationBehaviours.h"
#include "exercise/DraggableBehaviour.h"
#include "exercise/ElementEvents.h"
#include "exercise/ExerciseEvents.h"
#include "exercise/ExerciseView.h"
#include "exercise/MarkableIconsBehaviour.h"
#include "media/Media.h"
#include "platform/ui/DragManager.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/OverlayBehaviour.h"
#include "richtext/XHTMLRichText.h"
#include "tests/exercise/Exercises.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screen.h"

#include <QDir>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace vindemar::test {
namespace {

using namespace richtext;

/// What reached the screen: the event's type, and its question, answer and key as text.
struct Heard {
    QString type;
    QString question;
    QString answer;
    QString key;
    // Compares all four texts, so an expected record must leave the unused ones empty.
    bool operator==(const Heard&) const = default;
    // GoogleTest prints a record through this operator when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard)
    {
        return out << '{' << heard.type.toStdString() << ' ' << heard.question.toStdString() << ' '
                   << heard.answer.toStdString() << ' ' << heard.key.toStdString() << '}';
    }
};

/// A window for rich-text hosts that play their clips, each with the behaviours of the exercise screen.
class BehaviourHosts : public Screen {
protected:
    BehaviourHosts() { registerMediaTypes(); }

    // The host gets its engine, width and behaviours here, before the caller sets a document, so
    // the first composition already has them. The caller owns the host, although it also sits
    // under the given parent.
    std::unique_ptr<XHTMLRichText> makeHost(QQuickItem* parent, qreal width)
    {
        auto host = std::make_unique<XHTMLRichText>(parent);
        host->setEngine(&engine);
        host->setWidth(width);
        host->setBehaviours(exerciseBehaviours());
        return host;
    }
};

// The box class makes a word an inline block. The drag tests rely on it: words with the class can
// be dragged, a draggable word without it cannot.
constexpr auto Style = R"(<style>
    input { gap-after-padding: 4 }
    .box { display: inline-block; border: 1px solid #888888; padding: 2px }
</style>)";

/// One rich-text host with every exercise behaviour, inside a scroller, inside a plain item that stands
/// for the exercise screen and hears what bubbles up. Below the scroller is a field to move the focus to.
class Behaviours : public BehaviourHosts {
protected:
    Behaviours()
    {
        // The tablet's drop-down, a wheel, as the player sets it.
        RichTextOptions::setFor(window, {.touchDropDowns = true});
        // Held by a bare pointer and deleted in the destructor.
        view = new QQuickItem();
        show(*view);
        QQmlComponent flickable(&engine);
        // Content of 3000 in a height of 600 leaves room to scroll, so a press that moves could
        // become a flick. The tests on flicks and drags depend on that.
        flickable.setData("import QtQuick\nFlickable { width: 900; height: 600; contentWidth: 900; "
                          "contentHeight: 3000 }",
                          QUrl());
        scroller = qobject_cast<QQuickItem*>(flickable.create());
        scroller->setParentItem(view);
        QQmlComponent field(&engine);
        field.setData(
            "import QtQuick.Controls.Basic\nTextField { objectName: 'elsewhere'; y: 650; width: 200 }",
            QUrl());
        elsewhere = qobject_cast<QQuickItem*>(field.create());
        elsewhere->setParentItem(view);

        // Placed in the content item, as an item set under the Flickable itself from C++ would not
        // scroll with its content.
        host = makeHost(scroller->property("contentItem").value<QQuickItem*>(), 880);
        for (const char* type :
             {SectionEvent::QUESTION_ANSWER, SectionEvent::QUESTION_CLEAR, HintEvent::HINT_SHOW,
              FeedbackEvent::FEEDBACK_SHOW, DictionaryEvent::WORD_CLICK, RecorderButtonEvent::SHOW})
            ItemEvents::listen(*view, type, &listener, [this](ItemEvent& event) { hear(event); });
    }
    ~Behaviours() override
    {
        // The host lies inside the scroller below the view, so it goes while the items around it
        // still exist.
        host.reset();
        delete view;
    }

    void render(const QString& model, const QString& body)
    {
        exercise = makeExercise(model, body, "units/ex1.xml", Style);
        host->setXhtml(exercise);
        host->setNodeId("#body");
        settle();
        ASSERT_NE(host->rootRenderFlow(), nullptr);
        // Drops whatever was raised during import and composition, so a test starts with an empty
        // record.
        heard.clear();
    }

    // Flattens an event by trying its possible classes in turn. One that matches none of them,
    // such as the recorder button's, keeps just its type, and the other three texts stay empty.
    void hear(ItemEvent& event)
    {
        Heard each{event.type(), {}, {}, {}};
        QuestionPtr question;
        if (auto* section = dynamic_cast<SectionEvent*>(&event)) {
            question = section->question();
            // A marked-up answer is written as its source or value, a slash and its score, so the
            // option a1 worth 1 becomes a1/1. Typed text has no answer object and is put in quotes
            // instead, which keeps trailing spaces visible in a comparison.
            if (AnswerPtr answer = section->answer())
                each.answer = answer->xml().attribute("source") + answer->xml().attribute("value") + "/"
                              + QString::number(answer->score());
            else if (auto text = section->answerString())
                each.answer = '"' + *text + '"';
            each.key = section->key().attribute("id");
        } else if (auto* hint = dynamic_cast<HintEvent*>(&event)) {
            question = hint->question();
        } else if (auto* word = dynamic_cast<DictionaryEvent*>(&event)) {
            each.answer = word->word();
        } else if (auto* feedback = dynamic_cast<FeedbackEvent*>(&event)) {
            each.answer = feedback->feedback()->xml().toXMLString();
        }
        // A question is named by its place in the model, counted from 0, so q1 is the second one.
        // Events without a question leave the text empty.
        if (question)
            each.question = "q" + QString::number(exercise->model()->questions().indexOf(question));
        heard.push_back(each);
    }

    /// The answers only, leaving out the word clicks that every tap on text also makes.
    std::vector<Heard> answers() const
    {
        std::vector<Heard> found;
        std::ranges::copy_if(heard, std::back_inserter(found),
                             [](const Heard& each) { return each.type != DictionaryEvent::WORD_CLICK; });
        return found;
    }

    textflow::FlowElementPtr elementOf(const QString& id) const
    {
        return exercise->flowElementXmlBiMap().getFlowElement(exercise->getElementById(id));
    }
    template <typename T>
    std::shared_ptr<T> elementOf(const QString& id) const
    {
        // Null if the element is of another class than the one asked for.
        return std::dynamic_pointer_cast<T>(elementOf(id));
    }
    /// Where an element stands in the window.
    QPoint centreOf(const QString& id) const { return centreOf(exercise->getElementById(id)); }
    QPoint centreOf(const xml::Node& node) const
    {
        const textflow::FlowElementPtr element = exercise->flowElementXmlBiMap().getFlowElement(node);
        EXPECT_NE(element, nullptr) << node.toXMLString().toStdString();
        // A box has a text flow of its own inside the surrounding one, so the bounds are mapped
        // through the flow the element belongs to and not through the root flow.
        auto* flow = dynamic_cast<FloatableTextFlow*>(element->getTextFlow());
        // An element without bounds gives an empty rectangle, and so the origin of its flow.
        const QRectF bounds = FtxUtil::getFlowElementBounds(*element).value_or(QRectF());
        return flow->renderFlow->mapToScene(bounds.center()).toPoint();
    }
    void click(const QString& id, Qt::KeyboardModifiers modifiers = {})
    {
        // Aims at the centre of the element's bounds in the text, which is also where a control
        // lies. For a disabled control this is the way to reach the text flow beneath it.
        QTest::mouseClick(&window, Qt::LeftButton, modifiers, centreOf(id));
        settle();
    }
    void typeIntoGap(const QString& id, const QString& text)
    {
        QQuickItem* field = elementOf<InputElement>(id)->getComponent();
        tap(field);
        // Whatever an earlier step typed is selected and removed first, so the gap ends up with
        // just the new text; an empty text leaves it empty. Characters are sent as Latin-1, so
        // others cannot be typed this way.
        QTest::keySequence(&window, QKeySequence::SelectAll);
        QTest::keyClick(&window, Qt::Key_Backspace);
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
        settle();
    }
    // Moving the focus to the field below the scroller is what makes the gap hand in its text.
    void leaveGap() { tap(elsewhere); }
    /// Presses on one point, moves in small steps to another and lets go there.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        const int steps = 8;
        // Several small moves rather than one jump, as a drag or a flick has to be recognised on
        // the way. The last step is 8 of 8 and ends exactly on the target.
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / steps);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        settle();
    }
    // Uses the control's own item rather than the text bounds, so a press lands on the control
    // itself.
    QPoint centreOfControl(const QString& id) const
    {
        QQuickItem* control = elementOf<InputElement>(id)->getComponent();
        return control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    }
    QQuickItem* textItem(QQuickItem* under, const QString& text) const
    {
        if (under->isVisible() && under->property("text").toString() == text && under->inherits("QQuickText"))
            return under;
        for (QQuickItem* child : under->childItems()) {
            if (QQuickItem* found = textItem(child, text))
                return found;
        }
        return nullptr;
    }

    QQuickItem* view;
    QQuickItem* scroller;
    QQuickItem* elsewhere;
    std::unique_ptr<XHTMLRichText> host;
    QObject listener;
    ExercisePtr exercise;
    std::vector<Heard> heard;
};

// Without a score attribute an answer is worth 1 when correct and 0 when not, so a1 gives 1 and a2
// gives 0. The explicit -1 of t2 is taken as it stands.
constexpr auto Choices = R"(<questions>
    <MultipleChoiceQuestion>
        <answer source="a1" correct="true"><feedback source="fb1"/></answer>
        <answer source="a2" correct="false"/>
    </MultipleChoiceQuestion>
    <TargetSpottingQuestion>
        <answer source="t1" correct="true"/>
        <answer source="t2" score="-1"/>
    </TargetSpottingQuestion>
</questions>)";
// The dog stands before barks in the text but after it in the model, so a result cannot depend on
// the two having the same order.
constexpr auto ChoicesBody =
    R"(<p>Which is a fruit? <span id="a1">apple</span> or <span id="a2">stone</span></p>
<p>Spot the verbs: The <span id="t2">dog</span> <span id="t1">barks</span> loudly.</p>)";

TEST_F(Behaviours, ClickedOptionsAndTargetsAnswerEveryTime)
{
    render(Choices, ChoicesBody);
    // Option a2 comes twice in a row: clicking what is already chosen must raise the answer again.
    const struct {
        QString id;
        Heard expected;
    } rows[] = {
        {"a1", {"questionAnswer", "q0", "a1/1", "a1"}},  {"a2", {"questionAnswer", "q0", "a2/0", "a2"}},
        {"a2", {"questionAnswer", "q0", "a2/0", "a2"}},  {"t1", {"questionAnswer", "q1", "t1/1", "t1"}},
        {"t2", {"questionAnswer", "q1", "t2/-1", "t2"}},
    };
    for (const auto& row : rows) {
        heard.clear();
        click(row.id);
        EXPECT_EQ(answers(), std::vector<Heard>{row.expected}) << row.id.toStdString();
    }
    // Disabled after marking, an option raises its answer again, so that its feedback shows.
    XHTML::addClass(exercise->getElementById("a1"), "disabled");
    heard.clear();
    click("a1");
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionAnswer", "q0", "a1/1", "a1"}}));
}

TEST_F(Behaviours, AFlickIsNoTap)
{
    render(Choices, ChoicesBody);
    const QPoint at = centreOf("a1");
    // Goes 60 pixels down, the direction the scroller moves in, so the press must be taken for
    // scrolling.
    drag(at, at + QPoint(0, 60));
    // Looks at the full record and not at answers(), since a flick must not count as a word click
    // either.
    EXPECT_TRUE(heard.empty());
}

// Of cat, kitten and dogs, kitten is the longest with six letters and so sets the width of the
// first gap; the second has just mat.
constexpr auto Gaps = R"(<questions>
    <GapFillQuestion source="g1" unmatchedFeedbackSource="fbx">
        <answer value="cat" correct="true"/><answer value="kitten" correct="true"/><answer value="dogs" correct="false"/>
        <hint source="h1"/>
    </GapFillQuestion>
    <GapFillQuestion source="g2"><answer value="mat" correct="true"/></GapFillQuestion>
</questions>)";
constexpr auto GapsBody =
    R"(<p>The <input id="g1" type="text"/> sat on the <input id="g2" type="text"/>.</p>)";

TEST_F(Behaviours, AGapAnswersWithItsTextWhenLeftAndClearsWhenEmptied)
{
    render(Gaps, GapsBody);
    auto gap = elementOf<InputElement>("g1");
    EXPECT_EQ(gap->text(), "kitten____"); // the longest answer and the gap's own underscores

    // The text is passed on as typed: Kitten keeps its capital and its trailing space, and dog is
    // sent although no answer has that value. Matching against the answers is thus not part of
    // this event. An emptied gap raises a clear instead of an answer with empty text.
    const struct {
        QString typed;
        Heard expected;
    } rows[] = {
        {"cat", {"questionAnswer", "q0", "\"cat\"", "g1"}},
        {"Kitten ", {"questionAnswer", "q0", "\"Kitten \"", "g1"}},
        {"dog", {"questionAnswer", "q0", "\"dog\"", "g1"}},
        {"", {"questionClear", "q0", "", "g1"}},
    };
    for (const auto& row : rows) {
        heard.clear();
        typeIntoGap("g1", row.typed);
        leaveGap();
        EXPECT_EQ(answers(), std::vector<Heard>{row.expected}) << row.typed.toStdString();
    }
    // Every leave submits, changed or not.
    typeIntoGap("g2", "mat");
    leaveGap();
    heard.clear();
    // Focus goes in and out with no key pressed, and the same text has to be sent a second time.
    tap(elementOf<InputElement>("g2")->getComponent());
    leaveGap();
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionAnswer", "q1", "\"mat\"", "g2"}}));
}

TEST_F(Behaviours, ControlClickOnAGapAsksForTheHintOnly)
{
    render(Gaps, GapsBody);
    // A plain click would put the cursor in the gap and answer on leaving. With Control held, just
    // the hint request may come, and its key is empty because hear takes a key from section events
    // alone.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::ControlModifier, centreOfControl("g1"));
    settle();
    EXPECT_EQ(answers(), (std::vector<Heard>{{"hintShow", "q0", "", ""}}));

    // Once marked, a plain click on the disabled gap raises its answer again.
    typeIntoGap("g2", "rug");
    leaveGap();
    // The state after marking has two parts, the class on the node and the disabled control. Both
    // are set by hand here, because no marking runs in this test.
    XHTML::addClass(exercise->getElementById("g2"), "disabled");
    elementOf<InputElement>("g2")->setEnabled(false);
    heard.clear();
    // The disabled control takes no mouse press, so the click has to be handled by the text around
    // it. The word rug matches no answer and is still raised.
    click("g2");
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionAnswer", "q1", "\"rug\"", "g2"}}));
}

// Only w1 is named by an answer, which leaves w2 as the word that can be dropped without one.
constexpr auto Drags = R"(<questions>
    <DragQuestion source="d1"><answer source="w1" correct="true"><feedback source="fb1"/></answer></DragQuestion>
</questions>)";
// All three words are marked draggable, but w3 lacks the box class and so runs in the line of
// text.
constexpr auto DragsBody = R"(<p>Words: <span id="w1" class="box" draggable="true">river</span>
<span id="w2" class="box" draggable="true">desert</span> <span id="w3" draggable="true">inline</span></p>
<p>A boat sails on the <input id="d1" type="droptarget"/>.</p>)";

TEST_F(Behaviours, ADroppedWordAnswersAndIsUsedOneFrameLater)
{
    render(Drags, DragsBody);
    auto gap = elementOf<InputElement>("d1");
    EXPECT_EQ(gap->text(), "____"); // node answers leave only the underscores
    const xml::Node river = exercise->getElementById("w1");

    drag(centreOf("w1"), centreOfControl("d1"));
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionAnswer", "q0", "w1/1", "d1"}}));
    // The value is the five letters of river followed by four blanks, as many as the empty gap had
    // underscores.
    EXPECT_EQ(gap->value(), "river    ");
    EXPECT_EQ(gap->droppedNode(), river);
    // The word keeps its own class and gains two. They come a moment after the drop, and drag
    // settles before it returns, so they can be read here.
    EXPECT_EQ(river.attribute("class"), "box disabled used");
    EXPECT_EQ(gap->getComponent()->cursor().shape(), Qt::BitmapCursor); // the word can be pulled out again
    EXPECT_FALSE(DragManager::instance().isDragging());

    // A used word cannot be dragged again.
    heard.clear();
    // The gap still holds river, so an answer raised now could come just from a second drag of the
    // used word.
    drag(centreOf("w1"), centreOfControl("d1"));
    EXPECT_TRUE(answers().empty());

    // A word that no answer names gets an id of its own and an answer of no score, with the first
    // answer's feedback.
    const xml::Node desert = exercise->getElementById("w2");
    // Without an id the word can no longer be looked up, so the test keeps the node itself and
    // finds its place through that.
    desert.removeAttribute("id");
    heard.clear();
    drag(centreOf(desert), centreOfControl("d1"));
    ASSERT_EQ(answers().size(), 1u);
    EXPECT_TRUE(desert.attribute("id").startsWith("auto-"));
    // The answer made for the drop has the new id as its source and a score of 0, which reads as
    // that id followed by /0.
    EXPECT_EQ(answers()[0], (Heard{"questionAnswer", "q0", desert.attribute("id") + "/0", "d1"}));
    EXPECT_EQ(river.attribute("class"), "box"); // freed by the word that replaced it

    // Dragged out and let go anywhere but on its gap, the gap is empty.
    heard.clear();
    // Starts on the gap, which holds desert by now, and lets go 200 pixels below it, where there
    // is no gap.
    drag(centreOfControl("d1"), centreOfControl("d1") + QPoint(0, 200));
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionClear", "q0", "", "d1"}}));
    EXPECT_FALSE(gap->droppedNode());
}

TEST_F(Behaviours, AWordInTheRunningTextDoesNotStartADrag)
{
    render(Drags, DragsBody);
    // The same path worked for w1 in the test before, so the missing answer is due to the word and
    // not to the way it is dragged.
    drag(centreOf("w3"), centreOfControl("d1"));
    EXPECT_TRUE(answers().empty());
    EXPECT_FALSE(elementOf<InputElement>("d1")->droppedNode());
}

TEST_F(Behaviours, TheHandShowsOverWhatCanBeDragged)
{
    render(Drags, DragsBody);
    const auto cursorOver = [&](const QString& id) {
        // First goes to a corner away from the words, so that the next move enters the element
        // afresh and the pointer shape is worked out again.
        QTest::mouseMove(&window, QPoint(2, 590));
        QTest::mouseMove(&window, centreOf(id));
        auto* flow = dynamic_cast<FloatableTextFlow*>(elementOf(id)->getTextFlow());
        // The pointer of the box that shows the word, or of the text around an inline word.
        QQuickItem* under = flow->renderFlow;
        return under->cursor().shape();
    };
    EXPECT_EQ(cursorOver("w1"), Qt::BitmapCursor);
    EXPECT_EQ(cursorOver("w3"), Qt::BitmapCursor); // an inline word shows the hand, though it does not drag
    // Adding the class alone must be enough, with no new rendering in between.
    XHTML::addClass(exercise->getElementById("w1"), "disabled");
    EXPECT_EQ(cursorOver("w1"), Qt::ArrowCursor);
}

TEST_F(Behaviours, TheScrollerStandsStillWhileAWordIsDragged)
{
    render(Drags, DragsBody);
    const QPoint from = centreOf("w1");
    // Presses and moves by hand instead of calling drag, because the state has to be looked at
    // while the button is still down.
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // Ten moves of 30 pixels make 300 straight down, which would scroll the Flickable far if it
    // took part.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window, from + QPoint(0, 30 * step));
    EXPECT_TRUE(DragManager::instance().isDragging());
    // The picture that follows the finger is the word's own area, a pixel taller above.
    const QRectF word = *FtxUtil::getFlowElementBounds(*elementOf<FloatableTextFlow>("w1")->children().at(0));
    const auto pictures = window.contentItem()->childItems();
    // The picture lies directly in the window's content item and is recognised by its z of a
    // million or more, which lifts it above the rest. Changing that z means changing this search.
    const auto picture = std::ranges::find_if(pictures, [](QQuickItem* item) { return item->z() >= 1e6; });
    ASSERT_NE(picture, pictures.end());
    EXPECT_NEAR((*picture)->width(), word.width(), 1);
    EXPECT_NEAR((*picture)->height(), word.height() + 1, 1);
    // The scroller is switched off for the time of the drag and must be switched on again after
    // it, as checked below; otherwise the page could no longer be scrolled.
    EXPECT_FALSE(scroller->property("interactive").toBool());
    EXPECT_EQ(scroller->property("contentY").toReal(), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(0, 300));
    settle();
    EXPECT_FALSE(DragManager::instance().isDragging());
    EXPECT_TRUE(scroller->property("interactive").toBool());
}

// Two questions are usable, s1 as q0 and e1 as q1. The three after them have an unknown type, an
// id that the body lacks and a selector that finds nothing, and they must not disturb the others.
// Option o2 is named by two answers, the wrong one first, and o3 by none.
constexpr auto Others = R"(<questions>
    <DropDownQuestion source="s1">
        <answer source="o1" correct="true"/><answer source="o2" correct="false"/><answer source="o2" correct="true"/>
    </DropDownQuestion>
    <ErrorCorrectionQuestion source="e1"><answer value="went" correct="true"/><answer value="had gone" correct="true"/></ErrorCorrectionQuestion>
    <FancyQuestion source="nothing"/>
    <GapFillQuestion source="missing"><answer value="x" correct="true"/></GapFillQuestion>
    <DropDownQuestion source="{select.none}"><answer source="o1" correct="true"/></DropDownQuestion>
</questions>)";
constexpr auto OthersBody =
    R"(<p>She <select id="s1"><option id="o1">was</option><option id="o2">were</option><option id="o3">be</option></select> late.</p>
<p>Yesterday we <input id="e1" type="text" value="goed"/> home.</p>)";

TEST_F(Behaviours, DropDownsAndErrorCorrectionGaps)
{
    // Made before render, because the unknown question type is logged while the exercise is being
    // read.
    LogCapture log;
    render(Others, OthersBody);
    EXPECT_EQ(log.count("Unknown question type: FancyQuestion"), 1);

    // Opened, turned to the option and closed by a press outside it, as a finger would.
    auto choose = [&](const QString& option) {
        QQuickItem* list = elementOf<SelectElement>("s1")->getComponent();
        tap(list);
        ASSERT_TRUE(list->property("isOpen").toBool());
        // Turns the wheel to the option by its index in the list's own model. The choice counts
        // when the list closes and not at this point.
        list->setProperty("currentIndex", list->property("model").toStringList().indexOf(option));
        // The lower left corner of the window lies outside the open list, so the press closes it
        // and thereby makes the choice.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(window.height()) - 5));
        settle();
        ASSERT_FALSE(list->property("isOpen").toBool());
    };
    // The logged number is the total of the whole capture and not of one row: two rows find their
    // answer and stay at 0, then be raises it to 1. A row added after it would have to expect at
    // least 1.
    const struct {
        QString option;
        std::vector<Heard> expected;
        int logged;
    } rows[] = {
        {"was", {{"questionAnswer", "q0", "o1/1", "s1"}}, 0},
        {"were", {{"questionAnswer", "q0", "o2/0", "s1"}}, 0}, // the first answer that names it
        {"be", {}, 1},
    };
    for (const auto& row : rows) {
        heard.clear();
        choose(row.option);
        EXPECT_EQ(answers(), row.expected) << row.option.toStdString();
        EXPECT_EQ(log.count("Unable to find a matching answer for option"), row.logged);
    }

    // The words to correct show as text until clicked; then the gap opens as wide as the longest answer.
    auto gap = elementOf<InputElement>("e1");
    EXPECT_TRUE(gap->hideChrome());
    EXPECT_FALSE(gap->getComponent()->isVisible());
    // Before the click the text is the word to correct, with no padding. Afterwards had gone,
    // longer than went, sets the width with the gap's four underscores, while the entered value is
    // still goed.
    EXPECT_EQ(gap->text(), "goed");
    click("e1");
    EXPECT_FALSE(gap->hideChrome());
    EXPECT_TRUE(gap->getComponent()->isVisible());
    EXPECT_EQ(gap->text(), "had gone____");
    EXPECT_EQ(gap->enteredValue(), "goed");
    // The click that opened the gap may have been heard too; what follows should show the
    // correction alone.
    heard.clear();
    typeIntoGap("e1", "went");
    leaveGap();
    EXPECT_EQ(answers(), (std::vector<Heard>{{"questionAnswer", "q1", "\"went\"", "e1"}}));
}

TEST_F(Behaviours, IconsSitBesideMarkedAnswersAndGoWhenCleared)
{
    // The sentence is 29 characters with its space, so four of them put 116 in front of the long
    // answer and push it over the end of a line in a host 880 wide.
    const QString filler = QString("Some words to fill the line. ").repeated(4);
    // Renaming the first gap to a9 gives a control that no question here refers to, so its icon
    // depends on the mark alone.
    render(Choices + QString(),
           ChoicesBody + QString(GapsBody).replace("g1", "a9") + "<p>" + filler
               + R"(<span id="long">an answer long enough to run on over the end of its line</span></p>)");
    RenderFlow* flow = host->rootRenderFlow();
    // Picked by its place in the list of exerciseBehaviours. If that order changes, the cast gives
    // null and the index here has to follow.
    auto* icons = dynamic_cast<MarkableIconsBehaviour*>(host->behaviours().at(3).get());
    const auto mark = [&](const QString& id, const QString& markingClass) {
        // Raises the flow's signal directly in place of a marking run, so a test can mark any
        // element with any class, even an empty one.
        emit flow->flowElementMarked(elementOf(id).get(), markingClass);
    };
    mark("a1", "correct");
    mark("a2", "incorrect");
    mark("a2", "correct"); // marked twice: one icon, of the second class
    mark("a9", "correct");
    mark("t1", "");
    mark("long", "incorrect");
    flow->update();
    // Marking the format as changed makes the flow compose anew, and the icons are placed in that
    // pass. Without it there would be no new layout to wait for.
    FtxUtil::markFlowElementFormatChanged(*elementOf("a1"), true);
    settle();

    const auto boundsOf = [&](const QString& id) { return *FtxUtil::getFlowElementBounds(*elementOf(id)); };
    IconPicture* word = icons->iconOf(*elementOf("a1"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->source(), MarkingIcons::correctIcon().source);
    // The icon starts at the right edge of the word and 16 pixels above its bottom: a word ending
    // at 120 with its bottom at 40 has it at 120, 24.
    EXPECT_EQ(word->position(), QPointF(boundsOf("a1").right(), boundsOf("a1").bottom() - 16));
    EXPECT_EQ(word->parentItem(), flow);
    EXPECT_EQ(icons->iconOf(*elementOf("a2"))->source(), MarkingIcons::correctIcon().source);
    IconPicture* gap = icons->iconOf(*elementOf("a9"));
    // For a gap the icon lies inside the right edge: ending at 120 with its bottom at 40, the gap
    // has it at 104, 24.
    EXPECT_EQ(gap->position(), QPointF(boundsOf("a9").right() - 16, boundsOf("a9").bottom() - 16));
    // An answer that runs over two lines has its mark at its left edge.
    ASSERT_GT(boundsOf("long").height(), 25);
    EXPECT_EQ(icons->iconOf(*elementOf("long"))->x(), boundsOf("long").left());
    // A mark with an empty class still gets a picture, one without a source.
    IconPicture* empty = icons->iconOf(*elementOf("t1"));
    EXPECT_TRUE(empty->source().isEmpty());
    const int shown = int(std::ranges::count_if(flow->childItems(), [](QQuickItem* item) {
        return item->objectName() == "markingIcon" && item->isVisible();
    }));
    // The five are a1, a2, a9, t1 and the long answer. The second mark on a2 replaces its first,
    // and the empty picture of t1 counts as visible.
    EXPECT_EQ(shown, 5);
    const QImage shot = window.grabWindow();
    // Samples a point inside the icon of a1, which shows that the picture was painted and not just
    // placed.
    EXPECT_NE(shot.pixelColor(word->mapToScene(QPointF(3, 8)).toPoint()), QColor(Qt::white));
    // Writes the picture to a folder for looking at when the variable is set; the checks do not
    // need it.
    if (const QString folder = qEnvironmentVariable("EXERCISE_SHOTS"); !folder.isEmpty())
        shot.save(folder + "/icons.png");

    emit flow->flowElementUnmarked(elementOf("a1").get());
    EXPECT_EQ(icons->iconOf(*elementOf("a1")), nullptr);

    // A flow that goes takes every picture; the next composition brings them back.
    icons->onTextFlowClear(*flow->textFlow());
    EXPECT_EQ(icons->iconOf(*elementOf("a2")), nullptr);
    // Clearing removed the pictures but not the marks, so an update is enough to restore the one
    // on a2 without marking it again.
    icons->onTextFlowUpdate(*flow->textFlow());
    EXPECT_NE(icons->iconOf(*elementOf("a2")), nullptr);
}

TEST_F(Behaviours, FeedbackAudioGetsItsPlayerAfterTheEvent)
{
    render(
        Choices,
        QString(ChoicesBody)
            + R"(<p>Listen: <audio id="clip" class="audio-feedback" src="clip.mp3" controls="play"/> then go on.</p>)");
    auto audio = elementOf<AudioElement>("clip");
    ASSERT_NE(audio, nullptr);
    // Before the event the player is either not made yet or made and not placed in any item. The
    // first half also keeps getComponent from being called while there is none.
    EXPECT_TRUE(!audio->hasComponent() || !audio->getComponent()->parentItem());

    RenderFlow* flow = audio->holder();
    // The event names the audio element it is about. The player is added in the composition forced
    // by the next line, so the order of the two matters.
    ItemEvents::raise(*flow, MarkingButtonEvent(MarkingButtonEvent::MARK_BUTTON_CLICKED, audio));
    FtxUtil::markFlowElementFormatChanged(*audio, true);
    settle();
    ASSERT_TRUE(audio->hasComponent());
    QQuickItem* player = audio->getComponent();
    EXPECT_EQ(player->parentItem(), flow);
    EXPECT_TRUE(player->isVisible());
    // The player sits one pixel above the top of the space that the text keeps for it.
    EXPECT_EQ(player->y(), audio->getElementBounds()->y() - 1);
}

// The three links differ in their title: given, missing and empty. The rows below expect the given
// one to be copied, the missing one to become a single space and the empty one to leave no title
// attribute at all. The width is passed on where the popup has one.
constexpr auto Links = R"(<questions/>
<popups>
    <popup click="lk1" source="tip" title="About rivers" width="300"/>
    <popup click="lk2" source="tip"/>
    <popup click="lk3" source="tip" title=""/>
</popups>)";

TEST_F(Behaviours, WordsLinksAndRecorderButtons)
{
    render(Links, R"(<p>Read about <span id="lk1">rivers</span>, <span id="lk2">lakes</span> and
        <span id="lk3">seas</span>. <span id="rec" class="recorder-button box">Record yourself</span></p>)");
    const struct {
        QString id;
        Heard expected;
        QString word;
    } rows[] = {
        {"lk1",
         {"feedbackShow", "", R"(<feedback source="tip" title="About rivers" width="300"/>)", ""},
         "rivers"},
        {"lk2", {"feedbackShow", "", R"(<feedback source="tip" title=" "/>)", ""}, "lakes"},
        {"lk3", {"feedbackShow", "", R"(<feedback source="tip"/>)", ""}, "seas"},
        {"rec", {"recorder/show", "", "", ""}, "Record"},
    };
    for (const auto& row : rows) {
        heard.clear();
        // On the first word of each.
        const textflow::FlowElementPtr element = elementOf(row.id);
        // The recorder button is a box with a flow of its own, so the flow is taken from the
        // element and not from the host.
        RenderFlow* flow = dynamic_cast<FloatableTextFlow*>(element->getTextFlow())->renderFlow;
        const QRectF bounds = *FtxUtil::getFlowElementBounds(*element);
        // Hits 4 pixels in from the left at half height. The centre of a longer text could fall on
        // a later word, and Record yourself must give Record.
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          flow->mapToScene(bounds.topLeft() + QPointF(4, bounds.height() / 2)).toPoint());
        settle();
        EXPECT_EQ(answers(), std::vector<Heard>{row.expected}) << row.id.toStdString();
        // One click makes two events, the link's or button's own and the word click. The second is
        // left out by answers(), so it is counted in the full record.
        EXPECT_EQ(std::ranges::count(heard, Heard{"wordClick", "", row.word, ""}), 1) << row.id.toStdString();
    }
}

} // namespace
} // namespace vindemar::test

namespace vindemar::test {
namespace {

using namespace richtext;

/// Each section of a sample exercise in a host of its own, as the exercise screen shows them, with the
/// unit's stylesheet read in.
class SampleBehaviours : public BehaviourHosts {
protected:
    // Hosts sit in the column and show the exercise, so they go first. Left to the order of the
    // members, the exercise pointer would be released before them.
    ~SampleBehaviours() override { hosts.clear(); }

    void open(const QString& name)
    {
        const QString unit = sourcePath("samples/exercises");
        QString text = QString::fromUtf8(readFile(unit + "/" + name));
        const QString css = QString::fromUtf8(readFile(unit + "/exercises.css"));
        // Puts the stylesheet's text where its link stood, so the styles are part of the document
        // that is parsed and need no loading.
        text.replace(QRegularExpression("<link rel=\"stylesheet\"[^>]*/>"), "<style>" + css + "</style>");
        xml::Settings settings = xml::Settings::current();
        // Spaces between inline elements are part of the running text, so the parser must keep
        // them or neighbouring words would join.
        settings.ignoreWhitespace = false;
        exercise = std::make_shared<Exercise>(xml::parse(text, settings),
                                              std::make_shared<Href>(Href::EXERCISE, name, unit));
        // The hosts of the sample before lie in its column, so they are removed before the next
        // line but one replaces that column.
        hosts.clear();
        column = std::make_unique<QQuickItem>();
        show(*column);
        qreal y = 0;
        for (const QString section : {"header", "noscroll", "body", "readingText", "rightNoScroll"}) {
            // The header is asked for and addressed differently, as an element in the body rather
            // than by an id. Sections the exercise lacks are skipped.
            if (section == "header" ? !exercise->hasHeader() : !exercise->hasSection(section))
                continue;
            std::unique_ptr<XHTMLRichText> host = makeHost(column.get(), 900);
            host->setY(y);
            host->setXhtml(exercise);
            host->setNodeId(section == "header" ? "body > header" : "#" + section);
            settle();
            // Stacks the hosts: a section 200 high puts the next one 210 further down. One that
            // rendered nothing takes no room. The height is known just after settling, which is
            // why that comes first.
            y += host->rootRenderFlow() ? host->rootRenderFlow()->height() + 10 : 0;
            hosts.push_back(std::move(host));
        }
    }

    std::unique_ptr<QQuickItem> column;
    std::vector<std::unique_ptr<XHTMLRichText>> hosts;
    ExercisePtr exercise;
};

TEST_F(SampleBehaviours, EveryTargetOfEverySampleCanBeAnswered)
{
    for (const QString& name : QDir(sourcePath("samples/exercises")).entryList({"ex*.xml"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        // A new capture for each sample keeps the messages of one from being counted for the next.
        LogCapture log;
        open(name);
        // A host that imports before the one that shows a draggable word logs it as not rendered.
        EXPECT_EQ(log.count("[ERROR]"), log.count("(not rendered)"));
        FlowElementXmlBiMap& map = exercise->flowElementXmlBiMap();
        for (const QuestionPtr& question : exercise->model()->questions()) {
            // Starts with the places the question itself refers to, such as gaps and drop-downs; a
            // question without any gives an empty list.
            xml::NodeList targets = question->getSourceNodes().value_or(xml::NodeList());
            // In a selectable question the options are what the user clicks, so the nodes of its
            // answers are added. The cast is dereferenced without a check, so such a question must
            // have node answers.
            if (question->isSelectable()) {
                for (const AnswerPtr& answer : question->answers())
                    targets +=
                        std::dynamic_pointer_cast<NodeAnswer>(answer)->getSourceNodes(*exercise).value_or(
                            xml::NodeList());
            }
            for (const xml::Node& target : targets) {
                const textflow::FlowElementPtr element = map.getFlowElement(target);
                ASSERT_NE(element, nullptr) << target.toXMLString().toStdString();
                // Controls such as gaps and lists take their input themselves. Other elements are
                // plain text, which reacts just when a click listener has been put on it, so that
                // is what is looked for.
                const bool control = std::dynamic_pointer_cast<TextComponentElement>(element) != nullptr;
                EXPECT_TRUE(control || ElementEvents::hasListener(*element, ElementEvents::Kind::Click))
                    << target.toXMLString().toStdString();
            }
        }
        if (const QString folder = qEnvironmentVariable("EXERCISE_SHOTS"); !folder.isEmpty())
            window.grabWindow().save(folder + "/" + QString(name).replace(".xml", ".png"));
    }
}

} // namespace
} // namespace vindemar::test
