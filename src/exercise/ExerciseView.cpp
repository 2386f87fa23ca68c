/*
 * Shows an exercise in up to five text areas and paints onto it the state that callers hand in:
 * selections, marks, shown answers and disabled targets. updateViewFromXHTML gives the areas the
 * document; later calls find the flow element of a source node, change the node's classes or the
 * control in it, and gather the touched flows so that recompose lays them out together at the end.
 * Targets filled by markAnswerMap when showing answers are remembered until unshowAnswers puts the
 * learner's answers back. Taps in one section are watched, and one that no target takes is
 * reported as a wrong answer and drawn as a fading cross.
 */
#include "exercise/ExerciseView.h"

#include "exercise/AnswerableBehaviour.h"
#include "exercise/DecorationBehaviours.h"
#include "exercise/DraggableBehaviour.h"
#include "exercise/ExerciseEvents.h"
#include "exercise/MarkableIconsBehaviour.h"
#include "media/AudioPlayer.h"
#include "platform/core/Guard.h"
#include "progress/ProgressMenu.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/OverlayBehaviour.h"
#include "richtext/XHTMLRichText.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSequentialAnimationGroup>
#include <QTimer>

namespace vindemar {

using richtext::FloatableTextFlow;
using richtext::FtxUtil;
using richtext::InputElement;
using richtext::RenderFlow;
using richtext::SelectElement;
using richtext::TextComponentElement;
using richtext::XHTMLRichText;
using textflow::FlowElement;

namespace {

// These are removed together before a new one is added, so that a node does not carry two verdicts
// at once.
const QStringList MarkingClasses{Answer::CORRECT, Answer::INCORRECT, Answer::NEUTRAL};

// The name is both the key for richTextOf and the id of the section in the document. The group is
// the skin part that is shown or hidden, and the host is the text inside it.
struct AreaParts {
    const char* name;
    const char* group;
    const char* host;
    PartRule rule;
};

constexpr AreaParts AreaTable[] = {
    {"header", "headerGroup", "headerRichText", Required},
    {"noscroll", "noscrollGroup", "noscrollRichText", Optional},
    {"body", "bodyGroup", "bodyRichText", Required},
    {"readingText", "readingTextGroup", "readingTextRichText", Optional},
    {"rightNoScroll", "rightNoScrollGroup", "rightNoScrollRichText", Optional},
};

// Null when the element is in no flow or in one of another kind. TextFlowDamageAccumulator::add
// accepts that null, so restyle passes the result on untested.
FloatableTextFlow* flowOf(const FlowElement& element)
{
    return dynamic_cast<FloatableTextFlow*>(element.getTextFlow());
}

RenderFlow* renderFlowOf(const FlowElement& element)
{
    FloatableTextFlow* flow = flowOf(element);
    return flow ? flow->renderFlow : nullptr;
}

/// A tap moves less than this between press and release.
constexpr double TapSlop = 12;

} // namespace

// Null and repeated flows are ignored, so callers may add once per changed node. The pointers are
// not owning: the flows must live until recompose.
void TextFlowDamageAccumulator::add(FloatableTextFlow* flow)
{
    if (!flow || m_seen.contains(flow))
        return;
    m_seen.insert(flow);
    m_flows.append(flow);
}

void TextFlowDamageAccumulator::recompose()
{
    // Nested boxes are laid out from their root, so each root is laid out once for all its flows.
    QList<RenderFlow*> roots;
    // With three flows, two of them in boxes nested under the same root, this finds two roots and
    // so causes two layouts instead of three. A flow that is not being rendered has nothing to lay
    // out.
    for (FloatableTextFlow* flow : std::as_const(m_flows)) {
        RenderFlow* root = flow->renderFlow;
        if (!root)
            continue;
        while (root->containingBlock())
            root = root->containingBlock();
        if (!roots.contains(root))
            roots.append(root);
    }
    // Both collections are emptied before the layouts start, so the accumulator can be filled
    // again afterwards.
    m_flows.clear();
    m_seen.clear();
    for (RenderFlow* root : std::as_const(roots))
        root->relayout();
}

XHTMLExerciseView::XHTMLExerciseView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("exerciseView");
    // Without this Qt does not call childMouseEventFilter, and no tap outside the targets would be
    // noticed.
    setFiltersChildMouseEvents(true);
    for (const AreaParts& parts : AreaTable) {
        auto area =
            std::unique_ptr<Area>(new Area{parts.name, Part<QQuickItem>{this, parts.group, parts.rule},
                                           Part<XHTMLRichText>{this, parts.host, parts.rule}});
        area->host.whenAdded([](XHTMLRichText& host) { host.setBehaviours(exerciseBehaviours()); });
        m_areas.push_back(std::move(area));
    }
    // The skin may supply these parts after the course class or the document has been set, so the
    // current state is applied again when each part arrives.
    backColour.whenAdded([this](QQuickItem&) { applyCourseColour(); });
    notShownLabel.whenAdded([this](Label&) { showWhetherShown(); });
    // Each of these events means that something in the text reacted to the tap, so the wrong
    // answer waiting in m_pendingTap is dropped.
    for (const char* type :
         {SectionEvent::QUESTION_ANSWER, SectionEvent::QUESTION_CLEAR, HintEvent::HINT_SHOW})
        ItemEvents::listen(*this, type, this, [this](ItemEvent&) { targetTookTap(); });
}

