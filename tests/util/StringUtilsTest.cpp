/*
 * Pins text helpers by example, mostly at their edges: null and empty input, repeated delimiters,
 * pads that do not fit and characters that would mean something in a pattern.
 */
#include "util/StringUtils.h"

#include "tests/support/Expectations.h"

namespace vindemar::test {

using namespace StringUtils;

TEST(StringUtils, TextsComeOutAsExpectedAndNeverNull)
{
    // Some results need working out. padLeft adds whole pads until the length is reached, so "ab"
    // twice gives five characters where four were asked for. truncate counts the dots and goes
    // back to the end of a word: a limit of 10 leaves room for "Hello w", which becomes
    // "Hello...". With no room for a word the text stays whole.
    const std::pair<QString, QString> cases[] = {
        {trim("  a b \n"), "a b"},
        {trim("\u00a0a"), "\u00a0a"},
        {trim({}), ""},
        {removeExtraWhitespace(" a \t\n b "), "a b"},
        {padLeft("7", "ab", 4), "abab7"},
        {padLeft("123", "0", 2), "123"},
        {padLeft("7", "", 4), "7"},
        {padRight("7", "0", 3), "700"},
        {capitalize("  reading room"), "Reading room"},
        {capitalize("élan"), "élan"},
        {capitalize("the big café", true), "The Big CafÉ"},
        {capitalize({}), ""},
        {properCase("WELL, i THINK. i DO"), "Well, I think. i do"},
        {swapCase("(Abc)"), "(abc)"},
        {afterFirst("a::b::c", "::"), "b::c"},
        {afterLast("a::b::c", "::"), "c"},
        {beforeLast("a::b::c", "::"), "a::b"},
        {beforeFirst("abc", ":"), ""},
        {between("x]a[b]c]", "[", "]"), "b"},
        {StringUtils::remove("a|b|A|B", "a|", false), "b|B"},
        {stripTags("<p>a</p> < b"), "a < b"},
        {quote("a\\\"\n"), R"("a\\\"\n")"},
        {reverse("abc"), "cba"},
        {reverseWords("one two  three"), "threetwoone"},
        {truncate("Hello world", 8), "Hello..."},
        {truncate("Hello world", 10), "Hello..."},
        {truncate("Hello, world", 9), "Hello,..."},
        {truncate("Hello world", 2), "Hello world"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
        // Qt holds a null string equal to an empty one, so the comparison above would not notice
        // the difference.
        EXPECT_FALSE(actual.isNull());
    }
}

TEST(StringUtils, TestsAndCounts)
{
    EXPECT_TRUE(endsWith("ab", ""));
    EXPECT_FALSE(endsWith("ab", "xab"));
    EXPECT_FALSE(beginsWith({}, ""));
    for (const QString text : {"5", ".5", "-3.25", "+2e10"})
        EXPECT_TRUE(isNumeric(text)) << text;
    for (const QString text : {"5.", "", " 5", "5\n", "1,000"})
        EXPECT_FALSE(isNumeric(text)) << text;

    EXPECT_EQ(countOf("aaaaa", "aa"), 2);
    // The text sought is taken literally, although "$" and "|" have a meaning in patterns.
    EXPECT_EQ(countOf("$5 or a|b $5", "$5"), 2);
    EXPECT_EQ(countOf("a b", "a|b"), 0);
    // An apostrophe parts words: it, s, 9, o, clock.
    EXPECT_EQ(wordCount(" it's 9 o'clock"), 5);
    EXPECT_EQ(editDistance("kitten", "sitting"), 3);
    EXPECT_EQ(editDistance("", "abc"), 3);
    // One edit in four characters leaves 75 per cent.
    EXPECT_EQ(similarity("abcd", "abce"), 75);
    EXPECT_EQ(similarity("", ""), 100);
}

TEST(StringUtils, BlocksEndAtTheirDelimiter)
{
    // A block ends at the last delimiter within the limit: of "ab.c" only "ab." is taken, and "c"
    // opens the next.
    EXPECT_THAT(block("ab.cd.ef", 4), ElementsAre("ab.", "cd.", "ef", ""));
    EXPECT_THAT(block("ab.cd.ef", 0), IsEmpty());
    EXPECT_THAT(block("abcdef", 4), IsEmpty());
}

} // namespace vindemar::test
