/*
 * Checks the conversions between numbers, text and integers against tables of inputs and exact
 * results. Each row stands alone, and failures in most tables print the input that caused them.
 */
#include "platform/core/Number.h"

#include "tests/support/Expectations.h"

#include <cmath>

namespace vindemar::test {

TEST(Number, ReadsText)
{
    const std::pair<QString, double> numbers[] = {
        {{}, 0},    {" \n", 0}, {"054", 54},  {" -3.25 ", -3.25},  {"+2e3", 2000},
        {".5", .5}, {"5.", 5},  {"0x1F", 31}, {"1e999", INFINITY}, {"-Infinity", -INFINITY},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(toNumber(text), number) << text;

    // Text is read whole or not at all: a valid start such as the 12 of "12px" still gives NaN,
    // while blank text counts as 0.
    for (const QString text :
         {"12px", "1,000", "1 2", "--1", "+-1", "-", ".", "0x", "0xG", "inf", "nan", "1e"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(Number, WritesTheShortestDecimal)
{
    const std::pair<double, QString> cases[] = {
        {54, "54"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e6, "1000000"},
        {1e21, "1e+21"},
        {2287130110005, "2287130110005"},
        {1e-6, "0.000001"},
        {-1.5e-7, "-1.5e-7"},
        {NaN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberToText(number), text);
}

TEST(Number, RoundsHalvesUpwards)
{
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below 0.5; adding 0.5 and rounding down would give 1, because the
    // sum itself rounds to 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Number, EveryRealHasAnInteger)
{
    // The fraction is cut off, then the rest wraps modulo 2^32: 4294967301 - 4294967296 = 5, and
    // -1.9 becomes -1, or 4294967295 unsigned.
    const std::tuple<double, quint32, qint32> cases[] = {
        {102.5, 102, 102},  {-1.9, 4294967295, -1},
        {4294967301, 5, 5}, {2147483648, 2147483648, INT32_MIN},
        {1e300, 0, 0},      {NaN, 0, 0},
        {INFINITY, 0, 0},
    };
    for (const auto& [real, asUnsigned, asSigned] : cases) {
        EXPECT_EQ(toUint32(real), asUnsigned) << real;
        EXPECT_EQ(toInt32(real), asSigned) << real;
    }
    // The 64-bit conversion clamps to its limits instead of wrapping.
    EXPECT_EQ(toInt64(1e300), INT64_MAX);
    EXPECT_EQ(toInt64(-INFINITY), INT64_MIN);
    EXPECT_EQ(toInt64(NaN), 0);
}

} // namespace vindemar::test