// The document is shared and may outlive the view, so its signal is cut here. Deleting a cross
// also deletes its running fade, whose end handler captures this view. A cross that went with its
// group is null in the list, and deleting null does nothing.
XHTMLExerciseView::~XHTMLExerciseView()
{
    QObject::disconnect(m_stylesheetFailed);
    for (const QPointer<QQuickItem>& cross : std::as_const(m_crosses))
        delete cross.data();
}

void XHTMLExerciseView::setCourseCaption(const QString& caption)
{
    if (caption == m_courseCaption)
        return;
    m_courseCaption = caption;
    emit courseCaptionChanged();
}

void XHTMLExerciseView::setCourseClass(const QString& courseClass)
{
    if (courseClass == m_courseClass)
        return;
    m_courseClass = courseClass;
    emit courseClassChanged();
    applyCourseColour();
}

// The menu's content is not read in this class. Its presence is the condition for
// applyCourseColour, which is therefore tried again here.
void XHTMLExerciseView::setDataProvider(const xml::Node& menu)
{
    m_dataProvider = menu;
    applyCourseColour();
}

// Needs both the menu and the skin part, which can come in either order; every setter or part that
// could complete the pair calls this. Until then the colour stays as it was.
void XHTMLExerciseView::applyCourseColour()
{
    if (!m_dataProvider || !backColour)
        return;
    backColour->setProperty("color", progress::courseColour(m_courseClass, QStringLiteral("ColorDark")));
}

QString XHTMLExerciseView::rule() const
{
    const ExercisePtr shown = exercise();
    return shown ? shown->getRule() : QString();
}

// Null when there is no document or when it is not an exercise, so each caller tests the result.
ExercisePtr XHTMLExerciseView::exercise() const
{
    return std::dynamic_pointer_cast<Exercise>(m_xhtml);
}

// Null for an unknown name, and also for a known area whose host the skin has not supplied.
XHTMLRichText* XHTMLExerciseView::richTextOf(const QString& area) const
{
    for (const auto& each : m_areas) {
        if (each->name == area)
            return each->host.get();
    }
    return nullptr;
}

void XHTMLExerciseView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    OrvelView::updateViewFromXHTML(xhtml);
    const ExercisePtr shown = exercise();
    // What belonged to the former document goes first: its listening section and its stylesheet
    // signal, which could otherwise still change the view after the switch.
    m_incorrectClickSection.clear();
    QObject::disconnect(m_stylesheetFailed);
    m_notShown = false;
    // Connected before the hosts receive the document, because handing it over can itself make
    // stylesheets fail.
    if (shown)
        m_stylesheetFailed = connectGuarded(shown.get(), &XHTML::externalStylesheetsFailed, this,
                                            [this] { showWhetherShown(); });
    for (const auto& area : m_areas) {
        // An area that lacks either part is passed over entirely, so it cannot become the section
        // that listens for wrong taps either.
        if (!area->group || !area->host)
            continue;
        const bool isShown =
            shown && (area->name == "header" ? shown->hasHeader() : shown->hasSection(area->name));
        area->group->setVisible(isShown);
        // A group that is not shown takes no room in the skin's layout either.
        area->group->setProperty("shown", isShown);
        area->host->setXhtml(shown);
        // The header is found by its place in the document, the other areas by id: "readingText"
        // becomes "#readingText".
        area->host->setNodeId(area->name == "header" ? QStringLiteral("body > header") : "#" + area->name);
        if (shown && shown->hasModel()) {
            const Model& model = *shown->model();
            if (model.hasSettingParam("incorrectClickSection")
                && model.getSettingParam("incorrectClickSection").toString() == area->name)
                m_incorrectClickSection = area->name;
        }
    }
    emit ruleChanged();
    // Several stylesheets fail while the hosts are given the document, a missing one later.
    showWhetherShown();
}

