#include "platform/messaging/Mediator.h"

#include <QPointer>

namespace vindemar {

Mediator::Mediator(QString name)
    : m_name(std::move(name))
{
}

QStringList Mediator::listNotificationInterests() const
{
    QStringList names;
    for (const Interest& interest : m_interests)
        names.append(interest.name);
    names.removeDuplicates();
    return names;
}

void Mediator::handleNotification(const Notification& notification)
{
    const QPointer<QObject> registered = registration();
    for (const Interest& interest : m_interests) {
        // An earlier receiver, or an earlier handler here, may have removed this mediator.
        if (registered && interest.name == notification.name())
            interest.handler(notification);
    }
}

} // namespace vindemar
