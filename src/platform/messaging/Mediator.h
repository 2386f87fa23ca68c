#pragma once

#include "platform/core/Guard.h"
#include "platform/messaging/Notifier.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace vindemar {

/// Stands between one view and the rest: it turns the view's signals into notifications and back.
class Mediator : public QObject, public Notifier {
public:
    explicit Mediator(QString name);

    const QString& mediatorName() const { return m_name; }

    /// The names given to `listen`, in order, each once.
    QStringList listNotificationInterests() const;
    void handleNotification(const Notification& notification);

protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// Declares an interest; call it in the constructor. The handler takes the body and the type, the
    /// body, or nothing. Handlers of one name run in the order given, so a base class's comes first.
    template <typename Body, typename Handler>
    void listen(NotificationName<Body> name, Handler handler)
    {
        m_interests.push_back({name, [name, handler = std::move(handler)](const Notification& notification) {
                                   deliverTo(handler, name, notification);
                               }});
    }

    /// Follows a signal from now until this mediator is removed; call it in `onRegister`.
    template <typename Sender, typename Signal, typename Slot>
    void follow(const Sender* sender, Signal signal, Slot slot)
    {
        connectGuarded(sender, signal, registration(), std::move(slot));
    }

    /// Exists only while this mediator is registered: the receiver for its answers and deferred calls.
    QObject* registration() const { return m_registration.get(); }

private:
    friend class Facade;

    struct Interest {
        QString name;
        std::function<void(const Notification&)> handler;
    };

    QString m_name;
    std::vector<Interest> m_interests;
    std::unique_ptr<QObject> m_registration;
};

} // namespace vindemar
