/*
 * Places each widget of the unit's board on a grid of equal columns and answers the board's
 * questions during a drag. A pass reads each element's span, column and top, brings them into
 * range, sizes the element, then writes its position and measured height back. The width and item
 * count that a pass records feed the later pointer queries, so those answers rest on the last
 * pass.
 */
#include "unit/UnitLayout.h"

#include <algorithm>
#include <cmath>

namespace vindemar {

double FreeUnitLayout::layout(const std::vector<IUnitLayoutElement*>& elements, double width)
{
    m_width = width;
    m_count = int(elements.size());
    const double gaps = double(m_horizontalGap) * (m_columns - 1);
    // The gaps are taken off before the width is shared: 604 wide with three columns and gaps of 2
    // gives columns of 200. A span of 2 at column 1 is then 402 wide and starts at 202.
    const double columnWidth = (width - gaps) / m_columns;
    double contentHeight = 0;
    for (IUnitLayoutElement* element : elements) {
        if (!element)
            continue;
        const quint32 span = clampedSpan(element->span());
        const quint32 column = clampedColumn(element->column(), span);
        const double elementWidth = span * columnWidth + double(m_horizontalGap * (span - 1));
        // The width has to be set before the height is read below, because the element takes its
        // preferred height for that width.
        element->setLayoutBoundsSize(elementWidth);
        const double x = std::floor(column * columnWidth + double(m_horizontalGap * column));
        const double y = clampedTop(element->ypos());
        const double height = element->layoutBoundsHeight();
        // A widget at top 100 with a height of 80 reserves the board down to 375, not 180.
        contentHeight = std::max({contentHeight, y + height, y + MinimumReservedHeight});
        element->setLayoutBoundsPosition(x, y);
        element->setLayoutheight(height > 0 ? quint32(height) : 0);
    }
    return contentHeight;
}

quint32 FreeUnitLayout::clampedSpan(quint32 span) const
{
    return std::clamp<quint32>(span, 1, quint32(m_columns));
}

quint32 FreeUnitLayout::clampedColumn(quint32 column, quint32 span) const
{
    // The last column that still leaves room for the span: with three columns, a span of 2 asked
    // for at column 5 goes to column 1.
    return std::min<quint32>(column, quint32(m_columns) - clampedSpan(span));
}

int FreeUnitLayout::getColumnFromX(double x) const
{
    if (m_width <= 0)
        return 0;
    // The result is not clamped: a pointer left of the board gives a negative column, one at or
    // past its right edge gives the column count or more.
    return int(std::floor(x / m_width * m_columns));
}

int FreeUnitLayout::getDropIndex(double, double) const
{
    // The pointer plays no part, since widgets are placed freely and not by their order; an empty
    // list gives 0.
    return std::max(0, m_count - 1);
}

int FreeUnitLayout::dropColumn(double x, quint32 span) const
{
    return std::clamp(getColumnFromX(x), 0, std::max(0, m_columns - int(clampedSpan(span))));
}

} // namespace vindemar
