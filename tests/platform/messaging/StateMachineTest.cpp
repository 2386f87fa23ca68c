/*
 * Drives a state machine through notifications and records each state it reports. Registering the
 * machine already enters the first state; after that, an action names a transition of the current
 * state. The machine announces the entry first, when a listener may still cancel it, and reports
 * the change afterwards.
 */
#include "platform/messaging/StateMachine.h"

#include "tests/support/Expectations.h"
#include "tests/support/Listener.h"

namespace vindemar::test {

namespace {

constexpr NotificationName<> LOAD{"load"};
constexpr NotificationName<> OPEN{"open"};

class Machine : public testing::Test {
protected:
    Machine()
    {
        // Has to be registered before the machine, or the change into the first state would be
        // missed.
        facade.registerMediator<Listener>("changes", StateMachine::CHANGED,
                                          [this](const State& state) { heard.append("in " + state.name); });
    }

    // The action travels as the type of the notification; the body stays empty.
    void offer(const QString& action) { facade.sendNotification(StateMachine::ACTION, {}, action); }

    Facade facade;
    QStringList heard;
    StateMachineDescription description{
        "loading",
        {
            {"loading", LOAD, {{"loaded", "ready"}}},
            {"ready", OPEN, {{"quit", "ended"}}},
            {"ended"},
        },
    };
};

} // namespace

TEST_F(Machine, SendsTheEnteringNotificationThenTheChangeAndIgnoresOtherActions)
{
    facade.registerMediator<Listener>("loader", LOAD, [this] {
        heard.append("load");
        offer("loaded"); // No state is current yet.
    });

    const auto& machine = facade.registerMediator<StateMachine>(description);
    offer("quit");
    EXPECT_THAT(heard, ElementsAre("load", "in loading"));

    // The first "loaded" leads to ready, which has no such action, so the second is ignored.
    // "quit" then leads to ended, which has no transitions at all.
    for (const QString action : {"loaded", "loaded", "quit", "loaded"})
        offer(action);
    EXPECT_THAT(heard, ElementsAre("load", "in loading", "in ready", "in ended"));
    EXPECT_EQ(machine.currentState(), "ended");
}

TEST_F(Machine, ACancelDuringEntryKeepsTheOldState)
{
    // The cancel is sent from within the delivery of OPEN, before the change is made. The first
    // state announces LOAD instead, so the machine can still start.
    facade.registerMediator<Listener>("doorman", OPEN,
                                      [this] { facade.sendNotification(StateMachine::CANCEL); });
    const auto& machine = facade.registerMediator<StateMachine>(description);

    offer("loaded");
    EXPECT_EQ(machine.currentState(), "loading");

    facade.removeMediator("doorman");
    offer("loaded");
    EXPECT_THAT(heard, ElementsAre("in loading", "in ready"));
}

TEST_F(Machine, ADescriptionCanBeEditedAndIsChecked)
{
    // The "quit" transition of ready now leads back to loading instead of to ended.
    description.retarget("ended", "loading");
    facade.registerMediator<StateMachine>(description);
    offer("loaded");
    offer("quit");
    EXPECT_EQ(heard.last(), "in loading");

    description.state("ready").transitions.insert("jump", "nowhere");
    // Targets are checked on construction, so a machine with an unknown one never comes into
    // being.
    EXPECT_THAT([&] { StateMachine{description}; }, FailsWith("no state nowhere"));
}

} // namespace vindemar::test