// This hides areas but does not bring them back; visibility is worked out afresh by the next
// updateViewFromXHTML. It runs again when the label arrives, so a failure that came earlier still
// gets its message.
void XHTMLExerciseView::showWhetherShown()
{
    const ExercisePtr shown = exercise();
    m_notShown = shown && shown->hasStylesheetFailed();
    if (m_notShown) {
        for (const auto& area : m_areas) {
            if (!area->group)
                continue;
            area->group->setVisible(false);
            area->group->setProperty("shown", false);
        }
    }
    if (notShownLabel) {
        notShownLabel->setText(m_notShown ? copy("exerciseNotShownMessage") : QString());
        notShownLabel->setVisible(m_notShown);
    }
}

// Null for an empty node, without a document, or when the node has no flow element. The pointer is
// not owning, so use it at once and do not store it.
FlowElement* XHTMLExerciseView::elementOf(const xml::Node& node) const
{
    if (!node || !m_xhtml)
        return nullptr;
    return m_xhtml->flowElementXmlBiMap().getFlowElement(node).get();
}

// Flags the element so that its format is worked out again, but lays nothing out. The caller must
// call recompose on the same accumulator when it has finished.
void XHTMLExerciseView::restyle(const xml::Node&, FlowElement& element, TextFlowDamageAccumulator& damage)
{
    FtxUtil::markFlowElementFormatChanged(element);
    damage.add(flowOf(element));
}

// Only answers that name nodes contribute; a typed answer has no option to restyle. The list is
// empty without an exercise.
xml::NodeList XHTMLExerciseView::optionNodesOf(const Question& question) const
{
    xml::NodeList nodes;
    const ExercisePtr shown = exercise();
    if (!shown)
        return nodes;
    for (const AnswerPtr& answer : question.answers()) {
        const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(answer.get());
        if (!nodeAnswer)
            continue;
        if (const SourceNodes named = nodeAnswer->getSourceNodes(*shown))
            nodes += *named;
    }
    return nodes;
}

// The signal goes out from the flow of "on" when that is given, although it still names the
// element. markAnswerMap uses this to clear all options of a question through the flow of the
// answered target.
void XHTMLExerciseView::unmark(FlowElement& element, FlowElement* on)
{
    RenderFlow* flow = renderFlowOf(on ? *on : element);
    if (flow)
        emit flow->flowElementUnmarked(&element);
}

void XHTMLExerciseView::mark(FlowElement& element, const QString& markingClass)
{
    if (RenderFlow* flow = renderFlowOf(element))
        emit flow->flowElementMarked(&element, markingClass);
}

void XHTMLExerciseView::selectAnswerMap(const QuestionPtr& question, const AnswerMap& map)
{
    if (!question || !question->isSelectable())
        return;
    TextFlowDamageAccumulator damage;
    // Every option loses the class first, so at most one is selected afterwards. An empty map
    // therefore just clears the selection.
    for (const xml::Node& option : optionNodesOf(*question)) {
        if (FlowElement* element = elementOf(option)) {
            XHTML::removeClass(option, Answer::SELECTED);
            restyle(option, *element, damage);
        }
    }
    if (!map.isEmpty()) {
        const xml::Node chosen = map.keys().first();
        if (FlowElement* element = elementOf(chosen)) {
            XHTML::addClass(chosen, Answer::SELECTED);
            restyle(chosen, *element, damage);
        }
    }
    damage.recompose();
}

