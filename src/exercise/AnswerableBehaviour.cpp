/*
 * Connects the rendered elements of an exercise's questions to the events that report answers.
 * After an import, the behaviour picks a manager by question type, and the manager attaches
 * listeners to the elements that its host shows. Later a click, a changed choice or a lost focus
 * runs one of those listeners, which finds the answer meant and raises an event on the host. The
 * managers are shared by all questions of their types, so what belongs to one question travels in
 * the listeners, as weak pointers that are checked at each use. Gaps are filled first and their
 * flows laid out at the end.
 */
#include "exercise/AnswerableBehaviour.h"

#include "exercise/ElementEvents.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseEvents.h"
#include "platform/core/Guard.h"
#include "platform/ui/NextFrame.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/XHTMLRichText.h"

#include <QSet>
#include <QUuid>

namespace vindemar {

namespace answering {

using richtext::InputElement;
using richtext::SelectElement;
using Kind = ElementEvents::Kind;

// Handles one family of question types. It is called once for each question in an import, so an
// implementation must not keep the current question in a member.
class IAnswerManager {
public:
    // Virtual because the behaviour owns the managers through pointers to this interface.
    virtual ~IAnswerManager() = default;
    virtual void onQuestionImportComplete(Exercise& exercise, const QuestionPtr& question,
                                          FlowElementXmlBiMap& map) = 0;
};

/// What every manager shares: the host, the receiver of its connections and its log.
class AnswerManager : public IAnswerManager {
public:
    AnswerManager(richtext::XHTMLRichText& container, QObject& life, const char* name)
        : container(container)
        , life(life)
        , log(QStringLiteral("AnswerableBehaviour.") + name)
    {
    }

    /// The longest value of the question's text answers; a later one wins only when strictly longer.
    static QString getLongestAnswerValue(const QList<AnswerPtr>& answers)
    {
        // Answers that are not text are passed over, so a question with none of them gives an
        // empty string. For "cat", "lion" and "bear" the result is "lion". Length is counted in
        // characters of the string, not in rendered width.
        QString longest;
        for (const AnswerPtr& answer : answers) {
            if (const auto* text = dynamic_cast<const TextAnswer*>(answer.get());
                text && text->value().size() > longest.size())
                longest = text->value();
        }
        return longest;
    }

protected:
    void raise(const ItemEvent& event) { ItemEvents::raise(container, event); }

    // The key tells where the answer was given: the clicked node for an option or a target, the
    // question's own node for a drop-down or a gap.
    void answer(const QuestionPtr& question, AnswerOrString given, const xml::Node& key)
    {
        raise(SectionEvent(SectionEvent::QUESTION_ANSWER, question, std::move(given), key, true));
    }

    /// The question's nodes whose rendered elements are of type `E`.
    template <typename E>
    std::vector<std::pair<xml::Node, std::shared_ptr<E>>> elementsOf(const Question& question,
                                                                     FlowElementXmlBiMap& map) const
    {
        // Nodes that have no element in the map, whose element is of another type, or whose
        // element this host does not show are left out without a message. A question without
        // source nodes gives an empty list.
        std::vector<std::pair<xml::Node, std::shared_ptr<E>>> found;
        for (const xml::Node& node : question.getSourceNodes().value_or(xml::NodeList())) {
            auto element = std::dynamic_pointer_cast<E>(map.getFlowElement(node));
            if (element && ElementEvents::isShownBy(container, *element))
                found.emplace_back(node, std::move(element));
        }
        return found;
    }

    richtext::XHTMLRichText& container;
    // Receiver of the connections that the managers make. Their listeners hold a plain pointer to
    // the manager, so the connections have to end when the behaviour that owns both goes away.
    QObject& life;
    Logger log;
};

/// Options of a multiple-choice question and targets of a target-spotting one.
class ClickableAnswerManager : public AnswerManager {
public:
    ClickableAnswerManager(richtext::XHTMLRichText& container, QObject& life)
        : AnswerManager(container, life, "ClickableAnswerManager")
    {
    }

