/*
 * Connects the draggable words of a rich text to the drag manager. After an import, draggable
 * nodes and drop targets are matched to their rendered elements, which get hover listeners, and
 * boxes shown by this host also get a press filter. That filter turns a long enough movement into
 * a drag, which carries the word with a picture of it and holds the scroller until the drag
 * manager calls back. The listeners, the filters and that callback all depend on m_life, so they
 * end with the behaviour.
 */
#include "exercise/DraggableBehaviour.h"

#include "exercise/ElementEvents.h"
#include "platform/core/Guard.h"
#include "platform/ui/DragManager.h"
#include "platform/ui/Snapshot.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/XHTMLRichText.h"

#include <QCursor>
#include <QPixmap>

namespace vindemar {

using richtext::FloatableTextFlow;
using richtext::InputElement;
using Kind = ElementEvents::Kind;

/// Starts the drag of a box when a press on it moves.
class DraggableBehaviour::PressWatch : public QObject {
public:
    PressWatch(DraggableBehaviour& behaviour, xml::Node node, std::weak_ptr<FloatableTextFlow> box,
               QObject* parent)
        : QObject(parent)
        , m_behaviour(behaviour)
        , m_node(std::move(node))
        , m_box(std::move(box))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const std::optional<QPointF> at = pointerScenePosition(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            m_pressedAt = at;
            break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            // The distance is the sum of both axes: a move of (3, 3) gives 6 and starts the drag,
            // while (3, 2) gives 5 and does not. The press is forgotten first, so that further
            // moves of the same press start nothing.
            if (m_pressedAt && at && (*at - *m_pressedAt).manhattanLength() >= DragDistance) {
                m_pressedAt.reset();
                if (auto box = m_box.lock())
                    guarded([&] { m_behaviour.startDrag(m_node, box); });
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            m_pressedAt.reset();
            break;
        default:
            break;
        }
        // The event is never consumed, so the render flow still handles its own presses and
        // clicks.
        return false;
    }