// Serves two purposes. Without showingAnswers it puts the learner's answers and their marks on the
// targets; with it, the correct answers are filled in and the targets are noted for unshowAnswers.
void XHTMLExerciseView::markAnswerMap(const QuestionPtr& question, const AnswerMap& map, bool showingAnswers)
{
    if (!question || map.isEmpty())
        return;
    TextFlowDamageAccumulator damage;
    const ExercisePtr shown = exercise();
    // Keys and values run in parallel, so one index gives a target and its answer.
    for (qsizetype index = 0; index < map.keys().size(); ++index) {
        const xml::Node& key = map.keys()[index];
        const AnswerPtr& answer = map.values()[index];
        FlowElement* element = elementOf(key);
        if (!element || !answer)
            continue;
        if (showingAnswers)
            unmark(*element);
        // Only one option may show a verdict. If A was marked incorrect and the map now holds B as
        // correct, A, B and C are all cleared here and B alone is marked below.
        if (question->isMutuallyExclusive()) {
            for (const xml::Node& option : optionNodesOf(*question)) {
                FlowElement* optionElement = elementOf(option);
                if (!optionElement)
                    continue;
                unmark(*optionElement, element);
                XHTML::removeClasses(option, MarkingClasses);
                restyle(option, *optionElement, damage);
            }
        }
        // Each target is noted once, so the single removeOne in unshowAnswers is enough to forget
        // it. A gap is told to keep room before the correct answer goes in.
        if (showingAnswers && dynamic_cast<TextComponentElement*>(element) && !m_shownTargets.contains(key)) {
            m_shownTargets.append(key);
            if (auto* gap = dynamic_cast<InputElement*>(element))
                gap->keepRoomForLearner();
        }
        if (auto* gap = dynamic_cast<InputElement*>(element)) {
            if (const auto* text = dynamic_cast<const TextAnswer*>(answer.get())) {
                if (showingAnswers)
                    gap->showAnswer(text->value());
                else
                    gap->setValue(text->value());
            } else if (const auto* node = dynamic_cast<const NodeAnswer*>(answer.get());
                       node && showingAnswers && shown) {
                // When an answer names several words, the first one is put in the gap. The word
                // may have no flow element, in which case only its node and text are passed.
                const SourceNodes named = node->getSourceNodes(*shown);
                if (named && !named->isEmpty()) {
                    const xml::Node dragged = named->first();
                    FlowElement* draggedElement = elementOf(dragged);
                    gap->dragDrop(dragged, draggedElement ? draggedElement->shared_from_this() : nullptr,
                                  dragged.text());
                }
            }
        } else if (auto* dropDown = dynamic_cast<SelectElement*>(element)) {
            const auto* node = dynamic_cast<const NodeAnswer*>(answer.get());
            const SourceNodes named = node && shown ? node->getSourceNodes(*shown) : SourceNodes();
            // A drop-down whose control does not exist is left alone without a message; the error
            // is for an answer that names no option.
            if (named && !named->isEmpty() && dropDown->hasComponent())
                dropDown->setSelectedItem(named->first());
            else if (!named || named->isEmpty())
                log().error("Unable to find a correct answer for dropdown {0}", key.attribute("id"));
        }
        if (showingAnswers) {
            // The old mark was taken off above, so it is put back here when the learner's own
            // choice was right. A correct answer that the learner did not choose gets the class
            // but no mark.
            if (XHTML::hasClass(key, Answer::SELECTED) && answer->markingClass() == Answer::CORRECT)
                mark(*element, Answer::CORRECT);
        } else {
            mark(*element, answer->markingClass());
        }
        XHTML::removeClasses(key, MarkingClasses);
        XHTML::addClass(key, answer->markingClass());
        // The signal is sent for the first feedback found only, since the flag then stays set.
        if (showingAnswers && answer->feedback() && !m_atLeastOneSelectedAnswerHasFeedback) {
            m_atLeastOneSelectedAnswerHasFeedback = true;
            emit atLeastOneSelectedAnswerHasFeedbackChanged();
        }
        if (question->type() == Question::TARGET_SPOTTING_QUESTION)
            XHTML::addClass(key, "disabled");
        restyle(key, *element, damage);
    }
    damage.recompose();
}

