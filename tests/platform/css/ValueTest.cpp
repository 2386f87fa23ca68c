/*
 * Checks how value text is cut into tokens and how brackets become nested values. A helper writes
 * the resulting tree as one line, with each kind before its text and children between angle
 * brackets, so a table can hold the expected trees as strings. Problems go into a list supplied by
 * the caller, which gets a fresh one for each case.
 */
#include "platform/css/ValueParser.h"
#include "tests/support/Expectations.h"

namespace vindemar::test {

namespace {

QString dump(const css::ValueList& values)
{
    // Indexed by the number of the kind, so the names must follow the order of the enumeration,
    // and a kind added there needs a name here.
    const QStringList kinds{"id",      "at",  "hash",  "str", "url",   "num",
                            "percent", "dim", "delim", "fn",  "block", "invalid"};
    QStringList parts;
    for (const css::Value& value : values) {
        parts += kinds[static_cast<int>(value.kind)] + ':' + value.text
                 + (value.children.isEmpty() ? QString() : '<' + dump(value.children) + '>');
    }
    return parts.join(' ');
}

} // namespace

TEST(CssValues, TextIsCutIntoTokensAndBracketsArePaired)
{
    // A token takes the longest text that is valid: "1e+" has no digit after the sign, so it
    // becomes the dimension 1e and a "+". In "\31 23" the blank ends the escape and vanishes,
    // giving 123. Input that stops inside a string, comment or bracket keeps what was read and
    // adds one error.
    const struct {
        QString text;
        QString expected;
        int errors = 0;
    } cases[] = {
        {"\uFEFFBold -x --y - é_1 @Media @ #0aF #",
         "id:Bold id:-x id:--y delim:- id:é_1 at:media delim:@ hash:0aF delim:#"},
        {"1. +.5 1e3 1em 1e+ 5% 2-3",
         "num:1 delim:. num:+.5 num:1e3 dim:1em dim:1e delim:+ percent:5% num:2 num:-3"},
        {"a/* } ' */b/**//***/'/* c */'", "id:a id:b str:/* c */"},
        {R"(\31 23 a\:b \0000410 \1F600 x \😀)", "id:123 id:a:b id:A0 id:😀x id:😀"},
        {QString(R"(\0 \d800 \110000 )") + QChar(0) + '\\', "id:\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"'a\\'\"' \"b\\\r\nc\" 'broken\nd", "str:a'\" str:bc invalid:'broken id:d"},
        {R"(URL( a/*;\).png ) url( "b c" ) url(a b) url(a'\)) x)",
         "url:a/*;).png url:b c invalid:url(ab) invalid:url(a')) id:x"},
        {"RGB(1,f(2)) a ([}]) )",
         "fn:rgb<num:1 delim:, fn:f<num:2>> id:a block:(<block:[<invalid:}>> invalid:)"},
        {"a /* b", "id:a", 1},
        {"'a\\", "str:a", 1},
        {"url(a", "url:a", 1},
        {"{f(a", "block:{<fn:f<id:a>>", 1},
    };
    for (const auto& each : cases) {
        QList<css::Problem> errors;
        EXPECT_EQ(dump(css::parseValues(each.text, errors)), each.expected);
        EXPECT_EQ(errors.size(), each.errors) << each.text;
    }
}

TEST(CssValues, NumbersCarryTheirValueAndUnit)
{
    QList<css::Problem> errors;
    const css::ValueList values = css::parseValues("-1.5E+2PX +.5%", errors);

    // Stops the test before the indexing below could run past the list.
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].number, -150);
    EXPECT_EQ(values[0].unit, "px");
    // A percentage keeps its written number; it is not divided by 100.
    EXPECT_EQ(values[1].number, 0.5);
}

} // namespace vindemar::test
