/*
 * Walks the tree depth first, testing each item before its children; under `ShownItems` a hidden
 * item ends the search of its whole branch.
 */
#include "platform/ui/ItemSearch.h"

#include <QQuickItem>

namespace vindemar {

VINDEMAR_WALKS_EVERY_ITEM QQuickItem* itemNamed(QQuickItem* root, QStringView name, Among among)
{
    if (!root || (among == Among::ShownItems && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name, among))
            return found;
    }
    return nullptr;
}

} // namespace vindemar