// Locks or frees all targets and draggable words. Freeing also removes the verdict classes that
// markAnswerMap left, and sends an empty marking class to the flow.
void XHTMLExerciseView::setExerciseMarked(bool marked)
{
    const ExercisePtr shown = exercise();
    if (!shown)
        return;
    // Without a model there are no targets to gather, but draggable words are still handled.
    xml::NodeList nodes = shown->hasModel() ? shown->model()->getAllSourceNodes() : xml::NodeList();
    nodes += shown->select("*[draggable=true]");
    TextFlowDamageAccumulator damage;
    for (const xml::Node& node : std::as_const(nodes)) {
        FlowElement* element = elementOf(node);
        if (!element) {
            log().error("Cannot find flow element for {0}", node.attribute("id"));
            continue;
        }
        if (marked) {
            XHTML::addClass(node, "disabled");
        } else {
            XHTML::removeClasses(node, {"disabled", Answer::CORRECT, Answer::INCORRECT, Answer::NEUTRAL});
            // A word that sits in a gap stays out of play.
            if (XHTML::hasClass(node, "used"))
                XHTML::addClass(node, "disabled");
            mark(*element, QString());
        }
        // The class alone does not stop an embedded control, such as a text field, from taking
        // input, so the control is switched as well.
        if (auto* control = dynamic_cast<TextComponentElement*>(element); control && control->hasComponent())
            control->setEnabled(!marked);
        restyle(node, *element, damage);
    }
    damage.recompose();
}

// Takes the mark off selected answers that do not count, under immediate marking only. The classes
// on the nodes stay.
void XHTMLExerciseView::modifyMarkingClass(const QuestionPtr& question, const AnswerMap& selected,
                                           const AnswerMap& markable, bool immediateOnly)
{
    Q_UNUSED(question)
    const ExercisePtr shown = exercise();
    if (!immediateOnly || !shown || shown->isDelayedMarking())
        return;
    for (qsizetype index = 0; index < selected.keys().size(); ++index) {
        const xml::Node& key = selected.keys()[index];
        const AnswerPtr& chosen = selected.values()[index];
        const AnswerPtr counted = markable.containsKey(key) ? markable.get(key) : nullptr;
        // An answer missing from the markable map loses its mark. So does one chosen as correct
        // but counted as incorrect; one that is incorrect in both maps keeps it.
        const bool doesNotCount = !counted
                                  || (counted->markingClass() == Answer::INCORRECT && chosen
                                      && counted->markingClass() != chosen->markingClass());
        if (!doesNotCount)
            continue;
        if (FlowElement* element = elementOf(key))
            unmark(*element);
    }
}

// Undoes what markAnswerMap filled in for this question. Targets of other questions stay noted,
// and a second call finds nothing to do. Marking classes are left for setExerciseMarked(false) to
// remove.
void XHTMLExerciseView::unshowAnswers(const QuestionPtr& question, const AnswerMap& selected)
{
    const ExercisePtr shown = exercise();
    if (!question || !shown || m_shownTargets.isEmpty())
        return;
    // The gaps to empty go first, so that a word that the learner placed elsewhere is not freed after it
    // has been put back.
    xml::NodeList targets;
    // For targets g1, g2 and g3 where only g1 has a learner's answer, the list becomes g3, g2, g1:
    // the empty ones are prepended and the answered one stays last.
    for (const xml::Node& key : question->getSourceNodes().value_or(xml::NodeList())) {
        if (m_shownTargets.removeOne(key))
            selected.containsKey(key) ? targets.append(key) : targets.prepend(key);
    }
    TextFlowDamageAccumulator damage;
    for (const xml::Node& key : std::as_const(targets)) {
        FlowElement* element = elementOf(key);
        if (!element)
            continue;
        const AnswerPtr chosen = selected.containsKey(key) ? selected.get(key) : nullptr;
        const auto* text = dynamic_cast<const TextAnswer*>(chosen.get());
        const auto* node = dynamic_cast<const NodeAnswer*>(chosen.get());
        const xml::NodeList named =
            node ? node->getSourceNodes(*shown).value_or(xml::NodeList()) : xml::NodeList();
        if (auto* gap = dynamic_cast<InputElement*>(element)) {
            if (!named.isEmpty()) {
                const xml::Node dropped = named.first();
                FlowElement* droppedElement = elementOf(dropped);
                gap->takeBackShownAnswer(dropped.text(), dropped,
                                         droppedElement ? droppedElement->shared_from_this() : nullptr);
                // The learner's word is in the gap again, so it is out of play as it was.
                if (!shown->allowsMultipleDrags()) {
                    // "used" is what makes setExerciseMarked(false) keep this word disabled when
                    // it frees the others.
                    XHTML::addClasses(dropped, {"disabled", "used"});
                    if (droppedElement)
                        restyle(dropped, *droppedElement, damage);
                }
            } else {
                // Without an answer, the gap holds what the document gave it, such as words to correct.
                gap->takeBackShownAnswer(text ? text->value() : key.attribute("value"));
            }
        } else if (auto* dropDown = dynamic_cast<SelectElement*>(element)) {
            // Without a learner's answer the list is empty and value(0) gives an empty node, so
            // the correct option does not stay selected.
            dropDown->setSelectedItem(named.value(0));
        }
        restyle(key, *element, damage);
    }
    damage.recompose();
}

