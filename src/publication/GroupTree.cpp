/*
 * Flattens a forest of groups into list rows by walking it depth first. Closed groups are
 * remembered by uid and the selection by pointer, so neither depends on row numbers, which shift
 * when a branch opens or closes. New groups and toggles reset the model; a change of selection or
 * a refresh keeps the rows and has their data read again. The two tests handed in are asked anew
 * at such a read, so their answers are not stored here.
 */
#include "publication/GroupTree.h"

namespace vindemar {

namespace {

// Members of other kinds are passed over: the cast gives null for them.
QList<GroupPtr> childGroups(const Group& group)
{
    QList<GroupPtr> groups;
    for (const ManageablePtr& child : group.manageables())
        if (auto sub = std::dynamic_pointer_cast<Group>(child))
            groups << sub;
    return groups;
}

} // namespace

GroupTree::GroupTree(Test hasSettings, Test areSettingsValid, QObject* parent)
    : QAbstractListModel(parent)
    , m_hasSettings(std::move(hasSettings))
    , m_areSettingsValid(std::move(areSettingsValid))
{
}

// The selection is dropped, but the closed uids stay, so a branch closed before is still closed if
// its uid comes back.
void GroupTree::setGroups(QList<GroupPtr> trees)
{
    beginResetModel();
    m_trees = std::move(trees);
    m_selected.reset();
    rebuildRows();
    endResetModel();
    emit selectionChanged();
}

void GroupTree::rebuildRows()
{
    m_rows.clear();
    for (const GroupPtr& group : m_trees)
        if (group)
            addRows(group, 0);
}

// A closed group keeps its own row and ends the walk there. With C under B under A the levels are
// 0, 1 and 2; closing B leaves A and B.
void GroupTree::addRows(const GroupPtr& group, int level)
{
    m_rows << Row{group, level};
    if (m_closed.contains(group->uid()))
        return;
    for (const GroupPtr& sub : childGroups(*group))
        addRows(sub, level + 1);
}

// Gives -1 when nothing is selected, as no row holds a null group, and also when the selected
// group is hidden in a closed branch.
int GroupTree::selectedRow() const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].group == m_selected)
            return row;
    return -1;
}

void GroupTree::clearSelection()
{
    m_selected.reset();
    refresh();
    emit selectionChanged();
}

void GroupTree::select(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].group == m_selected)
        return;
    m_selected = m_rows[row].group;
    refresh();
    emit selectionChanged();
}

void GroupTree::toggle(int row)
{
    if (row < 0 || row >= m_rows.size() || childGroups(*m_rows[row].group).isEmpty())
        return;
    const QString uid = m_rows[row].group->uid();
    // A successful remove means that the group was closed and now opens; otherwise it is closed.
    if (!m_closed.remove(uid))
        m_closed.insert(uid);
    beginResetModel();
    rebuildRows();
    endResetModel();
    // A selection hidden inside a closed branch stays the selection.
    emit selectionChanged();
}

void GroupTree::requestDelete(int row)
{
    if (row >= 0 && row < m_rows.size())
        emit deleteRequested(m_rows[row].group);
}

void GroupTree::refresh()
{
    // Without rows the last index would be -1, which is no range to announce.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int GroupTree::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GroupTree::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case NameRole:
        return row.group->name();
    case LevelRole:
        return row.level;
    case HasChildrenRole:
        return !childGroups(*row.group).isEmpty();
    case OpenRole:
        return !m_closed.contains(row.group->uid());
    case StatusRole:
        if (!m_hasSettings(*row.group))
            return QStringLiteral("none");
        return m_areSettingsValid(*row.group) ? QStringLiteral("valid") : QStringLiteral("invalid");
    case BoldRole:
        return m_hasSettings(*row.group);
    default:
        return {};
    }
}

QHash<int, QByteArray> GroupTree::roleNames() const
{
    return {{NameRole, "name"}, {LevelRole, "level"},   {HasChildrenRole, "hasChildren"},
            {OpenRole, "open"}, {StatusRole, "status"}, {BoldRole, "bold"}};
}

} // namespace vindemar
