#pragma once

#include "platform/messaging/Command.h"
#include "services/notifications/Bodies.h"

namespace vindemar {

/// Opens a modal pop-up that shows an error, and takes it away when the learner closes it. Closing the
/// pop-up of a fatal error logs the learner out.
///
/// Each error gets a pop-up of its own, so several can be open at once, each closed on its own.
class ShowErrorCommand : public Command {
public:
    static constexpr auto title = "Sorry, there is a problem:";

    /// The error may be null: the pop-up then shows only its title and the problem label.
    void execute(const OrvelErrorPtr& error);
};

} // namespace vindemar
