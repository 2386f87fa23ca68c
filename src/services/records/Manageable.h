#pragma once

#include "services/records/Reportable.h"

#include <optional>

namespace vindemar {

struct Group;
struct Manageable;
struct User;
using GroupPtr = std::shared_ptr<Group>;
using ManageablePtr = std::shared_ptr<Manageable>;
using UserPtr = std::shared_ptr<User>;

/// Something that a teacher manages: a user or a group.
struct Manageable : Reportable {
    static constexpr qint32 ANY_USER_TYPE = -1;

    /// The list without those of its members that another member contains.
    static QList<ManageablePtr> normalizeManageables(const QList<ManageablePtr>& list);
    /// The groups that contain a manageable, from the top of the given trees downwards.
    static QList<ManageablePtr> getPathToManageable(const Manageable& manageable,
                                                    const QList<ManageablePtr>& list);

    /// In the whole tree, this record included.
    virtual quint32 userCount() const { return 0; }
    virtual quint32 groupCount() const { return 0; }

    /// The groups below this record, parents first; with `ids`, only those that have one of them.
    virtual QList<GroupPtr> getSubGroups(const std::optional<QStringList>& ids = {}) const;
    virtual QList<UserPtr> getSubUsers(qint32 type = ANY_USER_TYPE);
    /// Whether a record with the same `uid` lies anywhere below this one.
    virtual bool contains(const Manageable& manageable) const;

    QString reportableLabel() const override { return name(); }
    /// This record alone.
    QMap<QString, QString> toIDObject() const override;

    Field<QString> name{this, "name"};
    Field<QString> custom1{this, "custom1"};
    Field<QString> custom2{this, "custom2"};
    Field<QString> custom3{this, "custom3"};
    Field<QString> custom4{this, "custom4"};
};

} // namespace vindemar
