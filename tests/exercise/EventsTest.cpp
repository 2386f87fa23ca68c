/*
 * Checks how item events climb a tree of QQuickItems, and how the exercise events copy and print
 * themselves. The first three tests register listeners through ItemEvents::listen on nested items,
 * raise one event at the innermost and compare which listeners ran. The last two work on event
 * objects alone: a clone must match its original, and a SectionEvent of the answer type must come
 * with an answer.
 */
#include "exercise/ExerciseEvents.h"
#include "richtext/ComponentElements.h"
#include "tests/exercise/Exercises.h"

#include <gtest/gtest.h>

namespace vindemar::test {
namespace {

/// Three items, one inside the other.
struct Nest {
    // Declared from the outside in, so that destruction runs from the inside out. A parent
    // destroyed first would try to delete a child that is a member and not on the heap.
    QQuickItem outer;
    QQuickItem middle{&outer};
    QQuickItem inner{&middle};
    QObject receiver;
};

TEST(ItemEvents, BubblingEventReachesEveryListeningAncestorInnermostFirst)
{
    Nest nest;
    QStringList heard;
    for (QQuickItem* item : {&nest.outer, &nest.middle, &nest.inner}) {
        // The item is captured by value, since the loop variable is gone when the event is raised.
        ItemEvents::listen<HintEvent>(
            *item, HintEvent::HINT_SHOW, &nest.receiver, [&heard, &nest, item](HintEvent& event) {
                heard.append(item == &nest.inner ? "inner" : item == &nest.middle ? "middle" : "outer");
                // The target stays the item the event was raised at, while the current target
                // moves with each step up.
                EXPECT_EQ(event.target(), &nest.inner);
                EXPECT_EQ(event.currentTarget(), item);
            });
    }
    // Sits on an item the hint event does pass, so a delivery that ignored the type would add a
    // fourth entry to the list.
    ItemEvents::listen(nest.outer, DictionaryEvent::WORD_CLICK, &nest.receiver,
                       [&heard](ItemEvent&) { heard.append("other type"); });

    ItemEvents::raise(nest.inner, HintEvent(HintEvent::HINT_SHOW, {}, true));
    EXPECT_EQ(heard, QStringList({"inner", "middle", "outer"}));

    heard.clear();
    // Without bubbling, only the item the event was raised at hears it.
    ItemEvents::raise(nest.inner, HintEvent(HintEvent::HINT_SHOW, {}, false));
    EXPECT_EQ(heard, QStringList({"inner"}));
}

TEST(ItemEvents, ListenersAreWeakAndMayChangeDuringDelivery)
{
    Nest nest;
    int outerCalls = 0;
    auto gone = std::make_unique<QObject>();
    ItemEvents::listen(nest.outer, "e", gone.get(), [&](ItemEvent&) { ++outerCalls; });
    // The receiver dies before the event is raised, so its callback must never add to outerCalls.
    gone.reset();
    // The middle listener removes the outer one and throws; neither stops the delivery nor reaches Qt.
    QObject later;
    ItemEvents::listen(nest.outer, "e", &later, [&](ItemEvent&) { ++outerCalls; });
    ItemEvents::listen(nest.middle, "e", &nest.receiver, [&](ItemEvent&) {
        // Delivery goes inner, middle, outer, so this removal happens before the event gets to the
        // outer item.
        ItemEvents::unlisten(nest.outer, "e", &later);
        throw std::runtime_error("a listener failed");
    });
    int innerCalls = 0;
    ItemEvents::listen(nest.inner, "e", &nest.receiver, [&](ItemEvent&) { ++innerCalls; });

    ItemEvents::raise(nest.inner, DictionaryEvent("e", "word", true));
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(outerCalls, 0);
    // Holds only if the entry of the destroyed receiver no longer counts either.
    EXPECT_FALSE(ItemEvents::hasListener(nest.outer, "e"));
    EXPECT_TRUE(ItemEvents::hasListener(nest.middle, "e"));
}

TEST(ItemEvents, AnItemClosedByAListenerIsSkipped)
{
    auto outer = std::make_unique<QQuickItem>();
    // The parents own these items: deleting middle takes inner with it and detaches it from outer,
    // which leaves nothing to be deleted twice.
    auto* middle = new QQuickItem(outer.get());
    auto* inner = new QQuickItem(middle);
    QObject receiver;
    int calls = 0;
    // The listener closes its own item and the one around it.
    ItemEvents::listen(*inner, "e", &receiver, [&](ItemEvent&) { delete middle; });
    ItemEvents::listen(*middle, "e", &receiver, [&](ItemEvent&) { ++calls; });
    ItemEvents::listen(*outer, "e", &receiver, [&](ItemEvent&) { ++calls; });
    ItemEvents::raise(*inner, DictionaryEvent("e", "word", true));
    // The one call is the outer item's. Two would mean the deleted middle was still served, zero
    // that the delivery ended with it.
    EXPECT_EQ(calls, 1);
}

TEST(ExerciseEvents, CopiesKeepClassTypeFieldsAndBubbling)
{
    const ExercisePtr exercise = makeExercise(
        R"(<questions><GapFillQuestion source="g1"><answer correct="true" value="cat"/></GapFillQuestion></questions>)",
        R"(<p><input id="g1" type="text"/></p>)");
    const QuestionPtr question = exercise->model()->questions().first();
    const AnswerPtr answer = question->answers().first();
    // The id equals the question's source, so the key is the input node of that gap.
    const xml::Node key = exercise->getElementById("g1");
    auto audio = std::make_shared<richtext::AudioElement>();
    audio->src = "clip.mp3";

    struct Case {
        std::shared_ptr<ItemEvent> event;
        QString text;
    };
    // The first three cases take the answer through its three forms: an answer prints as its
    // element, a string in quotes and std::monostate as null.
    const std::vector<Case> cases{
        {std::make_shared<SectionEvent>(SectionEvent::QUESTION_ANSWER, question, answer, key, true),
         R"([SectionEvent type="questionAnswer" question=GapFillQuestion(g1) answer=<answer correct="true" value="cat"/> bubbles=true])"},
        {std::make_shared<SectionEvent>(SectionEvent::QUESTION_ANSWER, question, QString("dog"), key, false),
         R"([SectionEvent type="questionAnswer" question=GapFillQuestion(g1) answer="dog" bubbles=false])"},
        {std::make_shared<SectionEvent>(SectionEvent::QUESTION_CLEAR, question, std::monostate(), key, true),
         R"([SectionEvent type="questionClear" question=GapFillQuestion(g1) answer=null bubbles=true])"},
        {std::make_shared<FeedbackEvent>(FeedbackEvent::FEEDBACK_SHOW, nullptr, true),
         R"([FeedbackEvent type="feedbackShow" feedback=null bubbles=true])"},
        {std::make_shared<HintEvent>(HintEvent::HINT_SHOW, question, true),
         R"([HintEvent type="hintShow" question=GapFillQuestion(g1) bubbles=true])"},
        {std::make_shared<DictionaryEvent>(DictionaryEvent::WORD_CLICK, "house", true),
         R"([DictionaryEvent type="wordClick" word="house" bubbles=true])"},
        {std::make_shared<MarkingButtonEvent>(MarkingButtonEvent::MARK_BUTTON_CLICKED, audio),
         R"([MarkingButtonEvent type="markButtonClicked" audioElement=clip.mp3 bubbles=false])"},
        {std::make_shared<RecorderButtonEvent>(RecorderButtonEvent::SHOW, QVariant(), true),
         R"([RecorderButtonEvent type="recorder/show" data=null bubbles=true])"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text.toStdString());
        EXPECT_EQ(each.event->toString(), each.text);
        const std::unique_ptr<ItemEvent> copy = each.event->clone();
        const ItemEvent& copied = *copy;
        const ItemEvent& original = *each.event;
        // On a reference, typeid gives the dynamic type, so a copy cut down to a base class fails
        // here.
        EXPECT_EQ(typeid(copied), typeid(original));
        EXPECT_EQ(copy->toString(), each.text);
        EXPECT_EQ(copy->bubbles(), each.event->bubbles());
    }
    // The printed text leaves out the key, so the fields of a copy are also compared directly.
    const SectionEvent original(SectionEvent::QUESTION_ANSWER, question, answer, key);
    const auto copy = original.clone();
    // A cast to a reference throws on the wrong class, where a pointer would give null.
    const auto& section = dynamic_cast<const SectionEvent&>(*copy);
    EXPECT_EQ(section.answer(), answer);
    EXPECT_EQ(section.key(), key);
    EXPECT_EQ(section.question(), question);
}

TEST(ExerciseEvents, AnAnswerEventWithoutAnAnswerIsRefused)
{
    EXPECT_THROW(SectionEvent{SectionEvent::QUESTION_ANSWER}, std::invalid_argument);
    // A null AnswerPtr counts as no answer. The extra parentheses keep the commas within the
    // braces from splitting the macro's arguments.
    EXPECT_THROW((SectionEvent{SectionEvent::QUESTION_ANSWER, {}, AnswerPtr()}), std::invalid_argument);
    // An empty string is still an answer, unlike a null pointer.
    EXPECT_NO_THROW((SectionEvent{SectionEvent::QUESTION_ANSWER, {}, QString()}));
    // The demand depends on the type: this one may come without an answer.
    EXPECT_NO_THROW((SectionEvent{SectionEvent::INCORRECT_QUESTION_ANSWER, {}, {}, {}, true}));
}

} // namespace
} // namespace vindemar::test