    // Goes through the answers and not the question's own nodes, because here each clickable
    // element stands for an answer.
    void onQuestionImportComplete(Exercise& exercise, const QuestionPtr& question,
                                  FlowElementXmlBiMap& map) override
    {
        for (const AnswerPtr& answer : question->answers()) {
            auto nodeAnswer = std::dynamic_pointer_cast<NodeAnswer>(answer);
            if (!nodeAnswer)
                continue;
            // One answer may name several nodes; each of them gets its own listeners and is passed
            // on as the key when clicked.
            for (const xml::Node& node : nodeAnswer->getSourceNodes(exercise).value_or(xml::NodeList())) {
                const textflow::FlowElementPtr element = map.getFlowElement(node);
                if (!element)
                    continue;
                // Anything but a word is reported and skipped, and the answer's remaining nodes
                // are still bound.
                if (!ElementEvents::isWord(*element)) {
                    log.error(
                        "Attempt to bind a click handler to non-leaf element {0} [question: {1}, answer {2}]",
                        element->className(), question->xml().toXMLString(), answer->toXMLString());
                    continue;
                }
                // Bound once, to the first answer that names it, whichever host saw it first.
                if (ElementEvents::hasListener(*element, Kind::Click))
                    continue;
                // The listeners hold weak pointers so that they do not keep the question and its
                // answers alive. Once either is gone, a click does nothing.
                const std::weak_ptr<Question> weakQuestion = question;
                const std::weak_ptr<Answer> weakAnswer = answer;
                ElementEvents::listen(container, element, Kind::Click, &life,
                                      [this, weakQuestion, weakAnswer, node](auto&) {
                                          if (auto q = weakQuestion.lock(); q && weakAnswer.lock())
                                              this->answer(q, weakAnswer.lock(), node);
                                      });
                // The marking class is read at the moment of the roll-over, not when binding, so
                // the pointer follows the answer's state as marking changes it.
                ElementEvents::listen(container, element, Kind::RollOver, &life,
                                      [weakAnswer](const ElementEvents::Input& input) {
                                          if (auto a = weakAnswer.lock();
                                              a && a->markingClass() == Answer::NEUTRAL)
                                              ElementEvents::setButtonPointer(input.flow, true);
                                      });
                // Resets the pointer without asking for the marking class, which may have changed
                // since the pointer came in.
                ElementEvents::listen(container, element, Kind::RollOut, &life,
                                      [](const ElementEvents::Input& input) {
                                          ElementEvents::setButtonPointer(input.flow, false);
                                      });
            }
        }
    }
};

// Reports the option chosen in a drop-down. The choice arrives through the element's mirror, while
// clicks matter only once the drop-down is disabled.
class DropDownAnswerManager : public AnswerManager {
public:
    DropDownAnswerManager(richtext::XHTMLRichText& container, QObject& life)
        : AnswerManager(container, life, "DropDownAnswerManager")
    {
    }

