#pragma once

#include "platform/messaging/Mediator.h"

#include <QList>
#include <QMap>

namespace vindemar {

/// One state of a `StateMachine`.
struct State {
    QString name{};
    /// Sent, without a body, on the way into this state. May be empty.
    QString entering{};
    /// From an action to the name of the state that it leads to.
    QMap<QString, QString> transitions{};
};

/// The states of a `StateMachine`, which may be edited until the machine is made.
struct StateMachineDescription {
    /// Throws when there is no such state.
    State& state(const QString& name);
    /// Points every transition that leads to one state at another.
    void retarget(const QString& from, const QString& to);

    QString initial;
    QList<State> states;
};

/// Moves between named states on actions. Registering it enters the initial state.
class StateMachine : public Mediator {
public:
    static constexpr auto NAME = "StateMachine";

    /// What the names of the machine's own notifications begin with.
    static constexpr auto NOTES = "StateMachine/notes";
    /// Offers an action, which is the notification's type. One that the current state lacks is ignored.
    static constexpr NotificationName<> ACTION{"StateMachine/notes/action"};
    /// Goes out last, when the new state is current.
    static constexpr NotificationName<State> CHANGED{"StateMachine/notes/changed"};
    /// Sent while an entering notification is handled, it keeps the machine where it was.
    static constexpr NotificationName<> CANCEL{"StateMachine/notes/cancel"};

    /// Throws when the description names a state that it does not hold.
    explicit StateMachine(StateMachineDescription description);

    /// Empty until the initial state has been entered.
    const QString& currentState() const { return m_current.name; }

protected:
    void onRegister() override;

private:
    void enter(const QString& name);

    StateMachineDescription m_description;
    State m_current;
    bool m_isCancelled = false;
};

} // namespace vindemar
