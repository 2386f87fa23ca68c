/*
 * Works on lists of users and groups through the virtual contains, and supplies base versions of
 * the queries that derived types must override.
 */
#include "services/records/Manageable.h"

#include "util/ClassUtil.h"

#include <algorithm>

namespace vindemar {

QList<ManageablePtr> Manageable::normalizeManageables(const QList<ManageablePtr>& list)
{
    QList<ManageablePtr> outermost = list;
    outermost.removeIf([&list](const ManageablePtr& member) {
        // Tests against the untouched argument, because the copy is being changed meanwhile. If A
        // contains B and B contains C, the list A, B, C leaves only A.
        return std::ranges::any_of(
            list, [&member](const ManageablePtr& other) { return other->contains(*member); });
    });
    return outermost;
}

QList<ManageablePtr> Manageable::getPathToManageable(const Manageable& manageable,
                                                     const QList<ManageablePtr>& list)
{
    QList<ManageablePtr> path;
    for (const ManageablePtr& member : list) {
        // Only containers join the path, outermost first, and not the sought record: for a user in
        // group B inside group A it is A, B. It is empty when nothing in the list contains the
        // record.
        if (member->contains(manageable))
            path << member << getPathToManageable(manageable, recordsOfClass<Manageable>(member->children()));
    }
    return path;
}

QList<GroupPtr> Manageable::getSubGroups(const std::optional<QStringList>&) const
{
    failAsNotOverridden();
}

QList<UserPtr> Manageable::getSubUsers(qint32)
{
    failAsNotOverridden();
}

bool Manageable::contains(const Manageable&) const
{
    failAsNotOverridden();
}

QMap<QString, QString> Manageable::toIDObject() const
{
    return {{ClassUtil::getClassAsString(this), id()}};
}

} // namespace vindemar
