/*
 * Delivers events along the parent chain of Qt Quick items. Each item that has been listened on
 * carries a hidden child hub holding its listeners, made by the first `listen` and destroyed with
 * the item. `raise` clones the event, fixes the path of ancestors, then looks up each item's hub
 * in turn and calls the listeners whose type matches. Handlers may change listeners or destroy
 * items while this runs, so the path holds weak pointers and each listener is checked again just
 * before its call.
 */
#include "exercise/ItemEvent.h"

#include "platform/core/Guard.h"

namespace vindemar {

namespace {

/// The listeners of one item; a hidden child of it, so that they go with it.
class ItemEventHub : public QObject {
public:
    struct Listener {
        QString type;
        QPointer<QObject> receiver;
        ItemEvents::Handler handler;
        bool removed = false;
    };

    explicit ItemEventHub(QObject* item)
        : QObject(item)
    {
    }

    static ItemEventHub* of(const QQuickItem& item)
    {
        // Not `findChild`, which knows only classes that declare their meta-object.
        for (QObject* child : item.children()) {
            if (auto* hub = dynamic_cast<ItemEventHub*>(child))
                return hub;
        }
        return nullptr;
    }

    void prune()
    {
        std::erase_if(listeners,
                      [](const auto& listener) { return listener->removed || !listener->receiver; });
    }

    // Shared, so that a delivery working on a copy of the list still sees `removed` being set and
    // keeps a running handler alive after it is pruned.
    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace

ItemEvent::ItemEvent(QString type, bool bubbles)
    : m_type(std::move(type))
    , m_bubbles(bubbles)
{
}

// The targets and the stopped flag are deliberately not copied: a clone of an event that was
// stopped earlier starts its own delivery afresh.
ItemEvent::ItemEvent(const ItemEvent& other)
    : m_type(other.m_type)
    , m_bubbles(other.m_bubbles)
{
}

QString ItemEvent::describe(const QString& className, const QStringList& fields) const
{
    QStringList parts{className, QStringLiteral("type=\"%1\"").arg(m_type)};
    parts += fields;
    parts.append(QStringLiteral("bubbles=%1").arg(m_bubbles ? "true" : "false"));
    return '[' + parts.join(' ') + ']';
}

void ItemEvents::raise(QQuickItem& item, const ItemEvent& event)
{
    std::unique_ptr<ItemEvent> delivered = event.clone();
    delivered->m_target = &item;
    std::vector<QPointer<QQuickItem>> path;
    path.emplace_back(&item);
    if (event.bubbles()) {
        for (QQuickItem* above = item.parentItem(); above; above = above->parentItem())
            path.emplace_back(above);
    }
    for (const QPointer<QQuickItem>& current : path) {
        if (!current)
            continue;
        ItemEventHub* hub = ItemEventHub::of(*current);
        if (!hub)
            continue;
        delivered->m_currentTarget = current;
        // A copy, so that listeners added meanwhile wait for the next event.
        const auto listeners = hub->listeners;
        for (const auto& listener : listeners) {
            if (listener->removed || !listener->receiver || listener->type != delivered->type())
                continue;
            guarded([&] { listener->handler(*delivered); });
        }
        // Tested only after the inner loop, which is why the current item's remaining listeners
        // still hear a stopped event.
        if (delivered->m_stopped)
            break;
    }
}

void ItemEvents::listen(QQuickItem& item, const QString& type, QObject* receiver, Handler handler)
{
    ItemEventHub* hub = ItemEventHub::of(item);
    if (!hub)
        hub = new ItemEventHub(&item);
    hub->prune();
    hub->listeners.push_back(
        std::make_shared<ItemEventHub::Listener>(ItemEventHub::Listener{type, receiver, std::move(handler)}));
}

void ItemEvents::unlisten(QQuickItem& item, const QString& type, QObject* receiver)
{
    ItemEventHub* hub = ItemEventHub::of(item);
    if (!hub)
        return;
    // Marking comes before pruning because a delivery in progress holds its own copy of the list;
    // erasing from the hub alone would not keep it from calling the listener.
    for (const auto& listener : hub->listeners) {
        if (listener->type == type && listener->receiver == receiver)
            listener->removed = true;
    }
    hub->prune();
}

bool ItemEvents::hasListener(const QQuickItem& item, const QString& type)
{
    const ItemEventHub* hub = ItemEventHub::of(item);
    if (!hub)
        return false;
    return std::ranges::any_of(hub->listeners, [&](const auto& listener) {
        return !listener->removed && listener->receiver && listener->type == type;
    });
}

} // namespace vindemar
