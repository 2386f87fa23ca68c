#pragma once

#include "platform/messaging/Notifier.h"

namespace vindemar {

/// A piece of work that is created for one notification and dropped after it.
///
/// A command declares one public `execute`, which takes the body and the type, the body, or nothing.
/// It is not virtual: `commandFor` checks it against the notification's name at compile time.
class Command : public Notifier {};

/// A row of a facade's table: this command runs for this notification.
template <typename C, typename Body>
CommandMapping commandFor(NotificationName<Body> name)
{
    static_assert(std::is_base_of_v<Command, C>);
    return {name, [name](Facade& facade, const Notification& notification) {
                C command;
                facade.attach(command);
                deliverTo(std::bind_front(&C::execute, &command), name, notification);
            }};
}

} // namespace vindemar
