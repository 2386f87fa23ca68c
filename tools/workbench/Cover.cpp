/*
 * Covering disables the window's items beneath the screen and stretches the screen over the root
 * item. Uncovering takes the screen out first, then enables those same items again.
 */
#include "tools/workbench/Cover.h"

#include "platform/ui/PopUpLayer.h"

#include <QQuickWindow>

namespace vindemar::workbench {

Cover::Cover(QQuickItem& screen, QQuickWindow& window)
    : m_screen(screen)
{
    QQuickItem* root = window.contentItem();
    for (QQuickItem* item : root->childItems()) {
        if (item == &screen || qobject_cast<PopUpLayer*>(item) || !item->isEnabled())
            continue;
        item->setEnabled(false);
        // An item that was already disabled is not recorded, so uncovering leaves it disabled.
        m_covered.append(item);
    }
    screen.setZ(1000);
    screen.setSize(root->size());
    QObject::connect(root, &QQuickItem::widthChanged, &screen,
                     [&screen, root] { screen.setWidth(root->width()); });
    QObject::connect(root, &QQuickItem::heightChanged, &screen,
                     [&screen, root] { screen.setHeight(root->height()); });
    screen.setParentItem(root);
    screen.forceActiveFocus(Qt::OtherFocusReason);
}

Cover::~Cover()
{
    m_screen.setParentItem(nullptr);
    for (const QPointer<QQuickItem>& item : m_covered) {
        // A covered item may have been destroyed meanwhile; its QPointer is then null.
        if (item)
            item->setEnabled(true);
    }
}

} // namespace vindemar::workbench
