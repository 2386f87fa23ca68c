/*
 * Keeps a control placed over the component elements of a flow. onImportComplete stores the map
 * and the feedback audio nodes, onTextFlowUpdate creates missing controls, then styles and places
 * them, and onTextFlowClear removes them. The controls become children of the flow's render flow,
 * so element bounds serve directly as their positions. The import has to complete before the first
 * update, or feedback audio is not recognised and is shown like other players.
 */
#include "richtext/OverlayBehaviour.h"

#include "platform/core/Error.h"
#include "richtext/ComponentElements.h"
#include "richtext/XHTMLRichText.h"

#include <QFont>

namespace vindemar::richtext {

// The pointers do not own their elements and hold only while the flow keeps them.
std::vector<IComponentElement*> OverlayBehaviour::componentElementsOf(FloatableTextFlow& flow)
{
    std::vector<IComponentElement*> found;
    for (const auto& each : flow.elementsOf<InputElement>())
        found.push_back(each.get());
    for (const auto& each : flow.elementsOf<SelectElement>())
        found.push_back(each.get());
    for (const auto& each : flow.elementsOf<VideoElement>())
        found.push_back(each.get());
    for (const auto& each : flow.elementsOf<AudioElement>())
        found.push_back(each.get());
    return found;
}

void OverlayBehaviour::onImportComplete(XHTML& document, FlowElementXmlBiMap& map)
{
    // Kept as a plain pointer, so the map has to outlive later calls of isFeedbackAudio.
    m_map = &map;
    // Known before the import's first composition, which places the players.
    m_audioNodes = document.select("audio.audio-feedback");
}

bool OverlayBehaviour::isFeedbackAudio(const textflow::FlowElement& element) const
{
    if (!m_map)
        return false;
    const xml::Node node = m_map->getXML(&element);
    return node && m_audioNodes.contains(node);
}

void OverlayBehaviour::onTextFlowUpdate(FloatableTextFlow& flow)
{
    RenderFlow* holder = flow.renderFlow;
    QQmlEngine* engine = container.engine();
    // Nothing is marked as failed here, so a later update tries again.
    if (!holder || !engine)
        return;
    for (IComponentElement* element : componentElementsOf(flow)) {
        if (!element->hasComponent()) {
            if (m_failed.contains(element))
                continue;
            try {
                element->createComponent(*engine);
            } catch (const Error& error) {
                // Logged once; the other controls are still placed.
                log().error("{0}", messageOf(error));
                m_failed.insert(element);
                continue;
            }
            // The player is made but not given this holder as parent, so the parent check below
            // passes over it in later updates until it is put there.
            if (dynamic_cast<AudioElement*>(element) && isFeedbackAudio(element->element()))
                continue;
            element->getComponent()->setParentItem(holder);
        }
        QQuickItem* control = element->getComponent();
        if (!control || control->parentItem() != holder)
            continue;
        textflow::FlowElement& shown = element->element();
        const textflow::Element* leaf = shown.shown();
        // Only values that are set replace the control's own; an empty family or a size of 0
        // leaves its font as it was.
        if (leaf) {
            QFont font = control->property("font").value<QFont>();
            if (const QString family = leaf->resolved(u"fontFamily"); !family.isEmpty())
                font.setFamily(family);
            if (const double size = leaf->resolved(u"fontSize").toDouble(); size > 0)
                font.setPixelSize(int(size));
            control->setProperty("font", font);
            if (const QString colour = leaf->resolved(u"color"); !colour.isEmpty())
                control->setProperty("color", QColor::fromString(colour));
        }
        const std::optional<QRectF> bounds = element->getElementBounds();
        if (!bounds) {
            control->setVisible(false);
            continue;
        }
        if (std::isfinite(bounds->width()))
            control->setWidth(bounds->width());
        // The room in the line is the element's own, so a player keeps its size from pass to pass.
        if (std::isfinite(bounds->height()))
            control->setHeight(bounds->height() + (dynamic_cast<ImageComponentElement*>(element) ? 0 : 1));
        // Controls other than pictures start one pixel higher and are one pixel taller, so the
        // bottom edge stays: bounds at y 20 with height 18 give y 19 and height 19, both ending at
        // 38.
        control->setPosition(
            QPointF(bounds->x(), bounds->y() - (dynamic_cast<ImageComponentElement*>(element) ? 0 : 1)));
        control->setVisible(!element->hideChrome());
    }
}

// The controls are found through the flow's elements, so this has to run before the flow lets go
// of them.
void OverlayBehaviour::onTextFlowClear(FloatableTextFlow& flow)
{
    for (IComponentElement* element : componentElementsOf(flow)) {
        if (element->hasComponent())
            element->removeComponent();
    }
}

} // namespace vindemar::richtext
