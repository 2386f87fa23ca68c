/*
 * Parses small style sheets and checks the style computed for elements of a document. Most tests
 * go through one helper that builds a cascade for a medium, parses the sheet into it and asks for
 * the style of the first element matching a selector. Tests that need the errors or a different
 * document use a cascade directly. Values are compared after computation, so colours appear as
 * lower-case hex and lengths as plain numbers.
 */
#include "platform/css/Cascade.h"

#include "platform/xml/Parser.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace vindemar;
using namespace vindemar::css;

namespace {

const xml::Node tree =
    xml::parse("<body><div id='main' class='box wide'><p class='note'>text</p></div></body>");

xml::Node find(const QString& selector)
{
    // With no match, value(0) returns a default-constructed node instead of reading past the end
    // of the list.
    return select(tree, selector).value(0);
}

// The medium must be given when the cascade is constructed, before the sheet is parsed. Left out,
// it is a null string.
ComputedStyle styleOf(const QString& sheet, const QString& selector, const QString& medium = {})
{
    Cascade cascade(medium);
    cascade.parse(sheet);
    return cascade.style(find(selector));
}

} // namespace

TEST(Cascade, PicksTheWinnerByImportanceThenSpecificityThenOrder)
{
    // Each property is decided by a different step. The class rule gives blue although "p { color:
    // green }" comes later; !important lets 2px beat the id rule's 3px; "body .note" has one type
    // more than ".note", so 4px beats the later 5px.
    const QString sheet = "p { color: red } .note { color: blue } p { color: green } div p { width: 1px }"
                          "p { width: 2px !important } #main p { width: 3px } body .note { height: 4px }"
                          ".note { height: 5px }";
    const ComputedStyle style = styleOf(sheet, "p");
    EXPECT_EQ(style.text("color"), "#0000ff");
    EXPECT_EQ(style.number("width"), 2);
    EXPECT_EQ(style.number("height"), 4);
}

TEST(Cascade, SpreadsShorthandsOverTheirSides)
{
    // Three margins mean top, both sides, bottom, so left repeats the 2px of right. Two paddings
    // mean vertical, then horizontal. The later border-left replaces only its own side of border.
    const ComputedStyle style = styleOf(
        "div { margin: 1px 2px 3px; padding: 4px 5px; border: 2px solid #ff0000; border-left: thick dashed }",
        "div");
    EXPECT_EQ(style.number("margin-top"), 1);
    EXPECT_EQ(style.number("margin-right"), 2);
    EXPECT_EQ(style.number("margin-bottom"), 3);
    EXPECT_EQ(style.number("margin-left"), 2);
    EXPECT_EQ(style.number("padding-bottom"), 4);
    EXPECT_EQ(style.number("padding-left"), 5);
    EXPECT_EQ(style.number("border-top-width"), 2);
    EXPECT_EQ(style.text("border-bottom-style"), "solid");
    EXPECT_EQ(style.text("border-right-color"), "#ff0000");
    EXPECT_EQ(style.text("border-left-width"), "thick");
    EXPECT_EQ(style.text("border-left-style"), "dashed");
}

TEST(Cascade, DropsWhatAPropertyDoesNotTakeAndReportsBrokenShorthands)
{
    Cascade cascade;
    // Two colours, five margins and tab stops without a comma are all refused, as is the display
    // value; a broken shorthand sets none of its sides. Three errors for four dropped declarations
    // mean that at least one goes without a report.
    cascade.parse("div { display: none; border: 1px solid red blue; margin: 1px 2px 3px 4px 5px;"
                  " tab-stops: s100 s200; float: left }");
    const ComputedStyle style = cascade.style(find("div"));
    EXPECT_FALSE(style.has("display"));
    EXPECT_FALSE(style.has("border-top-width"));
    EXPECT_FALSE(style.has("margin-top"));
    EXPECT_FALSE(style.has("tab-stops"));
    EXPECT_EQ(style.text("float"), "left");
    EXPECT_EQ(cascade.errors().size(), 3);
}

