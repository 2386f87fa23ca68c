#pragma once

#include "platform/core/Error.h"
#include "platform/messaging/Notification.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>

namespace vindemar {

class Facade;
class Mediator;
class Notifier;
class Proxy;

/// A notification's name with the command that it runs; made by `commandFor`.
struct CommandMapping {
    QString name;
    std::function<void(Facade&, const Notification&)> run;
};

/// Owns the proxies and mediators, and delivers notifications to commands and mediators.
///
/// Delivery is synchronous: the command runs first, then each mediator in the order of registration,
/// and an exception from any of them ends the delivery and reaches the sender. A mediator registered
/// during a delivery does not get that notification, and nor does one removed before its turn.
/// Whatever is removed is destroyed later, so it may be removed from inside its own code.
class Facade : public QObject {
public:
    Facade() = default;
    ~Facade() override;

    /// Creates a proxy and registers it, in place of any other of its name.
    template <typename P, typename... Args>
    P& registerProxy(Args&&... args)
    {
        return static_cast<P&>(registerProxy(std::make_unique<P>(std::forward<Args>(args)...)));
    }
    Proxy& registerProxy(std::unique_ptr<Proxy> owned);
    void removeProxy(const QString& name);

    /// Null when no such proxy is registered.
    Proxy* retrieveProxy(const QString& name) const { return m_proxies.value(name); }
    template <typename P>
    P* retrieveProxy(const QString& name = P::NAME) const
    {
        return dynamic_cast<P*>(retrieveProxy(name));
    }

    /// Throws when the proxy is not registered.
    template <typename P>
    P& proxy() const
    {
        if (P* found = retrieveProxy<P>())
            return *found;
        throw Error(QString("%1 is not registered").arg(P::NAME));
    }

    /// Creates a mediator and registers it. Throws when its name is taken.
    template <typename M, typename... Args>
    M& registerMediator(Args&&... args)
    {
        return static_cast<M&>(registerMediator(std::make_unique<M>(std::forward<Args>(args)...)));
    }
    Mediator& registerMediator(std::unique_ptr<Mediator> owned);
    void removeMediator(const QString& name);
    bool hasMediator(const QString& name) const { return m_mediators.contains(name); }
    /// Null when no such mediator is registered.
    Mediator* retrieveMediator(const QString& name) const { return m_mediators.value(name); }
    qsizetype mediatorCount() const { return m_mediators.size(); }

    /// A name has one command: a later row replaces an earlier one.
    void registerCommands(std::initializer_list<CommandMapping> table);
    void removeCommand(const QString& name) { m_commands.remove(name); }
    bool hasCommand(const QString& name) const { return m_commands.contains(name); }

    template <typename Body>
    void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body = {},
                          QString type = {})
    {
        send(Notification(name, std::move(body), std::move(type)));
    }
    /// Every notification passes through here.
    virtual void send(const Notification& notification);

    /// Lets a notifier send through this facade.
    void attach(Notifier& notifier);

private:
    QHash<QString, Proxy*> m_proxies;
    QHash<QString, Mediator*> m_mediators;
    QHash<QString, QList<QPointer<QObject>>> m_listeners;
    QHash<QString, CommandMapping> m_commands;
};

} // namespace vindemar
