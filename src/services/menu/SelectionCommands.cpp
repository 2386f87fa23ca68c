/*
 * Turns a request to select a menu node into a stored selection and the notifications that
 * announce it. Exercises are first sorted by their file's extension. Moving up stores nothing
 * itself: it sends SELECTED_NODE_CHANGE for the parent.
 */
#include "services/menu/SelectionCommands.h"

#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

void SelectedNodeChangeCommand::execute(const xml::Node& node, const QString& hrefAttribute)
{
    const QString& kind = node.localName();
    if (kind == "exercise")
        return selectExercise(node, node.attribute(hrefAttribute.isEmpty() ? "href" : hrefAttribute));
    if (kind != "menu" && kind != "course" && kind != "unit")
        return;

    // The menu's own node is announced below but not stored, so the proxy keeps the earlier
    // selection.
    if (kind != "menu")
        proxy<OrvelProxy>().setSelectedNode(node);
    if (kind == "course") {
        // The selection is stored before these go out, so a receiver that asks the proxy finds the
        // new course there.
        sendNotification(COURSE_START, node);
        sendNotification(COURSE_STARTED, node);
    }
    sendNotification(SELECTED_NODE_CHANGED, node);
}

void SelectedNodeChangeCommand::selectExercise(const xml::Node& node, const QString& filename)
{
    auto& orvel = proxy<OrvelProxy>();
    const HrefPtr href = orvel.createRelativeHref(Href::EXERCISE, filename);

    if (href->extension() == "xml") {
        orvel.setSelectedNode(node);
        sendNotification(SELECTED_NODE_CHANGED, node);
    } else if (href->extension() == "pdf") {
        sendNotification(PDF_SHOW, href);
    } else {
        log().error("Attempt to load href with unknown extension {0} - {1}", href->extension(), *href);
    }
}

void SelectedNodeUpCommand::execute()
{
    sendNotification(SELECTED_NODE_CHANGE, proxy<OrvelProxy>().selectedNode().parent());
}

} // namespace vindemar