void XHTMLExerciseView::stopAllAudio()
{
    AudioPlayer::stopAllAudio();
}

void XHTMLExerciseView::enableFeedbackAudio()
{
    const ExercisePtr shown = exercise();
    if (!shown)
        return;
    TextFlowDamageAccumulator damage;
    // Nodes that are not audio elements in the flow are skipped. One without a render flow raises
    // no event but is still restyled.
    for (const xml::Node& node : shown->select("audio.audio-feedback")) {
        auto* audio = dynamic_cast<richtext::AudioElement*>(elementOf(node));
        if (!audio)
            continue;
        if (RenderFlow* flow = renderFlowOf(*audio))
            raiseMarkButtonClicked(*flow, *audio);
        restyle(node, *audio, damage);
    }
    damage.recompose();
}

// Null when the document names no section for wrong taps, which turns the whole tap handling off.
QQuickItem* XHTMLExerciseView::listeningGroup() const
{
    if (m_incorrectClickSection.isEmpty())
        return nullptr;
    for (const auto& area : m_areas) {
        if (area->name == m_incorrectClickSection)
            return area->group.get();
    }
    return nullptr;
}

// Only watches: every path returns false, so the children still receive each press and release.
bool XHTMLExerciseView::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    QQuickItem* group = listeningGroup();
    if (!group || !item || (item != group && !group->isAncestorOf(item)))
        return false;
    QPointF scenePosition;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // What a touch makes of itself for the filter is a single-point event, not a QMouseEvent.
        scenePosition = static_cast<QSinglePointEvent*>(event)->scenePosition();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return false;
        scenePosition = touch->points().first().scenePosition();
        break;
    }
    default:
        return false;
    }
    // The press just records where it began. On release, 5 across and 6 down make 11, which is a
    // tap; 8 and 6 make 14, which is not.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        m_pressedAt = scenePosition;
        return false;
    }
    // A flick or a drag is not a tap.
    if (!m_pressedAt || (scenePosition - *m_pressedAt).manhattanLength() > TapSlop)
        return false;
    // One press gives one tap. If the same touch also arrives as a mouse release, the empty
    // position turns it away.
    m_pressedAt.reset();
    guarded([&] { onTap(item, scenePosition); });
    return false;
}

void XHTMLExerciseView::onTap(QQuickItem* item, QPointF scenePosition)
{
    // The editable text of a gap takes its own taps.
    if (item->inherits("QQuickTextInput") && !item->property("readOnly").toBool())
        return;
    // So does any control laid over the text.
    if (!qobject_cast<RenderFlow*>(item)) {
        // A text flow above the item means that the item is a control within the text. The blank
        // ground of the group has none above it, so a tap there goes on to count.
        for (QQuickItem* each = item->parentItem(); each && each != this; each = each->parentItem()) {
            if (qobject_cast<RenderFlow*>(each))
                return;
        }
    }
    // The tap reaches the text after this; a target that takes it says so, and then it is no wrong answer.
    m_pendingTap = scenePosition;
    // If a second tap comes before the first timer runs, that timer holds 1 while the counter is 2
    // and gives up. Otherwise it would use up the second tap's position.
    const int generation = ++m_tapGeneration;
    // A zero timer fires once control is back in the event loop, after the filter has let the
    // event through to its target. Deciding at once would count taps on targets as wrong.
    QTimer::singleShot(0, this, [this, generation] {
        guarded([&] {
            if (generation != m_tapGeneration || !m_pendingTap)
                return;
            const QPointF at = *std::exchange(m_pendingTap, std::nullopt);
            emit incorrectQuestionAnswer();
            showWrongClickCross(at);
        });
    });
}

