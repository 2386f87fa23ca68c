/*
 * Sends notifications through a facade and checks who hears them, in what order and what happens
 * when receivers change meanwhile. Commands and mediators write into a list held by a registered
 * proxy, so that list is the record of a delivery. The tests then cover removal during a delivery,
 * a receiver that throws, and names that are taken or absent.
 */
#include "platform/messaging/Command.h"
#include "platform/messaging/Proxy.h"
#include "tests/support/Expectations.h"
#include "tests/support/Listener.h"

namespace vindemar::test {

namespace {

constexpr NotificationName<QString> GREET{"greet"};
constexpr NotificationName<> ECHO{"echo"};

class Diary : public Proxy {
public:
    static constexpr auto NAME = "Diary";

    Diary()
        : Proxy(NAME)
    {
    }

    QStringList entries;
};

class GreetCommand : public Command {
public:
    void execute(const QString& body, const QString& type)
    {
        // The count belongs to the command object, so "#1" on each send shows that a new command
        // is made every time.
        proxy<Diary>().entries.append(QString("command %1 %2 #%3").arg(body, type).arg(++m_runs));
        sendNotification(ECHO);
    }

private:
    int m_runs = 0;
};

class Messaging : public testing::Test {
protected:
    template <typename Body>
    void note(const QString& mediator, NotificationName<Body> name)
    {
        // The mediator's own name is captured by copy, since the handler runs long after this call
        // has returned.
        facade.registerMediator<Listener>(mediator, name, [this, mediator] { diary.append(mediator); });
    }

    Facade facade;
    // Members are initialised in the order declared, so facade must come before this reference
    // into the proxy it registers.
    QStringList& diary = facade.registerProxy<Diary>().entries;
};

} // namespace

TEST_F(Messaging, ANewCommandRunsInFullBeforeTheMediatorsInTheirOrder)
{
    note("second", GREET);
    note("first", GREET);
    note("echo", ECHO);
    facade.registerCommands({commandFor<GreetCommand>(GREET)});

    facade.sendNotification(GREET, "hello", "loud");
    facade.send(Notification(GREET));

    // The command's own ECHO is delivered inside execute, so "echo" comes before the mediators of
    // GREET. These follow the order of registration, not of names. The second send has an empty
    // body and type, which leaves three blanks before "#1".
    EXPECT_THAT(diary, ElementsAre("command hello loud #1", "echo", "second", "first", //
                                   "command   #1", "echo", "second", "first"));

    diary.clear();
    facade.removeCommand(GREET);
    facade.sendNotification(GREET, "hello");
    EXPECT_THAT(diary, ElementsAre("second", "first"));
}

TEST_F(Messaging, ReceiversMayComeAndGoDuringADelivery)
{
    const QPointer<Mediator> meddler =
        &facade.registerMediator<Listener>("meddler", GREET, [this](const QString& body) {
            // The handler goes on to use its captures after removing its own mediator, so that
            // mediator must not be destroyed at once.
            facade.removeMediator("meddler");
            facade.removeMediator("victim");
            note("newcomer", GREET);
            diary.append(body);
        });
    note("victim", GREET);
    note("bystander", GREET);

    facade.sendNotification(GREET, "meddled");
    // The victim is removed before its turn and hears nothing; the newcomer, registered during the
    // delivery, has to wait for the next one.
    EXPECT_THAT(diary, ElementsAre("meddled", "bystander"));

    diary.clear();
    // Running the event loop completes the removal, after which the QPointer is null.
    runPendingEvents();
    facade.sendNotification(GREET);
    EXPECT_THAT(diary, ElementsAre("bystander", "newcomer"));
    EXPECT_FALSE(meddler);
}

TEST_F(Messaging, AMediatorStopsFollowingItsViewWhenRemovedEvenByThatView)
{
    QObject view;
    auto& mediator = facade.registerMediator<Listener>("closer", ECHO, [] {});
    mediator.follow(&view, &QObject::objectNameChanged, [&] {
        facade.removeMediator("closer");
        // Still uses the mediator after its removal, which again relies on its destruction being
        // deferred. The second rename finds the connection gone and adds no entry.
        diary.append(mediator.mediatorName());
    });

    view.setObjectName("one");
    view.setObjectName("two");

    EXPECT_THAT(diary, ElementsAre("closer"));
}

TEST_F(Messaging, AFailingReceiverEndsTheDeliveryAndTheSenderHearsOfIt)
{
    facade.registerMediator<Listener>("grumpy", GREET, [] { throw Error("Not today"); });
    note("next", GREET);

    // The exception passes through sendNotification to its caller, and "next", registered later,
    // is not reached.
    EXPECT_THAT([&] { facade.sendNotification(GREET); }, FailsWith("Not today"));
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Messaging, MistakesInWiringAreErrors)
{
    note("taken", GREET);
    // A mediator name may be taken once, even if the second one listens to another notification.
    EXPECT_THAT([&] { note("taken", ECHO); }, FailsWith("already registered"));

    facade.removeProxy(Diary::NAME);
    // Lookup comes in two forms: retrieveProxy returns null for an absent proxy, while proxy
    // throws.
    EXPECT_EQ(facade.retrieveProxy<Diary>(), nullptr);
    EXPECT_THAT([&] { facade.proxy<Diary>(); }, FailsWith("Diary is not registered"));
}

} // namespace vindemar::test
