/*
 * Registers proxies, mediators and commands by name and passes each notification to its receivers.
 * QObject parenthood owns the proxies and mediators, while the hashes only find them. Registration
 * attaches an object and enters it before its `onRegister` runs, so that hook can already send and
 * look up. Removal takes it out of the registry before `onRemove`.
 */
#include "platform/messaging/Facade.h"

#include "platform/messaging/Mediator.h"
#include "platform/messaging/Proxy.h"

namespace vindemar {

Facade::~Facade()
{
    // Newest first, and while the registries still stand, since the later ones rely on the earlier.
    m_commands.clear();
    // With commands and listeners gone, whatever a destructor sends reaches nobody.
    m_listeners.clear();
    while (!children().isEmpty()) {
        QObject* newest = children().last();
        // Children are kept in the order of `setParent`, so the last is the newest. Its entry goes
        // before the object does, while older ones can still be found. Removed objects still
        // awaiting deletion are children too.
        const auto isNewest = [newest](const auto& entry) { return entry.value() == newest; };
        m_proxies.removeIf(isNewest);
        m_mediators.removeIf(isNewest);
        delete newest;
    }
}

Proxy& Facade::registerProxy(std::unique_ptr<Proxy> owned)
{
    removeProxy(owned->proxyName());

    Proxy& proxy = *owned.release();
    proxy.setParent(this);
    attach(proxy);
    m_proxies.insert(proxy.proxyName(), &proxy);
    proxy.onRegister();
    return proxy;
}

void Facade::removeProxy(const QString& name)
{
    if (Proxy* proxy = m_proxies.take(name)) {
        // Scheduled first, so the proxy is still destroyed if `onRemove` throws.
        proxy->deleteLater();
        proxy->onRemove();
    }
}

Mediator& Facade::registerMediator(std::unique_ptr<Mediator> owned)
{
    // Checked while `owned` still holds the mediator, so throwing destroys it.
    if (hasMediator(owned->mediatorName()))
        throw Error(QString("A mediator named %1 is already registered").arg(owned->mediatorName()));

    Mediator& mediator = *owned.release();
    mediator.setParent(this);
    attach(mediator);
    // Needed before `onRegister`, where `follow` uses it as the receiver.
    mediator.m_registration = std::make_unique<QObject>();
    m_mediators.insert(mediator.mediatorName(), &mediator);
    for (const QString& interest : mediator.listNotificationInterests())
        m_listeners[interest].append(&mediator);
    mediator.onRegister();
    return mediator;
}

void Facade::removeMediator(const QString& name)
{
    Mediator* mediator = m_mediators.take(name);
    if (!mediator)
        return;

    for (const QString& interest : mediator->listNotificationInterests())
        m_listeners[interest].removeOne(mediator);
    // Ends the registration at once, although the object lives on: a `handleNotification` in
    // progress runs no further handlers.
    mediator->m_registration.reset();
    mediator->deleteLater();
    mediator->onRemove();
}

void Facade::registerCommands(std::initializer_list<CommandMapping> table)
{
    for (const CommandMapping& row : table)
        m_commands.insert(row.name, row);
}

void Facade::send(const Notification& notification)
{
    // Copies, because receivers change the registries.
    const CommandMapping command = m_commands.value(notification.name());
    const QList<QPointer<QObject>> listeners = m_listeners.value(notification.name());

    // An unknown name gives an empty mapping, whose `run` is empty.
    if (command.run)
        command.run(*this, notification);
    for (const QPointer<QObject>& listener : listeners) {
        // The pointer is null once the mediator is destroyed. One that is removed but still alive
        // is called, and its missing registration makes it ignore the notification. The cast holds
        // because only mediators are added to the listeners.
        if (listener)
            static_cast<Mediator&>(*listener).handleNotification(notification);
    }
}

void Facade::attach(Notifier& notifier)
{
    notifier.m_facade = this;
}

} // namespace vindemar
