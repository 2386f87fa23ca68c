#pragma once

// The commands that move the selection through the course menu.

#include "platform/messaging/Command.h"
#include "platform/xml/Node.h"

namespace vindemar {

/// Selects a course, unit or exercise. An exercise that is a PDF is shown instead of being selected.
class SelectedNodeChangeCommand : public Command {
public:
    void execute(const xml::Node& node, const QString& hrefAttribute);

private:
    void selectExercise(const xml::Node& node, const QString& filename);
};

/// Selects the parent of the selected node.
class SelectedNodeUpCommand : public Command {
public:
    void execute();
};

} // namespace vindemar
