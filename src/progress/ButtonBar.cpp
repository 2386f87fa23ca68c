/*
 * Keeps a list of items and the index of the selected one, -1 for none, and signals only real
 * changes to the index.
 */
#include "progress/ButtonBar.h"

namespace vindemar {

ButtonBar::ButtonBar(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    setActiveFocusOnTab(false);
}

void ButtonBar::setItems(QVariantList items)
{
    m_items = std::move(items);
    emit itemsChanged();
    setSelectedIndex(m_items.isEmpty() ? -1 : 0);
}

void ButtonBar::setSelectedIndex(int index)
{
    if (index < -1 || index >= m_items.size() || index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QVariantMap ButtonBar::selectedItem() const
{
    return m_selectedIndex < 0 ? QVariantMap() : m_items.at(m_selectedIndex).toMap();
}

void ButtonBar::choose(int index)
{
    // The test is repeated here so that a refused tap does not raise `changed`; unlike code, a tap
    // cannot clear the selection with -1.
    if (index < 0 || index >= m_items.size() || index == m_selectedIndex)
        return;
    setSelectedIndex(index);
    emit changed();
}

} // namespace vindemar
