/*
 * Sends messages through the logger and lets exceptions escape from queued callbacks, then
 * compares the lines the sandbox collected. The fixture supplies the log and lets a test run
 * pending events by hand.
 */
#include "platform/core/Logger.h"

#include "platform/core/Guard.h"
#include "tests/support/Sandbox.h"

namespace vindemar::test {

using Logging = Sandbox;

TEST_F(Logging, ShowsLevelAndClassAndFillsEachPlaceholderOnce)
{
    // Filling is a single pass: the "{1}" that arrives inside the first argument stays as text,
    // and {2} stays because only arguments 0 and 1 exist.
    Logger(typeid(ManualClock)).warn("{1} of {0} {2} {name} {{0}}", "a{1}", 2.5);

    EXPECT_THAT(log.lines(), ElementsAre("[WARN] vindemar.test.ManualClock 2.5 of a{1} {2} {name} {a{1}}"));
}

TEST_F(Logging, ALineCarriesOnlyTheStartOfALongText)
{
    const QString huge(50'000'000, u'x');
    Logger(typeid(ManualClock)).warn("got {0} and {1}", huge, "end");

    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().front(), "[WARN] vindemar.test.ManualClock got " + QString(Logger::MaxFill, u'x')
                                       + "… (50000000 characters in all) and end");
}

TEST_F(Logging, AnExceptionStopsAtTheEventLoopAndTheRunGoesOn)
{
    expectsUncaughtErrors = true;
    QObject receiver;
    bool wentOn = false;
    // The rename queued below fires this slot, which throws an int, so the log has no message and
    // says "Unknown: ".
    connectGuarded(&receiver, &QObject::objectNameChanged, &receiver, [] { throw 7; });

    callLater(&receiver, [] { throw Error("Out of honey"); });
    callLater(&receiver, [&] { receiver.setObjectName("changed"); });
    callLater(&receiver, [&] { wentOn = true; });
    runPendingEvents();

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(log.lines(),
                ElementsAre(HasText("[ERROR] vindemar.Guard Out of honey - "), HasText("Unknown: ")));
}

} // namespace vindemar::test