    void onQuestionImportComplete(Exercise& exercise, const QuestionPtr& question,
                                  FlowElementXmlBiMap& map) override
    {
        const QPointer<Exercise> weakExercise(&exercise);
        const std::weak_ptr<Question> weakQuestion = question;
        for (const auto& [node, select] : elementsOf<SelectElement>(*question, map)) {
            const std::weak_ptr<SelectElement> weakSelect = select;
            // Shared by the change and the click below, so that both report the answer in the same
            // way. The node is copied in because the list that the loop runs over is gone by the
            // time this is called.
            const auto change = [this, weakExercise, weakQuestion, weakSelect, node = node] {
                auto q = weakQuestion.lock();
                auto s = weakSelect.lock();
                if (weakExercise && q && s)
                    onChange(*weakExercise, q, *s, node);
            };
            QObject::connect(&select->mirror, &richtext::EventMirror::changed, &life,
                             [change] { guarded(change); });
            // The class is tested at each click, since it can be added long after binding. A click
            // on an enabled drop-down raises nothing here; its answer comes from the change of
            // choice.
            ElementEvents::listen(container, select, Kind::Click, &life, [change, node = node](auto&) {
                if (XHTML::hasClass(node, "disabled"))
                    change();
            });
            // The first answer stands for the whole question: if it has feedback, the button
            // pointer shows, whichever option is selected.
            ElementEvents::listen(container, select, Kind::RollOver, &life,
                                  [weakQuestion](const ElementEvents::Input& input) {
                                      if (auto q = weakQuestion.lock();
                                          q && !q->answers().isEmpty() && q->answers().first()->feedback())
                                          ElementEvents::setButtonPointer(input.flow, true);
                                  });
            ElementEvents::listen(container, select, Kind::RollOut, &life,
                                  [](const ElementEvents::Input& input) {
                                      ElementEvents::setButtonPointer(input.flow, false);
                                  });
        }
    }

private:
    // Finds the answer through the nodes it names: the first one whose nodes contain the selected
    // option is raised. No selection is a normal case and ends quietly, whereas an option that no
    // answer names is logged and raises nothing.
    void onChange(Exercise& exercise, const QuestionPtr& question, SelectElement& select,
                  const xml::Node& node)
    {
        const xml::Node option = select.selectedItem();
        if (!option)
            return;
        for (const AnswerPtr& each : question->answers()) {
            const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(each.get());
            if (nodeAnswer
                && nodeAnswer->getSourceNodes(exercise).value_or(xml::NodeList()).contains(option)) {
                answer(question, each, node);
                return;
            }
        }
        log.error("Unable to find a matching answer for option {0}", option.toXMLString());
    }
};

/// Typed gaps and drop targets.
class InputAnswerManager : public AnswerManager {
public:
    // The name goes into the log only; a derived manager passes its own.
    InputAnswerManager(richtext::XHTMLRichText& container, QObject& life,
                       const char* name = "InputAnswerManager")
        : AnswerManager(container, life, name)
    {
    }

    void onQuestionImportComplete(Exercise& exercise, const QuestionPtr& question,
                                  FlowElementXmlBiMap& map) override
    {
        const QPointer<Exercise> weakExercise(&exercise);
        const std::weak_ptr<Question> weakQuestion = question;
        const QString longest = getLongestAnswerValue(question->answers());
        for (const auto& [node, gap] : elementsOf<InputElement>(*question, map)) {
            // Makes the gap take the room of the longest answer. The layout does not follow at
            // once: AnswerableBehaviour::onImportComplete does it for all gaps together.
            gap->setText(longest);
            const std::weak_ptr<InputElement> weakGap = gap;
            // Reads the gap when it is called, not when it is bound, so one function serves both
            // leaving the gap and clicking it after it is disabled.
            const auto submit = [this, weakExercise, weakQuestion, weakGap, node = node] {
                auto q = weakQuestion.lock();
                auto g = weakGap.lock();
                if (weakExercise && q && g)
                    submission(*weakExercise, q, g, node);
            };
            // Losing the focus is what hands in an answer. No comparison with the previous one is
            // made here, so a receiver must accept the same answer again.
            QObject::connect(&gap->mirror, &richtext::EventMirror::focusLost, &life,
                             [submit] { guarded(submit); });
            ElementEvents::listen(
                container, gap, Kind::Click, &life,
                [this, submit, weakQuestion, node = node](const ElementEvents::Input& input) {
                    auto q = weakQuestion.lock();
                    if (!q)
                        return;
                    // Control is tested before the disabled class, so a click with Control held on
                    // a disabled gap asks for the hint and does not raise the answer again.
                    if (input.modifiers & Qt::ControlModifier) {
                        raise(HintEvent(HintEvent::HINT_SHOW, q, true));
                        return;
                    }
                    if (XHTML::hasClass(node, "disabled"))
                        submit();
                });
            // Unlike a drop-down, a gap shows the button pointer only after the exercise has been
            // marked, and then only if the first answer has feedback.
            ElementEvents::listen(container, gap, Kind::RollOver, &life,
                                  [weakExercise, weakQuestion](const ElementEvents::Input& input) {
                                      auto q = weakQuestion.lock();
                                      if (weakExercise && q && weakExercise->isExerciseMarked()
                                          && !q->answers().isEmpty() && q->answers().first()->feedback())
                                          ElementEvents::setButtonPointer(input.flow, true);
                                  });
            ElementEvents::listen(container, gap, Kind::RollOut, &life,
                                  [](const ElementEvents::Input& input) {
                                      ElementEvents::setButtonPointer(input.flow, false);
                                  });
        }
    }

private:
    // Sorts the gap's content into three cases: nothing at all clears the question, text alone is
    // raised as a string, and a dropped node is raised as an answer object. If there is both a
    // dropped node and text, the dropped node decides.
    void submission(Exercise& exercise, const QuestionPtr& question, const std::shared_ptr<InputElement>& gap,
                    const xml::Node& node)
    {
        const xml::Node dropped = gap->droppedNode();
        const QString entered = gap->enteredValue().value_or(QString());
        // Both must be missing: a drop counts as an answer even when the gap reports no text. The
        // text is not trimmed here, so a single space is not empty.
        if (entered.isEmpty() && !dropped) {
            raise(SectionEvent(SectionEvent::QUESTION_CLEAR, question, std::monostate(), node, true));
            return;
        }
        if (!dropped) {
            answer(question, entered, node);
            return;
        }
        AnswerPtr given = answerFor(exercise, *question, dropped);
        // Where a word may be dragged several times it stays available, so it is marked as used
        // only if the exercise does not allow that.
        if (gap->droppedFlowElement() && !exercise.allowsMultipleDrags()) {
            // After the answer has been handled, so that the word is marked used where it ended up.
            const std::weak_ptr<InputElement> weakGap = gap;
            // The behaviour can be removed before the next frame while the host stays, and the
            // weak gap alone would not show that.
            const QPointer<QObject> alive(&life);
            callNextFrame(&container, [weakGap, alive] {
                // Checked again because handling the answer may have emptied the gap in the
                // meantime; then no word is to be marked.
                auto g = weakGap.lock();
                if (!alive || !g || !g->droppedNode())
                    return;
                // The classes go on the node first, then the element is told that its format
                // changed, so that it picks up the new look.
                XHTML::addClasses(g->droppedNode(), {"disabled", "used"});
                if (const textflow::FlowElementPtr& element = g->droppedFlowElement())
                    richtext::FtxUtil::markFlowElementFormatChanged(*element, true);
            });
        }
        // Raised at once, while the marking above waits for the next frame.
        answer(question, given, node);
    }

