/*
 * Pins how moments become local texts and back, how dates are added and compared in fixed units,
 * and how seconds become a clock text. Where a date is null, the arithmetic takes the sandbox
 * clock's present moment.
 */
#include "util/DateUtil.h"

#include "tests/support/Sandbox.h"
#include "tests/support/TimeZone.h"

namespace vindemar::test {

using namespace DateUtil;
using Dates = Sandbox;

TEST_F(Dates, TextsAreInLocalTimeButForTheEpoch)
{
    inTimeZone("Europe/Berlin", [] {
        EXPECT_EQ(dateToAnsiString(QDateTime({2026, 7, 1}, {22, 5, 9}, Qt::UTC)), "2026-07-02 00:05:09");
        EXPECT_EQ(dateToAnsiString(QDateTime::fromMSecsSinceEpoch(0)), "1970-01-01 00:00:00");
        // Reading makes no exception for the epoch: midnight in Berlin was an hour before midnight
        // UTC.
        EXPECT_EQ(ansiStringToDate("1970-01-01 00:00:00").toMSecsSinceEpoch(), -3'600'000);
        EXPECT_TRUE(dateToAnsiString({}).isNull());

        EXPECT_EQ(formatAnsiString("2026/7/2", "dd.MM.yyyy HH:mm"), "02.07.2026 00:00");
        // Clocks in Berlin jumped from 02:00 to 03:00 that night, so 02:30 moves on an hour.
        EXPECT_EQ(dateToAnsiString(ansiStringToDate("2026-03-29 02:30:00")), "2026-03-29 03:30:00");
        for (const QString text : {"", "null", "2026-02-30", "2026-01-01 25:00:00"})
            EXPECT_FALSE(ansiStringToDate(text).isValid()) << text;
    });
}

TEST_F(Dates, ArithmeticIsInFixedUnits)
{
    const QDateTime now = clock.now();

    EXPECT_EQ(now.secsTo(dateAdd({}, "M")), 2'629'744);
    EXPECT_EQ(now.secsTo(dateAdd(now, "y", -100)), -3'155'692'600);
    EXPECT_EQ(now.msecsTo(dateAdd(now, "x", 5)), 5);
    // Ninety seconds are 1.5 minutes. Halves round upwards, so 1.5 gives 2 and -1.5 gives -1.
    EXPECT_EQ(dateDiff({}, now.addSecs(90), "m"), 2);
    EXPECT_EQ(dateDiff(now.addSecs(90), now, "m"), -1);
}

TEST_F(Dates, SecondsBecomeAClockText)
{
    EXPECT_EQ(secondsToHMS(3725, true), "01:02:05");
    EXPECT_EQ(secondsToHMS(3725, false, false), "2:05");
    EXPECT_EQ(secondsToHMS(59.7, false, true, ""), "00:59");
    EXPECT_EQ(secondsToHMS(360'000, true, true, "."), "100.00.00");
}

} // namespace vindemar::test
