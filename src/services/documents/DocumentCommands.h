#pragma once

// The commands that ask `XHTMLProxy` for a document.

#include "platform/messaging/Command.h"
#include "services/notifications/Bodies.h"

namespace vindemar {

/// Without a reference it announces "no document" at once, so that a screen can drop the one it shows.
class XHTMLLoadCommand : public Command {
public:
    void execute(const HrefPtr& href);
};

/// Makes a new reference each time, so a menu never comes from the cache.
class MenuXHTMLLoadCommand : public Command {
public:
    void execute(const MenuRequest& request);
};

class MenuXHTMLReloadCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