    /// The answer that names the node, or one of no score made for it.
    static AnswerPtr answerFor(Exercise& exercise, const Question& question, const xml::Node& dropped)
    {
        // The first answer that names the node wins, so the order of the answers matters when two
        // name the same one.
        for (const AnswerPtr& each : question.answers()) {
            const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(each.get());
            if (nodeAnswer
                && nodeAnswer->getSourceNodes(exercise).value_or(xml::NodeList()).contains(dropped))
                return each;
        }
        // The new answer refers to its node by id, so a node without one gets a unique id. It is
        // written to the dropped node itself, and a second drop of the same node finds it there.
        if (!dropped.hasAttribute("id"))
            dropped.setAttribute("id", "auto-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
        // A dropped word with id "w7" that no answer names gives an answer with score 0 and source
        // "w7". It is not added to the question, so dropping the word again builds another object.
        const xml::Node element =
            xml::Node::element("answer", {{"score", "0"}, {"source", dropped.attribute("id")}});
        // The question's feedback for unmatched answers comes first, then that of its first
        // answer. If there is neither, the answer goes without feedback.
        const QString unmatched = question.unmatchedFeedbackSource();
        if (!unmatched.isEmpty())
            element.appendChild(xml::Node::element("feedback", {{"source", unmatched}}));
        else if (!question.answers().isEmpty() && question.answers().first()->feedback())
            element.appendChild(xml::Node::element(
                "feedback", {{"source", question.answers().first()->feedback()->source()}}));
        return NodeAnswer::create(element);
    }
};

/// Gaps that show the words to correct as plain text until the learner clicks them.
class ErrorCorrectionAnswerManager : public InputAnswerManager {
public:
    ErrorCorrectionAnswerManager(richtext::XHTMLRichText& container, QObject& life)
        : InputAnswerManager(container, life, "ErrorCorrectionAnswerManager")
    {
    }

