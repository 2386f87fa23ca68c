/*
 * Checks when timers tick and what happens when a timer or receiver goes away. The first two tests
 * move the sandbox's clock by hand, so hours pass at once; the last waits on the running clock.
 */
#include "platform/core/Timer.h"

#include "tests/support/Sandbox.h"

namespace vindemar::test {

using namespace std::chrono_literals;
using Timers = Sandbox;

TEST_F(Timers, StartingAgainKeepsThePeriodWhileANewDelayCountsFromNow)
{
    int ticks = 0;
    Timer timer(Timer::Mode::Repeating, 30s, [&] { ++ticks; });
    timer.start();
    clock.advance(20s);
    timer.start();
    // Neither a second start nor setting the same delay moves the ticks: they stay at 30 s and 60
    // s, so two have come by 64 s.
    timer.setDelay(30s);
    clock.advance(44s);
    EXPECT_EQ(ticks, 2);

    // A different delay counts from now, 64 s, giving ticks at 69 s and 74 s before 78 s.
    timer.setDelay(5s);
    clock.advance(14s);
    EXPECT_EQ(ticks, 4);

    timer.stop();
    clock.advance(1h);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Timers, AOneShotTicksOnceAfterItsLatestRestart)
{
    int ticks = 0;
    Timer timer(Timer::Mode::Once, 6h, [&] { ++ticks; });
    timer.start();
    clock.advance(5h);
    timer.restart();
    clock.advance(5h);
    EXPECT_EQ(ticks, 0);

    clock.advance(24h);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.isRunning());
}

TEST(SystemClock, ATimerMayDestroyItselfAndACallGoesWithItsReceiver)
{
    bool orphanWasCalled = false;
    // The receiver is a temporary that dies at the end of this statement, before the call can run.
    Clock::current().callAfter(0ms, std::make_unique<QObject>().get(), [&] { orphanWasCalled = true; });

    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(Timer::Mode::Repeating, 1ms, [&] {
        if (++ticks == 3)
            timer.reset();
    });
    timer->start();

    ASSERT_TRUE(waitUntil([&] { return !timer; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(orphanWasCalled);
}

} // namespace vindemar::test