    /// The behaviour's life bounds this watch's: both go with the behaviour's receiver.
    DraggableBehaviour& m_behaviour;
    xml::Node m_node;
    // Weak, so that the filter does not keep a box alive after the text has dropped it.
    std::weak_ptr<FloatableTextFlow> m_box;
    std::optional<QPointF> m_pressedAt;
};

DraggableBehaviour::~DraggableBehaviour()
{
    // A drag of ours that still runs must not call back into a behaviour that has gone.
    endDrag();
}

const QCursor& DraggableBehaviour::handCursor()
{
    // Built on the first call, because a QPixmap needs a running QGuiApplication.
    static const QCursor cursor(QPixmap(":/Vindemar/Exercise/skins/icons/draggableIcon.svg"), 8, 3);
    return cursor;
}

void DraggableBehaviour::onCreateChildren()
{
    m_scroller = ScrollerHold::around(&container);
}

// Asked at each hover and each drag start rather than once at import, so that the answer follows
// the node's present class and the word the gap holds at that moment.
bool DraggableBehaviour::mayDrag(const xml::Node& node, const textflow::FlowElement* element)
{
    if (!node || !element)
        return false;
    if (const auto* gap = dynamic_cast<const InputElement*>(element); gap && !gap->droppedNode())
        return false;
    return !XHTML::hasClass(node, "disabled");
}

void DraggableBehaviour::onImportComplete(XHTML& document, FlowElementXmlBiMap& map)
{
    m_map = &map;
    xml::NodeList nodes = document.select("*[draggable=true]");
    // A gap that is also marked draggable is in the list already; a second entry would bind its
    // listeners twice.
    for (const xml::Node& gap : document.select("input[type=droptarget]")) {
        if (!nodes.contains(gap))
            nodes.append(gap);
    }
    for (const xml::Node& node : nodes) {
        const textflow::FlowElementPtr element = map.getFlowElement(node);
        textflow::FlowElementPtr leaf;
        auto box = std::dynamic_pointer_cast<FloatableTextFlow>(element);
        if (element && !box && ElementEvents::isWord(*element)) {
            leaf = element;
        } else if (box) {
            // Hover listeners go on the first leaf of a box. An empty box has none and is reported
            // below, as an unrendered node is.
            textflow::FlowElement* first = box->firstLeaf();
            leaf = first ? first->shared_from_this() : nullptr;
        }
        if (!leaf) {
            log().error("draggable='true' is only valid on leaf elements - {0}",
                        element ? element->className()
                                : QStringLiteral("(not rendered) ") + node.toXMLString());
            continue;
        }
        // The handler is stored for as long as the element's registry entry lasts. A strong
        // pointer in it would keep the element alive, and the entry would then never expire.
        const std::weak_ptr<textflow::FlowElement> weakLeaf = leaf;
        ElementEvents::listen(container, leaf, Kind::RollOver, &m_life,
                              [node, weakLeaf](const ElementEvents::Input& input) {
                                  auto over = weakLeaf.lock();
                                  if (input.flow && mayDrag(node, over.get()))
                                      input.flow->setCursor(handCursor());
                              });
        ElementEvents::listen(container, leaf, Kind::RollOut, &m_life, [](const ElementEvents::Input& input) {
            ElementEvents::setButtonPointer(input.flow, false);
        });
        if (box && box->renderFlow && ElementEvents::isShownBy(container, *box))
            box->renderFlow->installEventFilter(new PressWatch(*this, node, box, &m_life));
    }
}

void DraggableBehaviour::onTextFlowUpdate(FloatableTextFlow& flow)
{
    // The field over a drop target covers its text, so it shows the hand itself while it holds a word.
    for (const auto& gap : flow.elementsOf<InputElement>()) {
        QQuickItem* field = gap->getComponent();
        if (!field || gap->type() != InputElement::TYPE_DROPTARGET)
            continue;
        // Before the first import there is no map: the node is null, mayDrag refuses it and the
        // field gets its usual pointer.
        const xml::Node node = m_map ? m_map->getXML(gap.get()) : xml::Node();
        if (mayDrag(node, gap.get()))
            field->setCursor(handCursor());
        else
            field->unsetCursor();
    }
}

void DraggableBehaviour::startDrag(const xml::Node& node, const std::shared_ptr<FloatableTextFlow>& box)
{
    DragManager& drags = DragManager::instance();
    textflow::FlowElement* leaf = box->firstLeaf();
    if (drags.isDragging() || !leaf || !mayDrag(node, box.get()))
        return;
    auto* gap = dynamic_cast<InputElement*>(leaf);
    QQuickItem* initiator = gap && gap->getComponent() ? gap->getComponent() : &container;
    // The gap that takes the word shows its text; the spaces leave it some room.
    const QString text = gap ? leaf->text() : leaf->text() + QStringLiteral("    ");
    const DragData data{{"text", text}, {"node", node}, {"flowElement", textflow::FlowElementPtr(box)}};

    // The word's own area, a little wider to the left and taller above, as the window shows it now.
    QImage picture;
    // Without bounds, a render flow or a window the picture stays a null image, and the drag is
    // started all the same.
    const std::optional<QRectF> bounds = richtext::FtxUtil::getFlowElementBounds(*leaf);
    auto* leafFlow = dynamic_cast<FloatableTextFlow*>(leaf->getTextFlow());
    if (bounds && leafFlow && leafFlow->renderFlow && container.window()) {
        const QRectF area(bounds->x() - 2, bounds->y() - 1, bounds->width(), bounds->height() + 1);
        const QRectF inScene(leafFlow->renderFlow->mapToScene(area.topLeft()), area.size());
        const QImage scene = Snapshot::grabScene(container.window());
        const qreal ratio = scene.devicePixelRatio();
        // The grabbed image is addressed in device pixels. With a ratio of 2, a word at (10, 20)
        // measuring 40 by 16 in the scene is cut out at (20, 40) measuring 80 by 32; setting the
        // ratio on the copy brings it back to its logical size.
        picture = scene.copy(QRectF(inScene.topLeft() * ratio, inScene.size() * ratio).toRect());
        picture.setDevicePixelRatio(ratio);
    }

    // The pointer is null when no scroller was found earlier or when that one has been destroyed,
    // so the search is repeated here.
    if (!m_scroller)
        onCreateChildren();
    // The callback can come after the behaviour has gone; this pointer turns null with m_life and
    // keeps the callback from touching it.
    const QPointer<QObject> alive(&m_life);
    drags.doDrag(initiator, data, picture, [this, alive](QQuickItem*) {
        if (alive)
            endDrag();
    });
    // A drag that is already over has had its callback, so a hold taken now would not be released
    // by it.
    if (!drags.isDragging())
        return;
    m_hold.hold(m_scroller);
}

void DraggableBehaviour::endDrag()
{
    m_hold.release();
}

} // namespace vindemar