    // The base class binds the usual gap listeners first, so these gaps submit and give hints like
    // the others. What follows adds the hidden look and one more click listener, which ends it.
    void onQuestionImportComplete(Exercise& exercise, const QuestionPtr& question,
                                  FlowElementXmlBiMap& map) override
    {
        InputAnswerManager::onQuestionImportComplete(exercise, question, map);
        const QString longest = getLongestAnswerValue(question->answers());
        for (const auto& [node, gap] : elementsOf<InputElement>(*question, map)) {
            gap->setHideChrome(true);
            // Kept on the gap, because the click that needs it comes after this method has
            // returned.
            gap->longestAnswer = longest;
            const std::weak_ptr<InputElement> weakGap = gap;
            ElementEvents::listen(container, gap, Kind::Click, &life, [this, weakGap](auto&) {
                log.info("Click detected on an error detection question");
                auto g = weakGap.lock();
                // Only the first click reveals the gap. Without this test, every later click would
                // replace what the learner has typed with the longest answer.
                if (!g || !g->hideChrome())
                    return;
                g->setHideChrome(false);
                g->setText(g->longestAnswer);
                richtext::FtxUtil::markFlowElementFormatChanged(*g, true);
            });
        }
    }
};

} // namespace answering

AnswerableBehaviour::AnswerableBehaviour(richtext::XHTMLRichText& container)
    : AbstractXHTMLBehaviour(container)
{
    using namespace answering;
    // onImportComplete picks the managers by position: 0 for clickable answers, 1 for drop-downs,
    // 2 for gaps and 3 for error correction. Change this order and those indexes together.
    m_managers.push_back(std::make_unique<ClickableAnswerManager>(container, m_life));
    m_managers.push_back(std::make_unique<DropDownAnswerManager>(container, m_life));
    m_managers.push_back(std::make_unique<InputAnswerManager>(container, m_life));
    m_managers.push_back(std::make_unique<ErrorCorrectionAnswerManager>(container, m_life));
}

// Defined here because destroying the managers needs their complete type, which the header only
// declares.
AnswerableBehaviour::~AnswerableBehaviour() = default;

// Works in two passes: the first binds every question and fills its gaps, the second lays out the
// flows concerned. Documents that are not exercises, or that have no model, are left alone.
void AnswerableBehaviour::onImportComplete(XHTML& document, FlowElementXmlBiMap& map)
{
    auto* exercise = dynamic_cast<Exercise*>(&document);
    if (!exercise || !exercise->model())
        return;
    for (const QuestionPtr& question : exercise->model()->questions()) {
        const QString type = question->type();
        answering::IAnswerManager* manager = nullptr;
        if (type == Question::MULTIPLE_CHOICE_QUESTION || type == Question::TARGET_SPOTTING_QUESTION)
            manager = m_managers[0].get();
        else if (type == Question::DROP_DOWN_QUESTION)
            manager = m_managers[1].get();
        else if (type == Question::DRAG_QUESTION || type == Question::GAP_FILL_QUESTION)
            manager = m_managers[2].get();
        else if (type == Question::ERROR_CORRECTION_QUESTION)
            manager = m_managers[3].get();
        // A type without a manager costs only its own question; the others are still bound.
        if (!manager) {
            log().error("Unknown question type: {0}", type);
            continue;
        }
        manager->onQuestionImportComplete(*exercise, question, map);
    }
    // The gaps have taken the room of their answers: each flow that holds one is laid out once.
    QSet<richtext::RenderFlow*> roots;
    for (const QuestionPtr& question : exercise->model()->questions()) {
        for (const xml::Node& node : question->getSourceNodes().value_or(xml::NodeList())) {
            auto gap = std::dynamic_pointer_cast<richtext::InputElement>(map.getFlowElement(node));
            // Climbs from the gap's flow to the outermost one, and only that one enters the set.
            // Three gaps in two nested boxes of the same page thus cause a single layout. A node
            // that is not a gap starts with null and adds nothing.
            for (richtext::RenderFlow* flow = gap ? gap->holder() : nullptr; flow;
                 flow = flow->containingBlock()) {
                if (!flow->containingBlock())
                    roots.insert(flow);
            }
        }
    }
    for (richtext::RenderFlow* root : std::as_const(roots))
        root->relayout();
}

} // namespace vindemar
