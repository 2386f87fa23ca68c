/*
 * Creates an item from a component when it is first wanted and then attaches it to, or detaches it
 * from, this item's own parent. Changes of activity and of parent, and completion, all lead to
 * update, which can run repeatedly without harm.
 */
#include "platform/ui/StateContent.h"

#include "platform/core/Guard.h"
#include "platform/core/Logger.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace vindemar {

StateContent::StateContent(QQuickItem* parent)
    : QQuickItem(parent)
{
}

StateContent::~StateContent()
{
    delete m_item;
}

void StateContent::setContent(QQmlComponent* content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

void StateContent::setActive(bool active)
{
    if (active == m_isActive)
        return;
    m_isActive = active;
    emit activeChanged();
    // Before completion the other properties may not be set yet; componentComplete makes up for
    // the skipped call.
    if (isComponentComplete())
        guarded([this] { update(); });
}

void StateContent::componentComplete()
{
    QQuickItem::componentComplete();
    guarded([this] { update(); });
}

void StateContent::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        guarded([this] { update(); });
}

void StateContent::update()
{
    QQuickItem* target = parentItem();
    if (m_isActive && target && !m_item && m_content) {
        QObject* made = m_content->create(qmlContext(this));
        m_item = qobject_cast<QQuickItem*>(made);
        if (!m_item) {
            delete made;
            Logger(typeid(*this)).error("The content cannot be made: {0}", m_content->errorString());
            return;
        }
        // Without this the QML engine could collect the item while it is off the display and has
        // no visual parent.
        QQmlEngine::setObjectOwnership(m_item, QQmlEngine::CppOwnership);
        m_item->setParent(this);
        emit itemChanged();
    }
    if (!m_item)
        return;
    if (m_isActive && target) {
        // update runs many times for one parent, and the unique connection keeps fit from being
        // connected twice.
        connect(target, &QQuickItem::widthChanged, this, &StateContent::fit, Qt::UniqueConnection);
        connect(target, &QQuickItem::heightChanged, this, &StateContent::fit, Qt::UniqueConnection);
        fit();
        m_item->setParentItem(target);
        const QList<QQuickItem*> children = target->childItems();
        // Stacked before the first child, the content is painted behind its siblings of equal z.
        if (!children.isEmpty() && children.first() != m_item)
            m_item->stackBefore(children.first());
    } else {
        m_item->setParentItem(nullptr);
    }
}

void StateContent::fit()
{
    if (m_item && parentItem())
        m_item->setSize(parentItem()->size());
}

} // namespace vindemar