// Emptying the position is enough, because the waiting timer tests it as well as the generation.
void XHTMLExerciseView::targetTookTap()
{
    m_pendingTap.reset();
}

void XHTMLExerciseView::showWrongClickCross(QPointF scenePosition)
{
    QQuickItem* group = listeningGroup();
    QQmlEngine* engine = qmlEngine(this) ? qmlEngine(this) : SkinnableComponent::defaultEngine();
    if (!group || !engine)
        return;
    QQmlComponent component(engine, QUrl("qrc:/Vindemar/Exercise/skins/WrongClickCross.qml"));
    auto* cross = qobject_cast<QQuickItem*>(component.create());
    if (!cross)
        return;
    // The QML engine may otherwise collect an object made by create(). The cross belongs to the
    // group through setParent and is deleted by this class when its fade ends.
    QQmlEngine::setObjectOwnership(cross, QQmlEngine::CppOwnership);
    cross->setObjectName("wrongClickCross");
    // The cross lies above the text, so it must not accept the clicks meant for what is beneath.
    cross->setAcceptedMouseButtons(Qt::NoButton);
    const MarkingIcons::Style& icon = MarkingIcons::incorrectIcon();
    cross->setProperty("source", icon.source);
    cross->setProperty("sourceSize", QSizeF(icon.width, icon.height) * 2);
    cross->setSize({icon.width, icon.height});
    const QPointF at = group->mapFromScene(scenePosition);
    // Centres the icon on the tap: a 20 by 20 icon for a tap at (100, 50) is placed at (90, 40).
    cross->setPosition(at - QPointF(icon.width / 2, icon.height / 2));
    cross->setOpacity(0);
    cross->setZ(1000);
    // The first parent governs lifetime, the second where the cross is drawn; both are needed.
    cross->setParent(group);
    cross->setParentItem(group);
    m_crosses.append(cross);

    // The cross is visible for 2600 ms in all: 600 fading in, 1400 at rest and 600 fading out. The
    // fade is a child of the cross and goes with it.
    auto* fade = new QSequentialAnimationGroup(cross);
    auto* in = new QPropertyAnimation(cross, "opacity", fade);
    in->setDuration(600);
    in->setEndValue(1.0);
    fade->addAnimation(in);
    fade->addPause(1400);
    auto* out = new QPropertyAnimation(cross, "opacity", fade);
    out->setDuration(600);
    out->setEndValue(0.0);
    fade->addAnimation(out);
    connectGuarded(fade, &QAbstractAnimation::finished, cross, [this, cross] {
        m_crosses.removeAll(cross);
        // The signal comes from a child of the cross, so deleting the cross directly would destroy
        // the sender while it is still emitting.
        cross->deleteLater();
    });
    fade->start();
}

// The event shares ownership of the audio element, so the element must already be held by a shared
// pointer; shared_from_this throws otherwise.
void XHTMLExerciseView::raiseMarkButtonClicked(RenderFlow& flow, richtext::AudioElement& audio)
{
    ItemEvents::raise(
        flow, MarkingButtonEvent(MarkingButtonEvent::MARK_BUTTON_CLICKED,
                                 std::static_pointer_cast<richtext::AudioElement>(audio.shared_from_this())));
}

// Returns factories rather than behaviours, so that each area's host builds its own set.
std::vector<XHTMLRichText::BehaviourFactory> exerciseBehaviours()
{
    // Every area may hold targets, words to drag, marks, clips, links and recorder buttons; a behaviour
    // that finds none of its nodes in an area does nothing there.
    return {
        [](XHTMLRichText& host) { return std::make_unique<richtext::OverlayBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<AnswerableBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<DraggableBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<MarkableIconsBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<AudioFeedbackBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<RecorderButtonBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<DictionaryBehaviour>(host); },
        [](XHTMLRichText& host) { return std::make_unique<PopupableBehaviour>(host); },
    };
}

// A cross destroyed with its group does not finish its fade and leaves a null entry in the list,
// which is not counted.
int XHTMLExerciseView::wrongClickCrossCount() const
{
    int count = 0;
    for (const QPointer<QQuickItem>& cross : m_crosses)
        count += cross ? 1 : 0;
    return count;
}

} // namespace vindemar
