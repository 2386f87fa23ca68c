/*
 * Answers questions about a whole tree of groups by asking each member in turn, which asks its own
 * members.
 */
#include "services/records/Group.h"

#include <algorithm>

namespace vindemar {

quint32 Group::userCount() const
{
    quint32 count = 0;
    for (const ManageablePtr& member : manageables())
        count += member->userCount();
    return count;
}

quint32 Group::groupCount() const
{
    // Counts the group itself: with two subgroups, one of which holds a third, the result is 4.
    return 1 + static_cast<quint32>(getSubGroups().size());
}

QList<GroupPtr> Group::getSubGroups(const std::optional<QStringList>& ids) const
{
    QList<GroupPtr> groups;
    for (const GroupPtr& member : recordsOfClass<Group>(manageables())) {
        if (!ids || ids->contains(member->id()))
            groups.append(member);
        // Searched even when the member itself was not wanted, since a wanted group may lie below
        // it.
        groups += member->getSubGroups(ids);
    }
    return groups;
}

QList<UserPtr> Group::getSubUsers(qint32 type)
{
    QList<UserPtr> users;
    for (const ManageablePtr& member : manageables())
        users += member->getSubUsers(type);
    return users;
}

bool Group::contains(const Manageable& manageable) const
{
    return std::ranges::any_of(manageables(), [&manageable](const ManageablePtr& member) {
        // Compares uids, so another object for the same record also counts. The group itself does
        // not count as its own content.
        return member->uid() == manageable.uid() || member->contains(manageable);
    });
}

} // namespace vindemar
