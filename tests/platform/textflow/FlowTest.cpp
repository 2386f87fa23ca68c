/*
 * Reads markup into a Flow, edits it by position, and compares the markup or the text that comes
 * out. A position counts through the text as text() shows it, with one for each break between
 * paragraphs, and a range stops before its end. Most tests are tables, where a new case is one
 * more entry. The last one makes random edits instead and checks that each changes the length by
 * the right amount.
 */
#include "platform/textflow/Flow.h"

#include "platform/core/Logger.h"
#include "tests/support/Expectations.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace vindemar::textflow {
namespace {

TEST(FlowTest, WritesOutExactlyWhatItRead)
{
    // The strings are compared whole, so the order of attributes, prefixes, unknown names and even
    // the line breaks between blocks have to survive, though text() doesn't show such breaks.
    const char* const markups[] = {
        // A namespaced root, formats on every level, and the space between two spans.
        R"(<TextFlow xmlns="http://example.org/flow" fontFamily="Inter" columnCount="1"><p textAlign="center">)"
        R"(<span fontWeight="bold">Hello</span> <span color="#cc3300">world</span></p></TextFlow>)",
        // Every element, and attributes that nothing here knows.
        R"(<root><div paragraphSpaceAfter="12"><p>one<br/>two<tab/>three</p></div>)"
        R"(<list listStyleType="decimal" data-id="7"><li>first</li><li><p>second</p></li></list></root>)",
        R"(<r><p><a href="http://example.org" target="_blank" rel="x"><span>link</span></a>)"
        R"(<img src="a.png" width="20" height="10" float="left"/></p></r>)",
        // Elements of other names, empty ones, and blank text that only lays the markup out.
        "<r>\n  <p><em lang=\"fr\">mot</em></p>\n  <figure caption=\"c\"/>\n  <p/>\n</r>",
        R"(<x:flow xmlns:x="urn:x"><x:p>spaced   out  </x:p></x:flow>)",
    };
    for (const QString markup : markups)
        EXPECT_EQ(Flow::fromMarkup(markup).toMarkup(), markup);
}

TEST(FlowTest, ShowsBlocksAndKeepsSpacesInsideParagraphs)
{
    struct Case {
        QString markup;
        QString text;
    };
    // Space between spans is text, while blank text between blocks is not. Loose text beside a
    // paragraph forms a paragraph of its own. An empty paragraph still takes a line, so `<p/>`
    // before "x" gives a line break first, whereas a root without content gives nothing.
    const QList<Case> cases{
        {"<r><p><span>Hello</span> <span>world</span></p></r>", "Hello world"},
        {"<r>\n  <p>a</p>\n  <p>b</p>\n</r>", "a\nb"},
        {"<r><div>loose <span>text</span><p>then a paragraph</p>and more</div></r>",
         "loose text\nthen a paragraph\nand more"},
        {"<r><p>one<br/>two<tab/>three</p></r>", u"one\u2028two\tthree"_qs},
        {"<r><list><li>first</li><li><p>second</p></li></list></r>", "first\nsecond"},
        {"<r><p/><p>x</p></r>", "\nx"},
        {"<r/>", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Flow::fromMarkup(each.markup).text(), each.text) << each.markup.toStdString();
}

TEST(FlowTest, ShowsMarkupThatIsNotWellFormedAsPlainText)
{
    // Has to exist before the reading, or the message would be missed.
    test::LogCapture log;
    // The b element is never closed. The whole input, tags included, becomes the text, so that
    // nothing the user wrote is lost.
    const Flow flow = Flow::read("<p>an <b>open</p>", Logger("test"));
    EXPECT_EQ(flow.text(), "<p>an <b>open</p>");
    EXPECT_EQ(log.count("not well-formed"), 1);
    EXPECT_EQ(Flow::read("", Logger("test")).text(), "");
}

TEST(FlowTest, EditsText)
{
    struct Case {
        const char* what;
        QString markup;
        std::function<void(Flow&)> edit;
        QString expected;
    };
    // Ranges traced through two cases: remove(1, 4) on "hello" takes out the characters at 1, 2
    // and 3 and leaves "ho". In "one", "x", "two" the breaks are at 3 and 5, so remove(2, 7) takes
    // the e, both breaks, the x and the t; what is left shares the first paragraph, but in two
    // spans.
    const QList<Case> cases{
        {"typing into a span", "<r><p><span fontSize=\"20\">helo</span></p></r>",
         [](Flow& flow) { flow.insertText(3, "l"); }, "<r><p><span fontSize=\"20\">hello</span></p></r>"},
        {"typing into an empty flow", "<r/>", [](Flow& flow) { flow.insertText(0, "hi"); },
         "<r><p><span>hi</span></p></r>"},
        {"a new paragraph keeps both halves' formats",
         R"(<r><p textAlign="right"><span color="#111111">onetwo</span></p></r>)",
         [](Flow& flow) { flow.insertText(3, "\n"); },
         R"(<r><p textAlign="right"><span color="#111111">one</span></p><p textAlign="right"><span color="#111111">two</span></p></r>)"},
        {"a new list item", "<r><list><li>ab</li></list></r>", [](Flow& flow) { flow.insertText(1, "\n"); },
         "<r><list><li>a</li><li>b</li></list></r>"},
        {"removing inside a span", "<r><p><span>hello</span> <span>world</span></p></r>",
         [](Flow& flow) { flow.remove(1, 4); }, "<r><p><span>ho</span> <span>world</span></p></r>"},
        {"removing across paragraphs joins them",
         "<r><p><span>one</span></p><p>x</p><p><span>two</span></p></r>",
         [](Flow& flow) { flow.remove(2, 7); }, "<r><p><span>on</span><span>wo</span></p></r>"},
        {"removing a whole span drops it", "<r><p><span>a</span><span>b</span></p></r>",
         [](Flow& flow) { flow.remove(0, 1); }, "<r><p><span>b</span></p></r>"},
        {"bold inside a word", "<r><p><span>hello</span></p></r>",
         [](Flow& flow) {
             // Covers the two l's. The span is split in three, and its outer parts stay as they
             // were.
             flow.applyFormat(2, 4, {{"fontWeight", "bold"}});
         },
         R"(<r><p><span>he</span><span fontWeight="bold">ll</span><span>o</span></p></r>)"},
        {"a colour over bare text and a link",
         R"(<r><p>ab<a href="http://x.org"><span>cd</span></a></p></r>)",
         [](Flow& flow) {
             // Covers b and c. The bare b needs a new span to carry the colour, while the span
             // inside the link is split and the link itself stays in one piece.
             flow.applyFormat(1, 3, {{"color", "#ff0000"}});
         },
         R"(<r><p>a<span color="#ff0000">b</span><a href="http://x.org"><span color="#ff0000">c</span><span>d</span></a></p></r>)"},
        {"removing a format", R"(<r><p><span fontStyle="italic">it</span></p></r>)",
         [](Flow& flow) {
             // An empty value takes the attribute away; the span stays even with no format left.
             flow.applyFormat(0, 2, {{"fontStyle", ""}});
         },
         "<r><p><span>it</span></p></r>"},
        {"alignment of the paragraphs touched", "<r><p>a</p><p>b</p><p>c</p></r>",
         [](Flow& flow) {
             // The text is "a", "b", "c" with breaks at 1 and 3. The range ends at 2, right before
             // the b, and that is enough for the second paragraph to count as touched.
             flow.applyFormat(0, 2, {{"textAlign", "center"}});
         },
         R"(<r><p textAlign="center">a</p><p textAlign="center">b</p><p>c</p></r>)"},
        {"alignment of loose text puts it into a paragraph", "<r>loose</r>",
         [](Flow& flow) {
             // An empty range still reaches the paragraph around it. Loose text has none, so one
             // is made to carry the alignment.
             flow.applyFormat(0, 0, {{"textAlign", "right"}});
         },
         R"(<r><p textAlign="right">loose</p></r>)"},
        {"a link over a word", "<r><p><span>see this page</span></p></r>",
         [](Flow& flow) { flow.setLink(4, 8, "http://example.org"); },
         R"(<r><p><span>see </span><a href="http://example.org" target="_blank"><span>this</span></a><span> page</span></p></r>)"},
        {"an empty address removes the link", R"(<r><p>a<a href="http://x.org"><span>bc</span></a></p></r>)",
         [](Flow& flow) { flow.setLink(0, 3, ""); }, "<r><p>a<span>bc</span></p></r>"},
        {"a link at a caret in a word", "<r><p><span>abcd</span></p></r>",
         [](Flow& flow) { flow.insertLink(2, "http://x.org", "L"); },
         R"(<r><p><span>ab</span><a href="http://x.org" target="_blank"><span>L</span></a><span>cd</span></p></r>)"},
    };
    for (const Case& each : cases) {
        // Each case edits a flow of its own, so their order doesn't matter. The whole markup is
        // compared, which also shows changes outside the range.
        Flow flow = Flow::fromMarkup(each.markup);
        each.edit(flow);
        EXPECT_EQ(flow.toMarkup(), each.expected) << each.what;
    }
}

TEST(FlowTest, TellsTheFormatsThatARangeShares)
{
    const Flow flow =
        Flow::fromMarkup(R"(<r fontSize="14"><p textAlign="center"><span fontWeight="bold">ab</span>)"
                         R"(<span fontWeight="bold" color="#00ff00">cd</span></p></r>)");
    // The range holds b and c. Both are bold, and both inherit the size from the root and the
    // alignment from the paragraph; the colour is left out because b lacks it.
    const Format format = flow.commonFormat(1, 3);
    EXPECT_EQ(format.value("fontWeight"), "bold");
    EXPECT_EQ(format.value("fontSize"), "14");
    EXPECT_EQ(format.value("textAlign"), "center");
    EXPECT_FALSE(format.contains("color"));
    // An empty range at the end takes the formats of the character before it, here the d.
    EXPECT_EQ(flow.commonFormat(4, 4).value("color"), "#00ff00");
}

} // namespace
} // namespace vindemar::textflow

namespace vindemar::textflow {
namespace {

// Random edits over every kind of element: each changes the length by exactly its own amount, and the
// result writes out as markup that reads back as the same flow.
TEST(FlowTest, KeepsPositionsWholeThroughRandomEdits)
{
    // Has the awkward places too: loose text beside a paragraph, an empty list item, an empty
    // paragraph, an unknown element and blank text between blocks.
    const QString start =
        "<r>\n <div>loose <span>a</span><p textAlign=\"center\"><span>bold</span> "
        "<a href=\"http://x.org\"><span>link</span></a><br/>x<tab/><img width=\"5\" height=\"5\"/></p></div>"
        "<list><li>one</li><li><p>two</p></li><li/></list><p/><other>odd</other>\n</r>";
    // A fixed seed repeats the same edits on each run, so a failure can be reproduced. It lives
    // outside the rounds, which therefore differ from each other. Another call of next() anywhere
    // changes the edits that follow.
    quint32 seed = 7;
    auto next = [&seed](int bound) {
        // Unsigned arithmetic wraps around at 32 bits, which this generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after a few steps, so they are dropped. The
        // result lies between 0 and bound - 1; a bound of 0 gives 0 instead of a division by zero.
        return bound <= 0 ? 0 : int((seed >> 8) % quint32(bound));
    };
    for (int round = 0; round < 200; ++round) {
        Flow flow = Flow::fromMarkup(start);
        for (int step = 0; step < 12; ++step) {
            const int length = flow.length();
            const QString before = flow.toMarkup();
            const int a = next(length + 1);
            // At most 7 positions after `a` and never past the end. Both can be equal, so empty
            // ranges are tried as well.
            const int b = std::min(length, a + next(8));
            switch (next(4)) {
            case 0:
                flow.insertText(a, step % 3 == 0 ? "p\nq" : "xy");
                // The line break counts as one position like a letter, so "p\nq" adds 3.
                EXPECT_EQ(flow.length(), length + (step % 3 == 0 ? 3 : 2));
                break;
            case 1:
                flow.remove(a, b);
                EXPECT_EQ(flow.length(), length - (b - a)) << flow.toMarkup();
                break;
            case 2:
                flow.applyFormat(a, b, {{"fontWeight", "bold"}, {"textAlign", "right"}});
                // Spans and paragraphs may be added around the text to carry the formats, but they
                // take up no positions.
                EXPECT_EQ(flow.length(), length);
                break;
            default:
                // Odd steps set a link and even ones remove it.
                flow.setLink(a, b, step % 2 ? "http://y.org" : "");
                EXPECT_EQ(flow.length(), length);
            }
            // Stops at the first edit that goes wrong and shows the markup before it, as later
            // edits would start from a flow that is already broken.
            ASSERT_FALSE(HasFailure()) << "at " << a << " to " << b << " in " << before;
        }
        EXPECT_EQ(Flow::fromMarkup(flow.toMarkup()).text(), flow.text());
    }
}

} // namespace
} // namespace vindemar::textflow
