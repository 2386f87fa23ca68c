/*
 * Keeps named states in the order they were added and switches between them, running the entered
 * state's callback before announcing the change.
 */
#include "platform/ui/ViewStates.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace vindemar {

void ViewStates::add(const QString& name, std::function<void()> onEnter)
{
    m_states.push_back({name, std::move(onEnter)});
}

QStringList ViewStates::names() const
{
    QStringList names;
    for (const Entry& state : m_states)
        names.append(state.name);
    return names;
}

void ViewStates::setCurrent(const QString& name)
{
    if (name == m_current)
        return;
    const auto found = std::ranges::find(m_states, name, &Entry::name);
    if (found == m_states.end())
        throw Error(QString("Undefined state '%1'").arg(name));

    // A copy, because onEnter may call add, which can reallocate m_states and leave found
    // dangling.
    const Entry entered = *found;
    const QString old = std::exchange(m_current, entered.name);
    if (entered.onEnter)
        entered.onEnter();
    emit currentChanged(old, entered.name);
}

} // namespace vindemar
