#pragma once

#include "services/records/Group.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vindemar {

/// The teacher's learner groups as the rows of a tree: each open group is followed by its sub-groups,
/// one level deeper. A row is coloured by what the settings screen says of its group.
class GroupTree : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, LevelRole, HasChildrenRole, OpenRole, StatusRole, BoldRole };
    using Test = std::function<bool(const Group&)>;

    GroupTree(Test hasSettings, Test areSettingsValid, QObject* parent = nullptr);

    void setGroups(QList<GroupPtr> trees);
    const QList<GroupPtr>& groups() const { return m_trees; }

    /// Null while no row is selected.
    GroupPtr selectedGroup() const { return m_selected; }
    int selectedRow() const;
    /// Selects nothing, and says so even when nothing was selected.
    void clearSelection();

    /// Works out the colours of every row again.
    void refresh();

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void toggle(int row);
    /// Asks for the settings of the row's group to be deleted.
    Q_INVOKABLE void requestDelete(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChanged();
    void deleteRequested(const vindemar::GroupPtr& group);

private:
    struct Row {
        GroupPtr group;
        int level = 0;
    };
    void rebuildRows();
    void addRows(const GroupPtr& group, int level);

    Test m_hasSettings;
    Test m_areSettingsValid;
    QList<GroupPtr> m_trees;
    QList<Row> m_rows;
    QSet<QString> m_closed;
    GroupPtr m_selected;
};

} // namespace vindemar