TEST(Cascade, ComputesLengthsColoursListsAndText)
{
    struct Case {
        const char* declared;
        ComputedValue::Kind kind;
        const char* text;
    };
    // Colour channels are clamped to 0 to 255, so rgb(3e105, -5, 20) gives ff, 00 and 14. For
    // hsl(120, 100%, 25%) green is 0.5 * 255 = 127.5, which rounds to 128, or 80 in hex.
    const Case cases[] = {
        {"12px", ComputedValue::Kind::Number, "12"},
        {"1in", ComputedValue::Kind::Number, "90.7142857"},
        {"2em", ComputedValue::Kind::Number, "2"},
        {"50%", ComputedValue::Kind::Text, "50%"},
        {"rgb(38, 86, 145)", ComputedValue::Kind::Colour, "#265691"},
        {"rgb(3e105, -5, 20)", ComputedValue::Kind::Colour, "#ff0014"},
        {"#4444CC", ComputedValue::Kind::Colour, "#4444cc"},
        {"hsl(120, 100%, 25%)", ComputedValue::Kind::Colour, "#008000"},
        {"s100, c200", ComputedValue::Kind::List, "s100 c200"},
        {"left", ComputedValue::Kind::Text, "left"},
    };
    for (const Case& each : cases) {
        const ComputedStyle style = styleOf(QString("p { x-value: %1 }").arg(each.declared), "p");
        const ComputedValue* value = style.value("x-value");
        // Must be an ASSERT, since the next lines dereference the pointer.
        ASSERT_NE(value, nullptr) << each.declared;
        EXPECT_EQ(value->kind, each.kind) << each.declared;
        EXPECT_EQ(value->toString(), each.text) << each.declared;
    }
    // Copies the value while the temporary style still lives; the bare pointer could outlast what
    // it points to.
    const ComputedValue half = *styleOf("p { color: rgba(255, 0, 0, 0.5) }", "p").value("color");
    EXPECT_TRUE(half.hasAlpha);
    // The top byte holds the alpha: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(half.colourNumber() >> 24, 128u);
}

TEST(Cascade, AppliesMediaRulesOfItsMediumAndAll)
{
    const QString sheet = "@media ios { p { color: red } } @media all { p { width: 1px } }";
    EXPECT_TRUE(styleOf(sheet, "p", "ios").has("color"));
    EXPECT_FALSE(styleOf(sheet, "p", "android").has("color"));
    EXPECT_TRUE(styleOf(sheet, "p", "android").has("width"));
}

TEST(Cascade, InheritsOnlyWhenAskedAndFromTheNearestAncestorThatHasIt)
{
    const QString sheet = "body { position: relative } p { position: inherit } p { font-size: 9px }";
    const ComputedStyle style = styleOf(sheet, "p");
    // The div between p and body declares no position, so the search passes over it to body. The
    // div itself gets none, as it never asks to inherit.
    EXPECT_EQ(style.text("position"), "relative");
    EXPECT_FALSE(styleOf(sheet, "div").has("position"));
}

TEST(Cascade, SettlesInheritOverDeepNestingInLinearTime)
{
    QString document = "<body>";
    for (int i = 0; i < 200; ++i)
        document += "<span>";
    document += "deep";
    for (int i = 0; i < 200; ++i)
        document += "</span>";
    document += "</body>";
    const xml::Node deep = xml::parse(document);
    Cascade cascade;
    // Every span asks its parent for two properties. If each request computed the parent's whole
    // style afresh, the work would double per level, up to 2^200 for this document.
    cascade.parse("body { color: red; font-size: 12px } span { color: inherit; font-size: inherit }"
                  " span span { position: inherit }");
    QElapsedTimer timer;
    timer.start();
    const QList<xml::Node> spans = select(deep, "span");
    ASSERT_EQ(spans.size(), 200);
    const ComputedStyle style = cascade.style(spans.last());
    // The time includes selecting the spans, and the limit is wide enough to tell linear from
    // exponential work without depending on the machine's exact speed.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(style.text("color"), "#ff0000");
    EXPECT_EQ(style.number("font-size"), 12);
    // Inheriting a property that no ancestor has leaves it unset.
    EXPECT_FALSE(style.has("position"));
}
