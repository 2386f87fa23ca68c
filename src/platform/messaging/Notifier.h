#pragma once

#include "platform/core/Logger.h"
#include "platform/messaging/Facade.h"

namespace vindemar {

/// What proxies, mediators and commands share: the facade that they belong to, and a logger.
class Notifier {
public:
    virtual ~Notifier() = default;

protected:
    /// Available from registration on, so not in a constructor.
    Facade& facade() const
    {
        Q_ASSERT(m_facade);
        return *m_facade;
    }

    template <typename Body>
    void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body = {},
                          QString type = {}) const
    {
        facade().sendNotification(name, std::move(body), std::move(type));
    }

    /// Throws when the proxy is not registered.
    template <typename P>
    P& proxy() const
    {
        return facade().proxy<P>();
    }

    Logger log() const { return Logger(typeid(*this)); }

private:
    friend class Facade;

    Facade* m_facade = nullptr;
};

} // namespace vindemar
