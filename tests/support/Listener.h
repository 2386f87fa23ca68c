#pragma once

#include "platform/messaging/Mediator.h"

namespace vindemar::test {

/// A mediator made of one name and one handler.
class Listener : public Mediator {
public:
    template <typename Body, typename Handler>
    Listener(const QString& mediatorName, NotificationName<Body> name, Handler handler)
        : Mediator(mediatorName)
    {
        listen(name, std::move(handler));
    }

    using Mediator::follow;
};

} // namespace vindemar::test
