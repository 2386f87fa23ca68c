#pragma once

// The commands that open a course, show one of its units, and close it again.

#include "platform/messaging/Command.h"
#include "platform/xml/Node.h"
#include "services/documents/XHTML.h"

namespace vindemar {

/// A menu has loaded afresh: its units are listed and the course session is kept alive.
class CourseStartCommand : public Command {
public:
    void execute(const XHTMLPtr& menu);
};

/// Makes the unit current, which gives its widgets to the board.
class UnitStartCommand : public Command {
public:
    void execute(const xml::Node& unit);
};

/// Closes the open course whenever the course list comes back, so that another may open.
class CourseResetCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
