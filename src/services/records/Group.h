/*
 * Makes a group a Manageable that holds Manageables, so that groups nest to any depth and calls
 * pass down through them.
 */
#pragma once

#include "services/records/User.h"

namespace vindemar {

/// A group of users and of further groups.
struct Group : Parent<Manageable, Manageable> {
    Group()
        : Parent("manageables")
    {
    }

    // The prefix keeps a group apart from records of other kinds with the same id: group 7 is
    // "group7".
    QString uid() const override { return "group" + id(); }
    quint32 userCount() const override;
    quint32 groupCount() const override;
    QList<GroupPtr> getSubGroups(const std::optional<QStringList>& ids = {}) const override;
    QList<UserPtr> getSubUsers(qint32 type = ANY_USER_TYPE) override;
    bool contains(const Manageable& manageable) const override;
    QString toString() const { return "G:" + name(); }

    // Another name for the inherited list, not a second one.
    ChildList& manageables = childList;
    Field<QString> description{this, "description"};
    Field<bool> enableMyGroups{this, "enableMyGroups"};
};

} // namespace vindemar
