/*
 * Tells listeners about clicks and hovering on single elements of a rendered text. One registry
 * shared by all hosts maps an element's address to its listeners, while each host has a watcher,
 * made when first needed, that observes its render flows and the controls over them. Clicks come
 * from the host's signal or from a filter on a control, roll-overs from hover events; both end in
 * deliver, which climbs from the element to the nearest parent that listens. Receivers and
 * elements are held weakly, so dead ones are skipped and later removed.
 */
#include "exercise/ElementEvents.h"

#include "platform/core/Guard.h"
#include "richtext/ComponentElements.h"

#include <QCursor>
#include <QGuiApplication>

namespace vindemar {

namespace {

using Kind = ElementEvents::Kind;

struct Listener {
    Kind kind;
    QPointer<QObject> receiver;
    ElementEvents::Handler handler;
};

struct Entry {
    std::weak_ptr<textflow::FlowElement> element;
    // Shared pointers let a handler finish even if its listener is removed from this list while it
    // runs.
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Every listener, by element; shared by the hosts, so that a behaviour can tell whether another one
/// already listens.
QHash<const textflow::FlowElement*, Entry>& registry()
{
    static QHash<const textflow::FlowElement*, Entry> entries;
    return entries;
}

/// Only when the entry still stands for the element at that address.
Entry* entryOf(const textflow::FlowElement* element)
{
    auto found = registry().find(element);
    if (found == registry().end())
        return nullptr;
    // A new element can be allocated at the address of a destroyed one. Dropping the expired entry
    // keeps it from inheriting the old listeners.
    if (found->element.expired()) {
        registry().erase(found);
        return nullptr;
    }
    return &*found;
}

/// Largest distance, in pixels, between press and release that is still a tap.
constexpr qreal TapSlop = 12;

// Sends the input to every listener of that kind on one element only. Listeners of another kind do
// not stop the climb: a click on a word that has only a RollOver listener goes on to its parent.
void deliver(const textflow::FlowElement* element, Kind kind, const ElementEvents::Input& input)
{
    // The innermost element that listens.
    for (const textflow::FlowElement* each = element; each; each = each->parent()) {
        Entry* entry = entryOf(each);
        if (!entry)
            continue;
        // A copy, because a handler may call listen, which can change this vector or move the
        // entry within the hash.
        const auto listeners = entry->listeners;
        bool heard = false;
        for (const auto& listener : listeners) {
            // The receiver is checked just before each call, since an earlier handler in this loop
            // may have destroyed it.
            if (listener->kind != kind || !listener->receiver)
                continue;
            heard = true;
            guarded([&] { listener->handler(input); });
        }
        if (heard)
            return;
    }
}

/// Watches one host's render flows and the controls over their gaps.
class HostWatch : public QObject {
public:
    explicit HostWatch(richtext::XHTMLRichText& host)
        : QObject(&host)
        , m_host(&host)
    {
        connectGuarded(
            &host, &richtext::XHTMLRichText::renderFlowClick, this,
            [](richtext::FloatableTextFlow* flow, textflow::FlowElement* element, const QString&) {
                // The host reports the click once for each flow around it; the innermost is
                // the element's own.
                if (!element || !flow || element->getTextFlow() != flow)
                    return;
                deliver(element, Kind::Click, {flow->renderFlow, QGuiApplication::keyboardModifiers()});
            });
        connectGuarded(
            &host, &richtext::XHTMLRichText::renderFlowUpdateComplete, this,
            [this](richtext::FloatableTextFlow* flow) { watchFlow(flow ? flow->renderFlow : nullptr); });
    }

    // The watcher is a child of its host, which both owns it and serves as the place to look it
    // up, so a host gets no second one.
    static HostWatch& of(richtext::XHTMLRichText& host)
    {
        for (QObject* child : host.children()) {
            if (auto* watch = dynamic_cast<HostWatch*>(child))
                return *watch;
        }
        return *new HostWatch(host);
    }

    /// Makes sure that the controls of the flow's elements report their clicks.
    void watchControls(richtext::RenderFlow* flow)
    {
        if (!flow || !flow->textFlow())
            return;
        for (const IComponentElementRef& each : componentsOf(*flow->textFlow())) {
            QQuickItem* control = each.component->getComponent();
            // A control that does not exist yet is passed over and picked up by a later call. The
            // property on the control prevents a second filter, which would report each tap twice.
            if (!control || control->property(WatchedProperty).toBool())
                continue;
            control->setProperty(WatchedProperty, true);
            // Owned by the control, so the filter goes when the control does.
            control->installEventFilter(new ControlWatch(each.element, control));
        }
    }

private:
    static constexpr auto WatchedProperty = "_elementEventsWatched";

