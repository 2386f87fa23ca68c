/*
 * Adds recorder buttons, feedback players, dictionary clicks and pop-up links to a rendered text.
 * Two of the behaviours look up nodes after an import and attach click listeners to their
 * elements, and the dictionary listens to the host itself. The audio behaviour works with the
 * composition of a flow instead: events put clips in a queue, and the next update of a flow
 * empties it. Listeners are tied to each behaviour's own life object, so they end with it.
 */
#include "exercise/DecorationBehaviours.h"

#include "exercise/ElementEvents.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseEvents.h"
#include "platform/core/Guard.h"
#include "richtext/ComponentElements.h"
#include "richtext/XHTMLRichText.h"

namespace vindemar {

using richtext::FloatableTextFlow;
using Kind = ElementEvents::Kind;

void RecorderButtonBehaviour::onImportComplete(XHTML& document, FlowElementXmlBiMap& map)
{
    for (const xml::Node& node : document.select(".recorder-button")) {
        const textflow::FlowElementPtr element = map.getFlowElement(node);
        // A box is bound through its first leaf and a word directly. Whatever else the node is
        // rendered as, or a box without a leaf, leaves this null and is logged.
        textflow::FlowElement* target = nullptr;
        if (auto box = std::dynamic_pointer_cast<FloatableTextFlow>(element))
            target = box->firstLeaf();
        else if (element && ElementEvents::isWord(*element))
            target = element.get();
        if (!target) {
            // Also one that a host of another section has yet to show.
            log().error("A recorder button must be a word or a box of its own - {0}{1}",
                        element ? element->className() + ' ' : QStringLiteral("(not rendered) "),
                        node.toXMLString());
            continue;
        }
        ElementEvents::listen(container, target->shared_from_this(), Kind::Click, &m_life, [this](auto&) {
            ItemEvents::raise(container, RecorderButtonEvent(RecorderButtonEvent::SHOW, QVariant(), true));
        });
    }
}

// Listens on the render flow first and then places the clips queued so far, so a clip announced
// after one update gets its player in the next.
void AudioFeedbackBehaviour::onTextFlowUpdate(FloatableTextFlow& flow)
{
    // An update can come many times for one flow; a second listener would queue every clip twice.
    if (flow.renderFlow
        && !ItemEvents::hasListener(*flow.renderFlow, MarkingButtonEvent::MARK_BUTTON_CLICKED)) {
        ItemEvents::listen<MarkingButtonEvent>(
            *flow.renderFlow, MarkingButtonEvent::MARK_BUTTON_CLICKED, &m_life,
            [this](MarkingButtonEvent& event) { m_queue.push_back(event.audioElement()); });
    }
    QQmlEngine* engine = container.engine();
    // The whole queue is taken out before any player is made, so a clip queued during the loop
    // waits for the next update.
    const auto queued = std::exchange(m_queue, {});
    for (const auto& weak : queued) {
        const auto audio = weak.lock();
        richtext::RenderFlow* holder = audio ? audio->holder() : nullptr;
        // Clips that are gone or lie in no flow are dropped, not queued again; without an engine
        // that goes for all of them.
        if (!holder || !engine)
            continue;
        // The player made while the clip was kept off the page gives way to one that shows.
        audio->removeComponent();
        audio->createComponent(*engine);
        audio->setPlayComponentEnable(true);
        QQuickItem* player = audio->getComponent();
        // The holder becomes the parent before the player is placed, since an item's position is
        // relative to its parent.
        player->setParentItem(holder);
        const std::optional<QRectF> bounds = audio->getElementBounds();
        if (!bounds) {
            player->setVisible(false);
            continue;
        }
        // Bounds that are not finite leave the player its own size, but it is still positioned.
        if (std::isfinite(bounds->width()) && std::isfinite(bounds->height()))
            player->setSize(bounds->size());
        player->setPosition(QPointF(bounds->x(), bounds->y() - 1));
        player->setVisible(!audio->hideChrome());
    }
}

// Clips still waiting are forgotten too, so that a later update does not place players for a text
// that has been cleared.
void AudioFeedbackBehaviour::onTextFlowClear(FloatableTextFlow& flow)
{
    if (flow.renderFlow)
        ItemEvents::unlisten(*flow.renderFlow, MarkingButtonEvent::MARK_BUTTON_CLICKED, &m_life);
    m_queue.clear();
}

DictionaryBehaviour::DictionaryBehaviour(richtext::XHTMLRichText& container)
    : AbstractXHTMLBehaviour(container)
{
    connectGuarded(&container, &richtext::XHTMLRichText::renderFlowClick, &m_life,
                   [this](FloatableTextFlow* flow, textflow::FlowElement* element, const QString& word) {
                       // Once per click: the host reports it again for each flow around the one clicked.
                       if (!element || element->getTextFlow() != flow)
                           return;
                       // A click on blank space gives an empty word after trimming and raises
                       // nothing.
                       const QString trimmed = word.trimmed();
                       if (!trimmed.isEmpty())
                           ItemEvents::raise(this->container,
                                             DictionaryEvent(DictionaryEvent::WORD_CLICK, trimmed, true));
                   });
}

void PopupableBehaviour::onImportComplete(XHTML& document, FlowElementXmlBiMap& map)
{
    auto* exercise = dynamic_cast<Exercise*>(&document);
    if (!exercise || !exercise->model())
        return;
    for (const xml::Node& link : exercise->model()->popups()) {
        const QString source = link.attribute("source");
        const QString width = link.attribute("width");
        const QString height = link.attribute("height");
        // A link without a title gets a blank one, so that its window has no title; an empty one asks
        // for the usual feedback title.
        const QString title = link.hasAttribute("title") ? link.attribute("title") : QStringLiteral(" ");
        // One link may name several nodes, and all of them open the same pop-up. Nodes that are
        // not rendered are passed over quietly, those that are not words with a log entry.
        for (const xml::Node& node :
             Model::sourceToNodes(*exercise, link.attribute("click")).value_or(xml::NodeList())) {
            const textflow::FlowElementPtr element = map.getFlowElement(node);
            if (!element)
                continue;
            if (!ElementEvents::isWord(*element)) {
                log().error("Attempt to bind a click handler to non-leaf element {0}", node.toXMLString());
                continue;
            }
            // The link's values are copied into the listener, which builds a new description at
            // each click, so nothing done to one feedback carries over to the next.
            ElementEvents::listen(container, element, Kind::Click, &m_life, [=, this](auto&) {
                const xml::Node description = xml::Node::element("feedback", {{"source", source}});
                // A missing title has become a blank by now, so this leaves the attribute out only
                // for a link whose title is given as empty.
                if (!title.isEmpty())
                    description.setAttribute("title", title);
                if (!width.isEmpty())
                    description.setAttribute("width", width);
                if (!height.isEmpty())
                    description.setAttribute("height", height);
                ItemEvents::raise(container, FeedbackEvent(FeedbackEvent::FEEDBACK_SHOW,
                                                           std::make_shared<Feedback>(description), true));
            });
        }
    }
}

} // namespace vindemar
