#pragma once

#include "platform/messaging/Facade.h"

#include <algorithm>
#include <vector>

namespace vindemar::test {

/// A facade that keeps every notification that is sent through it.
class RecordingFacade : public Facade {
public:
    void send(const Notification& notification) override
    {
        m_sent.push_back(notification);
        m_names.append(notification.name());
        Facade::send(notification);
    }

    /// The names sent since this was last asked.
    QStringList takeSent() { return std::exchange(m_names, {}); }

    /// The body of the latest notification of a name. Throws when there has been none.
    template <typename Body>
    Body last(NotificationName<Body> name) const
    {
        const auto latest = std::find_if(m_sent.crbegin(), m_sent.crend(),
                                         [&](const Notification& each) { return each.name() == name.text; });
        if (latest != m_sent.crend())
            return latest->body(name);
        throw Error(QString("%1 has not been sent").arg(name.text));
    }

private:
    std::vector<Notification> m_sent;
    QStringList m_names;
};

} // namespace vindemar::test
