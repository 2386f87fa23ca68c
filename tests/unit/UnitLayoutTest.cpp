/*
 * Checks where FreeUnitLayout puts widgets on its three-column grid, how high it reports the board
 * to be, and which column and index a dragged widget would take. The layout asks a Tile for its
 * column, span and top, gives it a width and a place, and reads back the height that results. The
 * tests then compare what the Tile recorded, or what the layout returned, with fixed numbers.
 */
#include "unit/UnitLayout.h"

#include "tests/support/Expectations.h"

#include <QRectF>

namespace vindemar::test {

namespace {

/// A widget of a fixed height that notes where it was put.
struct Tile : IUnitLayoutElement {
    quint32 m_column = 0, m_ypos = 0, m_span = 1;
    double contentHeight = 100;
    QRectF placed;
    quint32 written = 0;
    int writes = 0;

    quint32 column() const override { return m_column; }
    quint32 ypos() const override { return m_ypos; }
    quint32 span() const override { return m_span; }
    void setLayoutheight(quint32 height) override
    {
        written = height;
        ++writes;
    }
    // The height is filled in only here, so layoutBoundsHeight() answers 0 until the layout has
    // given a width.
    void setLayoutBoundsSize(double width) override { placed.setSize({width, contentHeight}); }
    void setLayoutBoundsPosition(double x, double y) override { placed.moveTo(x, y); }
    double layoutBoundsHeight() const override { return placed.height(); }
};

Tile tile(quint32 column, quint32 span, quint32 ypos = 0, double height = 100)
{
    Tile made;
    made.m_column = column;
    made.m_span = span;
    made.m_ypos = ypos;
    made.contentHeight = height;
    return made;
}

} // namespace

TEST(FreeUnitLayout, PlacesEachWidgetOnItsColumnsAndKeepsRoomBelowItsTop)
{
    struct Case {
        double width;
        Tile tile;
        QRectF expected;
    };
    // Two gaps of 2 lie between the three columns, so 1004 leaves (1004 - 4) / 3 = 333.33 for
    // each. Column 1 would start at 335.33 and is cut to 335, while the width keeps its fraction.
    const std::vector<Case> cases = {
        {1004, tile(0, 1), {0, 0, 1000.0 / 3, 100}},
        {1004, tile(1, 2), {335, 0, 2 * 1000.0 / 3 + 2, 100}},
        {1004, tile(2, 1), {670, 0, 1000.0 / 3, 100}},
        {1004, tile(0, 3, 40), {0, 40, 1004, 100}},
        {1000, tile(1, 1), {334, 0, 332, 100}},
        {1000, tile(2, 1, 120), {668, 120, 332, 100}},
        // Outside the grid: a span is kept to the columns, and a column to where the span fits.
        {1000, tile(2, 2), {334, 0, 666, 100}},
        {1000, tile(7, 1), {668, 0, 332, 100}},
        {1000, tile(0, 0), {0, 0, 332, 100}},
        {1000, tile(0, 9), {0, 0, 1000, 100}},
    };
    for (const Case& test : cases) {
        FreeUnitLayout layout;
        Tile shown = test.tile;
        layout.layout({&shown}, test.width);
        EXPECT_DOUBLE_EQ(shown.placed.x(), test.expected.x())
            << test.width << " column " << test.tile.m_column;
        EXPECT_DOUBLE_EQ(shown.placed.y(), test.expected.y());
        EXPECT_NEAR(shown.placed.width(), test.expected.width(), 1e-9)
            << test.width << " span " << test.tile.m_span;
    }
}

TEST(FreeUnitLayout, TheBoardIsAsHighAsItsLowestWidgetOrTheRoomKeptBelowATop)
{
    struct Case {
        std::vector<Tile> tiles;
        double height;
    };
    // A widget keeps 275 below its top unless it is taller: top 40 gives 315, but a height of 400
    // gives 400. The top 4294967256 is 40 short of the 32-bit range, where adding 275 would wrap
    // to 235, so it is held at MaximumTop.
    const std::vector<Case> cases = {
        {{}, 0},
        {{tile(0, 1, 0, 100)}, 275},
        {{tile(0, 1, 40, 120)}, 315},
        {{tile(0, 1, 0, 400)}, 400},
        {{tile(0, 1, 0, 100), tile(1, 2, 500, 300)}, 800},
        {{tile(0, 1, 4294967256u, 100)}, FreeUnitLayout::MaximumTop + 275},
    };
    // Copied, because the layout takes pointers to tiles it can change and the cases are const.
    for (Case test : cases) {
        FreeUnitLayout layout;
        std::vector<IUnitLayoutElement*> elements;
        for (Tile& shown : test.tiles)
            elements.push_back(&shown);
        EXPECT_DOUBLE_EQ(layout.layout(elements, 1000), test.height) << test.tiles.size() << " widgets";
    }
}

TEST(FreeUnitLayout, WritesEveryMeasuredHeightOnEveryPass)
{
    FreeUnitLayout layout;
    Tile first = tile(0, 1, 0, 120.6);
    Tile second = tile(1, 1, 0, 80);
    layout.layout({&first, &second}, 1000);
    layout.layout({&first, &second}, 1000);
    // The fraction of 120.6 is cut, not rounded.
    EXPECT_EQ(first.written, 120u);
    EXPECT_EQ(second.written, 80u);
    EXPECT_EQ(first.writes, 2);
    EXPECT_EQ(second.writes, 2);
}

TEST(FreeUnitLayout, ADraggedWidgetFindsTheColumnUnderThePointerWithinTheGridAndGoesLast)
{
    FreeUnitLayout layout;
    Tile a, b, c;
    layout.layout({&a, &b, &c}, 900);
    struct Case {
        double x;
        quint32 span;
        int column;
    };
    // The columns change at thirds of the width: with 900, 299 is still column 0 and 300 is column
    // 1. A span of 2 can start no further right than column 1, so 899 gives 1.
    for (const Case& test : std::vector<Case>{{0, 1, 0},
                                              {299, 1, 0},
                                              {300, 1, 1},
                                              {899, 1, 2},
                                              {899, 2, 1},
                                              {899, 3, 0},
                                              {-50, 1, 0},
                                              {2000, 1, 2}}) {
        EXPECT_EQ(layout.dropColumn(test.x, test.span), test.column) << test.x << " span " << test.span;
    }
    // With three widgets the last index is 2; an empty layout gives 0, not -1.
    EXPECT_EQ(layout.getDropIndex(10, 10), 2);
    layout.layout({}, 900);
    EXPECT_EQ(layout.getDropIndex(10, 10), 0);
}

} // namespace vindemar::test