    // The component pointer is plain and is valid only while the flow keeps the element, so these
    // records are used at once and not stored.
    struct IComponentElementRef {
        std::weak_ptr<textflow::FlowElement> element;
        richtext::IComponentElement* component;
    };

    static std::vector<IComponentElementRef> componentsOf(richtext::FloatableTextFlow& flow)
    {
        std::vector<IComponentElementRef> found;
        flow.walk([&found](textflow::FlowElement& element) {
            if (auto* component = dynamic_cast<richtext::TextComponentElement*>(&element))
                found.push_back({element.weak_from_this(), component});
        });
        return found;
    }

    /// Reports taps on a control, leaving the events to it.
    class ControlWatch : public QObject {
    public:
        ControlWatch(std::weak_ptr<textflow::FlowElement> element, QObject* parent)
            : QObject(parent)
            , m_element(std::move(element))
        {
        }

        bool eventFilter(QObject*, QEvent* event) override
        {
            std::optional<QPointF> at;
            Qt::KeyboardModifiers modifiers;
            if (auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
                at = mouse->scenePosition();
                modifiers = mouse->modifiers();
            } else if (auto* touch = dynamic_cast<QTouchEvent*>(event); touch && !touch->points().isEmpty()) {
                at = touch->points().first().scenePosition();
                modifiers = touch->modifiers();
            }
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::TouchBegin:
                // An event without a position leaves this empty, and the release that follows then
                // counts as no tap.
                m_pressedAt = at;
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::TouchEnd:
                // Both axes are added: from (100, 50) to (106, 55) is 11 and a tap, to (107, 56)
                // is 13 and none.
                if (m_pressedAt && at && (*at - *m_pressedAt).manhattanLength() <= TapSlop) {
                    // The element may have been removed from the text while its control was
                    // pressed; nothing is reported then.
                    if (auto element = m_element.lock()) {
                        auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(element->getTextFlow());
                        guarded([&] {
                            deliver(element.get(), Kind::Click,
                                    {flow ? flow->renderFlow : nullptr, modifiers});
                        });
                    }
                }
                m_pressedAt.reset();
                break;
            default:
                break;
            }
            return false;
        }

    private:
        std::weak_ptr<textflow::FlowElement> m_element;
        std::optional<QPointF> m_pressedAt;
    };

public:
    // Can be called again for the same flow, after each composition and from each listen. The
    // controls are looked through every time because new ones may have come, but the filter and
    // the connection to the flow's children are set up once.
    void watchFlow(richtext::RenderFlow* flow)
    {
        if (!flow)
            return;
        watchControls(flow);
        if (flow->property(WatchedProperty).toBool())
            return;
        flow->setProperty(WatchedProperty, true);
        // A QQuickItem receives no hover events unless it asks for them, and roll-overs depend on
        // these.
        flow->setAcceptHoverEvents(true);
        flow->installEventFilter(this);
        // The overlay puts the controls in after the composition that announced them.
        const QPointer<richtext::RenderFlow> guard(flow);
        const auto children =
            connectGuarded(flow, &QQuickItem::childrenChanged, this, [this, guard] { watchControls(guard); });
        // A flow that goes gives up its text before its children leave it.
        connect(flow, &richtext::RenderFlow::textFlowCleared, this, [children] { disconnect(children); });
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* flow = qobject_cast<richtext::RenderFlow*>(watched);
        if (!flow)
            return false;
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove: {
            // The position is local to the flow, which is what elementAt is given. Over empty
            // space there is no element, and hover treats that like leaving the text.
            const QPointF at = static_cast<QSinglePointEvent*>(event)->position();
            textflow::FlowElement* over = flow->elementAt(at);
            hover(flow, over ? over->weak_from_this() : std::weak_ptr<textflow::FlowElement>());
            break;
        }
        case QEvent::HoverLeave:
            hover(flow, {});
            break;
        default:
            break;
        }
        return false;
    }

