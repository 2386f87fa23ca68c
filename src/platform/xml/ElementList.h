#pragma once

#include "platform/xml/Node.h"
#include "platform/xml/Watcher.h"

#include <QAbstractListModel>

#include <memory>

namespace vindemar {

/// One element of an XML tree as a list shows it, for a delegate that reads more than the list's roles.
class ListedElement {
    Q_GADGET
    Q_PROPERTY(QString localName READ localName CONSTANT)

public:
    ListedElement() = default;
    explicit ListedElement(xml::Node node)
        : m_node(std::move(node))
    {
    }

    const xml::Node& node() const { return m_node; }
    QString localName() const { return m_node.localName(); }
    Q_INVOKABLE QString attribute(const QString& name) const { return m_node.attribute(name); }
    Q_INVOKABLE bool hasAttribute(const QString& name) const { return m_node.hasAttribute(name); }

private:
    xml::Node m_node;
};

/// An observable list of the nodes of an XML tree, in order: the data of a list or a board.
///
/// Its rows are the nodes themselves, so adding or removing a row adds or removes the node in the tree
/// as well. A change to an attribute of a listed element redraws its row.
class ElementList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// The element itself; the attributes that the list offers as roles follow it.
    enum Role { ElementRole = Qt::UserRole + 1 };

    /// The children of `parent`; only the elements of that name when one is given.
    static std::unique_ptr<ElementList> childrenOf(const xml::Node& parent, const QString& name = {});
    /// A list of nodes that may have different parents, such as the rows of two sections. A row that is
    /// added goes at the end of the last row's parent.
    explicit ElementList(xml::NodeList nodes, QObject* parent = nullptr);
    ~ElementList() override;

    int count() const { return int(m_nodes.size()); }
    const xml::NodeList& nodes() const { return m_nodes; }
    xml::Node at(int row) const { return m_nodes.value(row); }
    /// -1 when the node is not listed.
    int indexOf(const xml::Node& node) const { return int(m_nodes.indexOf(node)); }

    /// Appends the node to the tree, after the last row, and to the list.
    void append(const xml::Node& node);
    /// Takes the node out of the list and out of its tree.
    void removeAt(int row);
    /// Moves a row, and its node in the tree, to stand at row `to`.
    void move(int from, int to);

    Q_INVOKABLE QString attribute(int row, const QString& name) const { return at(row).attribute(name); }

    /// Offers these attributes of each row as roles of their own names, as text, for delegates that type
    /// what they read. The views of the list read it again when the names change.
    void setAttributeRoles(const QStringList& names);
    /// The role of the attribute offered under that name; -1 when it is not offered.
    int attributeRole(const QString& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    ElementList(xml::NodeList nodes, xml::Node parent);
    void watch();
    void onChange(const xml::Change& change);

    xml::NodeList m_nodes;
    /// Where appended nodes go when the list is empty.
    xml::Node m_parent;
    std::vector<std::unique_ptr<xml::Watcher>> m_watchers;
    QStringList m_attributeRoles;
};

} // namespace vindemar
