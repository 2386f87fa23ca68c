#pragma once

#include "platform/messaging/Command.h"

namespace vindemar {

class OrvelApplication;

/// Closes every titled pop-up window over the application, as if each had been asked to by its own
/// content. Alerts stay open.
class CloseAllPopUpsCommand : public Command {
public:
    void execute(OrvelApplication* application);
};

} // namespace vindemar
