#pragma once

#include "platform/ui/ScrollerHold.h"
#include "richtext/Behaviour.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace vindemar {

/// Lets the learner pick up the draggable words of an exercise text and drop them into its drop targets.
///
/// A word marked `draggable="true"` that the importer set as its own box starts a drag when a press on it
/// moves; a word within the running text, and a filled drop target, only show the hand (the target
/// starts its own drags). While a drag runs the scroller around the host stands still, so that the drag
/// does not scroll the text; it scrolls again once the drag ends, wherever it ends.
class DraggableBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;
    ~DraggableBehaviour() override;

    void onCreateChildren() override;
    void onTextFlowUpdate(richtext::FloatableTextFlow& flow) override;
    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;

    /// The pointer over what can be dragged, with its point at (8, 3) of the picture.
    static const QCursor& handCursor();
    /// Movement, in pixels, after which a press on a word becomes a drag; below a scroller's own.
    static constexpr qreal DragDistance = 6;

private:
    class PressWatch;

    static bool mayDrag(const xml::Node& node, const textflow::FlowElement* element);
    void startDrag(const xml::Node& node, const std::shared_ptr<richtext::FloatableTextFlow>& box);
    void endDrag();

    QObject m_life;
    FlowElementXmlBiMap* m_map = nullptr;
    QPointer<QQuickItem> m_scroller;
    ScrollerHold m_hold;
};

} // namespace vindemar
