/*
 * Presents XML nodes as rows of a Qt list model and carries edits of the rows through to the tree.
 * The append, removeAt and move methods change both the list and the tree. In the other direction,
 * watch puts watchers on the parents of the rows, and onChange turns attribute and name changes
 * into dataChanged. Nodes added to or removed from the tree directly do not alter the rows.
 */
#include "platform/xml/ElementList.h"

namespace vindemar {

std::unique_ptr<ElementList> ElementList::childrenOf(const xml::Node& parent, const QString& name)
{
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<ElementList>(
        new ElementList(name.isEmpty() ? parent.children() : parent.children(name), parent));
}

ElementList::ElementList(xml::NodeList nodes, QObject* parent)
    : QAbstractListModel(parent)
    , m_nodes(std::move(nodes))
{
    watch();
}

ElementList::ElementList(xml::NodeList nodes, xml::Node parent)
    : m_nodes(std::move(nodes))
    , m_parent(std::move(parent))
{
    watch();
}

ElementList::~ElementList() = default;

void ElementList::watch()
{
    // One watcher for each tree that holds a row: rows change where they stand.
    QList<xml::Node> parents;
    for (const xml::Node& node : std::as_const(m_nodes)) {
        if (const xml::Node parent = node.parent(); !parents.contains(parent))
            parents.append(parent);
    }
    // Watched even when no row stands in it yet, as with an empty list.
    if (m_parent && !parents.contains(m_parent))
        parents.append(m_parent);
    m_watchers.clear();
    for (const xml::Node& parent : std::as_const(parents)) {
        if (parent)
            m_watchers.push_back(std::make_unique<xml::Watcher>(
                parent, [this](const xml::Change& change) { onChange(change); }));
    }
}

void ElementList::onChange(const xml::Change& change)
{
    switch (change.kind) {
    case xml::Change::Kind::AttributeAdded:
    case xml::Change::Kind::AttributeChanged:
    case xml::Change::Kind::AttributeRemoved:
    case xml::Change::Kind::NameSet:
        // Changes can also concern elements that are not rows; indexOf gives -1 for those.
        if (const int row = indexOf(change.element); row >= 0)
            emit dataChanged(index(row), index(row));
        break;
    default:
        break;
    }
}

void ElementList::append(const xml::Node& node)
{
    const xml::Node parent = m_nodes.isEmpty() ? m_parent : m_nodes.last().parent();
    if (parent) {
        // The new node goes directly behind the last row, ahead of later siblings that are not
        // listed, so tree order matches row order.
        if (!m_nodes.isEmpty() && m_nodes.last().nextSibling())
            parent.insertChild(node, m_nodes.last().nextSibling());
        else
            parent.appendChild(node);
    }
    beginInsertRows({}, count(), count());
    m_nodes.append(node);
    endInsertRows();
    // The new row may have a parent that no watcher covers yet.
    watch();
    emit countChanged();
}

void ElementList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    const xml::Node node = m_nodes.takeAt(row);
    endRemoveRows();
    // Rows may be nodes without a parent; these leave the list only.
    if (node.parent())
        node.remove();
    emit countChanged();
}

void ElementList::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    const xml::Node node = m_nodes.at(from);
    const xml::Node target = m_nodes.at(to);
    const xml::Node parent = target.parent();
    // Qt wants the row before which the moved one lands, counted before the move: from 1 to 3
    // passes 4, while from 3 to 1 passes 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_nodes.move(from, to);
    if (parent) {
        node.remove();
        if (to > from) {
            if (const xml::Node after = target.nextSibling())
                parent.insertChild(node, after);
            else
                parent.appendChild(node);
        } else {
            parent.insertChild(node, target);
        }
    }
    endMoveRows();
}

int ElementList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ElementList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == ElementRole)
        return QVariant::fromValue(ListedElement(m_nodes[index.row()]));
    // Undoes the numbering of roleNames: the second attribute has role ElementRole + 2, which
    // gives index 1. ElementRole itself was handled above.
    const qsizetype attribute = role - ElementRole - 1;
    if (attribute < 0 || attribute >= m_attributeRoles.size())
        return {};
    return m_nodes[index.row()].attribute(m_attributeRoles[attribute]);
}

QHash<int, QByteArray> ElementList::roleNames() const
{
    QHash<int, QByteArray> names{{ElementRole, "element"}};
    for (qsizetype at = 0; at < m_attributeRoles.size(); ++at)
        names.insert(ElementRole + 1 + int(at), m_attributeRoles[at].toUtf8());
    return names;
}

void ElementList::setAttributeRoles(const QStringList& names)
{
    if (names == m_attributeRoles)
        return;
    beginResetModel();
    m_attributeRoles = names;
    endResetModel();
}

int ElementList::attributeRole(const QString& name) const
{
    const qsizetype at = m_attributeRoles.indexOf(name);
    return at < 0 ? -1 : ElementRole + 1 + int(at);
}

} // namespace vindemar
