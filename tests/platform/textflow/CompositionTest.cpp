/*
 * Lays flows out at a given width and checks the geometry that results: lines, the rooms of
 * elements, and the way from a point to a position and back. A Composition is made from a Flow, a
 * Style and a width, and is then only queried. Positions count through the whole flow, one for
 * each UTF-16 unit, each object and each break between paragraphs. The pixel numbers expected here
 * hold for the font that the fixture sets.
 */
#include "platform/textflow/Composition.h"

#include "tests/support/Expectations.h"
#include "tests/support/Footprint.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vindemar::textflow {
namespace {

class CompositionTest : public testing::Test {
protected:
    CompositionTest()
    {
        style.font = QFont("Inter");
        // Pixels rather than points, so that the sizes don't depend on the screen's resolution.
        style.font.setPixelSize(16);
    }

    // One line a row: where it starts, how many positions it holds, its width rounded.
    static QString dump(const Composition& composition)
    {
        // A row gives top, height and width, each rounded by itself. Neighbouring rows can
        // therefore seem a pixel apart: y=19 with h=19 may be followed by y=39.
        QStringList lines;
        for (int i = 0; i < composition.lineCount(); ++i) {
            const QRectF line = composition.lineRect(i);
            lines << QString("y=%1 h=%2 w=%3")
                         .arg(qRound(line.y()))
                         .arg(qRound(line.height()))
                         .arg(qRound(line.width()));
        }
        return lines.join('\n');
    }

