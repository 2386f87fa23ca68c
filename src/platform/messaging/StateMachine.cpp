/*
 * Runs a state machine on notifications: an action selects a target, the target's entering
 * notification goes out, and unless a receiver cancels, the state changes and is announced. This
 * relies on synchronous delivery.
 */
#include "platform/messaging/StateMachine.h"

#include <algorithm>

namespace vindemar {

// The reference points into `states`, so adding or removing states may invalidate it.
State& StateMachineDescription::state(const QString& name)
{
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end())
        throw Error(QString("The state machine has no state %1").arg(name));
    return *found;
}

void StateMachineDescription::retarget(const QString& from, const QString& to)
{
    // Map iterators yield values, so only targets change and the actions stay.
    for (State& state : states)
        std::replace(state.transitions.begin(), state.transitions.end(), from, to);
}

StateMachine::StateMachine(StateMachineDescription description)
    : Mediator(NAME)
    , m_description(std::move(description))
{
    // Called only for its exception, as are the lookups below. The loop runs over a copy because
    // the non-const lookup may detach the list.
    m_description.state(m_description.initial);
    for (const State& state : QList(m_description.states)) {
        for (const QString& target : state.transitions)
            m_description.state(target);
    }

    listen(ACTION, [this](NoBody, const QString& action) {
        if (m_current.transitions.contains(action))
            enter(m_current.transitions.value(action));
    });
    listen(CANCEL, [this] { m_isCancelled = true; });
}

void StateMachine::onRegister()
{
    // Not possible in the constructor, where there is no facade yet.
    enter(m_description.initial);
}

void StateMachine::enter(const QString& name)
{
    const State next = m_description.state(name);

    // Cleared first, so that an earlier cancel cannot block this change.
    m_isCancelled = false;
    if (!next.entering.isEmpty())
        facade().send(Notification(next.entering));
    // `m_current` is still the old state here; after a cancelled initial entry it stays empty and
    // accepts no action.
    if (m_isCancelled)
        return;

    m_current = next;
    sendNotification(CHANGED, next);
}

} // namespace vindemar