    /// Each flow under the pointer follows its own element: a box's flow and the flow around it are both
    /// hovered at once.
    void hover(richtext::RenderFlow* flow, const std::weak_ptr<textflow::FlowElement>& over)
    {
        // Turns a stream of moves into changes. Moves within one word give nothing; going from one
        // word to the next gives RollOut for the first, then RollOver for the second. An element
        // destroyed under the pointer gets no RollOut.
        auto now = over.lock();
        auto before = m_over.value(flow).lock();
        if (now == before)
            return;
        const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
        // Recorded before the handlers run, so that a hover event caused by one of them is
        // compared with the new element.
        if (now)
            m_over.insert(flow, over);
        else
            m_over.remove(flow);
        guarded([&] {
            if (before)
                deliver(before.get(), Kind::RollOut, {flow, modifiers});
            if (now)
                deliver(now.get(), Kind::RollOver, {flow, modifiers});
        });
    }

    QPointer<richtext::XHTMLRichText> m_host;
    // The element last seen under the pointer, for each flow; the flow's address is only a key and
    // is never followed.
    QHash<const richtext::RenderFlow*, std::weak_ptr<textflow::FlowElement>> m_over;
};

} // namespace

bool ElementEvents::isShownBy(const richtext::XHTMLRichText& host, const textflow::FlowElement& element)
{
    auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(element.getTextFlow());
    // The nearest host above the render flow decides, so with one host nested in another the inner
    // one shows the element.
    for (const QQuickItem* item = flow ? flow->renderFlow : nullptr; item; item = item->parentItem()) {
        if (qobject_cast<const richtext::XHTMLRichText*>(item))
            return item == &host;
    }
    // Not laid out in any host yet: the host that imported it binds it.
    return true;
}

void ElementEvents::listen(richtext::XHTMLRichText& host, const textflow::FlowElementPtr& element, Kind kind,
                           QObject* receiver, Handler handler)
{
    if (!element || !isShownBy(host, *element))
        return;
    // Another host of the same document may show the element; that host reports its clicks.
    auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(element->getTextFlow());
    richtext::XHTMLRichText* shownBy = &host;
    for (QQuickItem* item = flow ? flow->renderFlow : nullptr; item; item = item->parentItem()) {
        if (auto* found = qobject_cast<richtext::XHTMLRichText*>(item)) {
            shownBy = found;
            break;
        }
    }
    HostWatch& watch = HostWatch::of(*shownBy);
    // Listening twice with the same receiver and kind adds two listeners, and both are called.
    // Callers that want only one can ask hasListener first.
    Entry* entry = entryOf(element.get());
    if (!entry) {
        // Forgotten ones are swept now and then, so that the registry holds only live elements.
        if (registry().size() > 256)
            registry().removeIf([](const auto& each) { return each.value().element.expired(); });
        entry = &*registry().insert(element.get(), Entry{element, {}});
    }
    // Listeners whose receiver has gone are dropped here, so that an element bound again and again
    // does not collect dead ones.
    std::erase_if(entry->listeners, [](const auto& listener) { return !listener->receiver; });
    entry->listeners.push_back(std::make_shared<Listener>(Listener{kind, receiver, std::move(handler)}));
    // An element without a render flow is not lost: its flow is watched once the host reports that
    // the flow's update is complete.
    if (flow)
        watch.watchFlow(flow->renderFlow);
}

bool ElementEvents::hasListener(const textflow::FlowElement& element, Kind kind)
{
    // A listener whose receiver has been destroyed does not count, even if it is still in the
    // list.
    const Entry* entry = entryOf(&element);
    return entry && std::ranges::any_of(entry->listeners, [kind](const auto& listener) {
               return listener->kind == kind && listener->receiver;
           });
}

bool ElementEvents::isWord(const textflow::FlowElement& element)
{
    if (element.isLeaf())
        return true;
    using Kind = textflow::Element::Kind;
    // These are kinds of text elements, not of events: the local alias hides the outer one. A box
    // is excluded even when its kind is Span or Link.
    return (element.kind() == Kind::Span || element.kind() == Kind::Link)
           && !dynamic_cast<const richtext::FloatableTextFlow*>(&element);
}

void ElementEvents::setButtonPointer(richtext::RenderFlow* flow, bool button)
{
    if (!flow)
        return;
    if (button)
        flow->setCursor(Qt::PointingHandCursor);
    else
        flow->unsetCursor();
}

} // namespace vindemar
