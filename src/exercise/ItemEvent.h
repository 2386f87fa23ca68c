#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <memory>

namespace vindemar {

/// Something that happened inside a screen and that the items around it may want to hear: raised on one
/// item, it reaches that item's listeners and, when it bubbles, those of each item above it in turn.
///
/// Used where a signal would not do, because the item that raises the event does not know which of its
/// ancestors will handle it (a rich-text host inside an exercise screen, say).
class ItemEvent {
public:
    ItemEvent(QString type, bool bubbles);
    virtual ~ItemEvent() = default;
    /// A copy has the same type, fields and bubbling, and has not been delivered yet.
    ItemEvent(const ItemEvent& other);
    ItemEvent& operator=(const ItemEvent&) = delete;

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    /// The item that it was raised on, and the one whose listeners hear it now; null outside a delivery.
    QQuickItem* target() const { return m_target; }
    QQuickItem* currentTarget() const { return m_currentTarget; }
    /// Items further up do not hear it; the listeners of the current item still do.
    void stopPropagation() { m_stopped = true; }

    virtual std::unique_ptr<ItemEvent> clone() const = 0;
    /// The class, the fields and the bubbling flag, for logs.
    virtual QString toString() const = 0;

protected:
    /// `[ClassName type="..." a=... b=... bubbles=true]`.
    QString describe(const QString& className, const QStringList& fields) const;

private:
    friend struct ItemEvents;

    QString m_type;
    bool m_bubbles;
    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_currentTarget;
    bool m_stopped = false;
};

/// The copy of a concrete event class.
template <typename Derived>
class ItemEventOf : public ItemEvent {
public:
    using ItemEvent::ItemEvent;

    std::unique_ptr<ItemEvent> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// Raising events on items and listening for them.
///
/// A listener is kept by the item it listens on and holds its receiver weakly: it goes when either goes,
/// or when it is removed. Listeners may be added or removed while an event is being delivered; one
/// removed during a delivery is not called after that.
struct ItemEvents {
    using Handler = std::function<void(ItemEvent&)>;

    /// Delivers a copy of the event to the item's listeners of its type and, when it bubbles, to those of
    /// each ancestor, innermost first. The path is fixed before the first listener runs; an item that goes
    /// meanwhile is skipped. A listener that throws is logged, and the others still hear the event.
    static void raise(QQuickItem& item, const ItemEvent& event);

    static void listen(QQuickItem& item, const QString& type, QObject* receiver, Handler handler);
    /// Hears only events of class `E` with that type.
    template <typename E>
    static void listen(QQuickItem& item, const QString& type, QObject* receiver,
                       std::function<void(E&)> handler)
    {
        listen(item, type, receiver, [handler = std::move(handler)](ItemEvent& event) {
            if (auto* typed = dynamic_cast<E*>(&event))
                handler(*typed);
        });
    }
    /// Removes every listener of this receiver for that type on the item.
    static void unlisten(QQuickItem& item, const QString& type, QObject* receiver);
    static bool hasListener(const QQuickItem& item, const QString& type);
};

} // namespace vindemar