    Style style;
};

TEST_F(CompositionTest, BreaksLinesAtTheWidthGiven)
{
    const Flow flow =
        Flow::fromMarkup("<r><p><span>The quick brown fox jumps over the lazy dog</span></p>"
                         "<p paragraphSpaceBefore=\"10\"><span fontSize=\"32\">Big</span></p></r>");
    const Composition wide(flow, style, 1000);
    EXPECT_EQ(wide.lineCount(), 2);
    // The second paragraph starts at 29, which is the first line's 19 and the 10 of space before
    // it.
    EXPECT_EQ(dump(wide), "y=0 h=19 w=338\ny=29 h=39 w=48");

    const Composition narrow(flow, style, 120);
    // The first paragraph now takes four lines. The same space applies after its last one: 58 + 19
    // + 10 = 87.
    EXPECT_EQ(dump(narrow), "y=0 h=19 w=74\ny=19 h=19 w=75\ny=39 h=19 w=112\ny=58 h=19 w=64\ny=87 h=39 w=48");
    for (int i = 0; i < narrow.lineCount(); ++i)
        EXPECT_LE(narrow.lineRect(i).width(), 120);
    EXPECT_EQ(narrow.height(), narrow.lineRect(4).bottom());
}

TEST_F(CompositionTest, AlignsAndIndentsParagraphs)
{
    const Flow flow = Flow::fromMarkup(
        R"(<r><p textAlign="right"><span>right</span></p><p textAlign="center"><span>centre</span></p>)"
        R"(<p paragraphStartIndent="30" textIndent="10"><span>indented</span></p>)"
        R"(<list><li>item</li></list></r>)");
    const Composition composition(flow, style, 400);
    const QRectF right = composition.lineRect(0);
    EXPECT_NEAR(right.right(), 400, 1);
    const QRectF centre = composition.lineRect(1);
    EXPECT_NEAR(centre.center().x(), 200, 1);
    // The first line adds both indents: 30 for the paragraph and 10 for its text.
    EXPECT_NEAR(composition.lineRect(2).left(), 40, 1);
    EXPECT_NEAR(composition.lineRect(3).left(), 24, 1); // room for the marker
}

TEST_F(CompositionTest, GivesAnObjectItsRoomInTheLine)
{
    Flow flow = Flow::fromMarkup(
        R"(<r><p><span>ab</span><img src="x.png" width="50" height="40"/><span>cd</span></p></r>)");
    // "ab" takes positions 0 and 1, so the picture is at 2.
    const Element* picture = flow.leafAt(2);
    ASSERT_EQ(picture->kind(), Element::Kind::Image);
    const Composition composition(flow, style, 1000);
    const QRectF bounds = composition.boundsOf(picture);
    EXPECT_DOUBLE_EQ(bounds.width(), 50);
    EXPECT_DOUBLE_EQ(bounds.height(), 40);
    EXPECT_GE(composition.lineRect(0).height(), 40);
    EXPECT_GE(bounds.top(), 0);
    // Elements are compared by address: the composition hands back the flow's own element.
    EXPECT_EQ(composition.elementAt(bounds.center()), picture);
    // Too narrow for both: the object moves to a line of its own rather than overflowing.
    const Composition narrow(flow, style, 60);
    EXPECT_EQ(narrow.lineCount(), 3);
}

TEST_F(CompositionTest, FindsElementsWordsAndPositionsUnderAPoint)
{
    // Positions in this flow: "Read " from 0, "more here" from 5, the paragraph break at 14,
    // "second line" from 15, and the end at 26.
    const Flow flow = Flow::fromMarkup(
        R"(<r><p><span>Read </span><a href="http://example.org/more"><span>more here</span></a>)"
        R"(</p><p><span>second line</span></p></r>)");
    const Composition composition(flow, style, 1000);
    const QRectF more = composition.boundsOf(flow.leafAt(5));
    EXPECT_EQ(composition.linkAt(more.center())->attribute(u"href"), "http://example.org/more");
    EXPECT_EQ(composition.linkAt(composition.boundsOf(flow.leafAt(0)).center()), nullptr);
    // On the height of the line but to the right of its text, where no element is hit.
    EXPECT_EQ(composition.elementAt(QPointF(900, more.center().y())), nullptr);

    // The pair is the start of the word and the position just after it: "more" covers 5 to 8 and
    // gives 5 and 9. Between a word and a space, and at the very end, the word before counts.
    EXPECT_EQ(composition.wordAt(7), std::make_pair(5, 9));    // "more"
    EXPECT_EQ(composition.wordAt(16), std::make_pair(15, 21)); // "second"
    EXPECT_EQ(composition.wordAt(4), std::make_pair(0, 4));    // just after "Read"
    EXPECT_EQ(composition.wordAt(flow.length()), std::make_pair(22, 26));

    // Covers both sides of the paragraph break: 14 at the end of the first line and 15 at the
    // start of the second must not be mixed up.
    for (int position = 0; position <= flow.length(); ++position)
        EXPECT_EQ(composition.positionAt(composition.caretRect(position).center()), position) << position;
    // Points outside the text go to the nearest end instead of failing.
    EXPECT_EQ(composition.positionAt(QPointF(-10, -10)), 0);
    EXPECT_EQ(composition.positionAt(QPointF(2000, 2000)), flow.length());
}

TEST_F(CompositionTest, BreaksARunTooLongForALineAnywhereInTimeInProportionToIt)
{
    const Flow flow = Flow::fromMarkup("<r><p><span>ab cd </span><span fontSize=\"72\">"
                                       + QString(200'000, u'W') + "</span><span> ef gh</span></p></r>");
    // Made after the markup is read, so that the limit applies to the layout alone. A layout that
    // measured the rest of the run anew for each line would take time that grows with the square
    // of its length.
    const vindemar::test::Footprint footprint;
    const Composition composition(flow, style, 600);
    EXPECT_LT(footprint.milliseconds(), 3000 * vindemar::test::Footprint::slack());

    // Every line holds something and fits; the words beside the run keep to lines of their own.
    ASSERT_GT(composition.lineCount(), 2);
    for (int i = 0; i < composition.lineCount(); ++i) {
        EXPECT_LE(composition.lineRect(i).width(), 600) << i;
        EXPECT_GT(composition.lineRect(i).width(), 0) << i;
    }
    // lineBounds takes a position, not the number of a line. "ab cd " fills 0 to 5; its line ends
    // at 5, before the space, and the long run begins at 6.
    EXPECT_EQ(composition.lineBounds(0), std::make_pair(0, 5));
    EXPECT_EQ(composition.lineBounds(6).first, 6);
    EXPECT_EQ(composition.lineBounds(flow.length()).second, flow.length());

    // A shorter run that fits is left whole.
    const Flow fits = Flow::fromMarkup("<r><p><span>ab " + QString(20, u'W') + " cd</span></p></r>");
    EXPECT_EQ(Composition(fits, style, 600).lineCount(), 1);
}

TEST_F(CompositionTest, ShapesAnyScript)
{
    const Flow flow = Flow::fromMarkup(
        u"<r><p><span>\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645</span></p>"
        u"<p><span>cafe\u0301 \u05e9\u05dc\u05d5\u05dd</span></p></r>"_qs);
    const Composition composition(flow, style, 1000);
    // Stops here if a line is missing, as the second one is asked for by number below.
    ASSERT_EQ(composition.lineCount(), 2);
    // Right to left: the first character stands at the right end.
    EXPECT_GT(composition.caretRect(0).x(), composition.caretRect(5).x());
    EXPECT_GT(composition.lineRect(1).width(), 0);
    // A letter and its combining mark are one caret stop.
    EXPECT_EQ(composition.nextPosition(17), 19);
    EXPECT_EQ(composition.previousPosition(19), 17);
}

} // namespace
} // namespace vindemar::textflow
