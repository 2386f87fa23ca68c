#pragma once

#include "platform/messaging/Command.h"

namespace vindemar {

class Facade;
class OrvelApplication;

/// Tells the learner, in the copy text of that key, that no browser opened what they asked for.
void tellNotOpened(Facade& facade, const QString& copyKey);

/// Closes every titled pop-up window over the application, as if each had been asked to by its own
/// content. Alerts stay open.
class CloseAllPopUpsCommand : public Command {
public:
    void execute(OrvelApplication* application);
};

} // namespace vindemar
