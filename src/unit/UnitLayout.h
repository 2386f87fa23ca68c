#pragma once

#include <QSizeF>

#include <algorithm>
#include <vector>

namespace vindemar {

/// What the board's layout asks of each widget: its place on the grid, read from its element, and its
/// measured height, written back into the element.
class IUnitLayoutElement {
public:
    virtual ~IUnitLayoutElement() = default;

    virtual quint32 column() const = 0;
    virtual quint32 ypos() const = 0;
    virtual quint32 span() const = 0;
    virtual void setLayoutheight(quint32 height) = 0;

    /// Sizes the element to a width and its own preferred height.
    virtual void setLayoutBoundsSize(double width) = 0;
    virtual void setLayoutBoundsPosition(double x, double y) = 0;
    virtual double layoutBoundsHeight() const = 0;
};

/// What the board asks of its layout while a widget is dragged.
class IUnitLayout {
public:
    virtual ~IUnitLayout() = default;

    virtual int getColumnFromX(double x) const = 0;
    virtual int getDropIndex(double x, double y) const = 0;
    virtual int columns() const = 0;
    virtual void setColumns(int columns) = 0;
};

/// Places widgets on a grid of columns: each one's column, span and top come from its element, its height
/// from its content. Every element is laid out on every pass.
class FreeUnitLayout : public IUnitLayout {
public:
    /// Below each widget's top at least this much of the board is kept, so that a short widget near the
    /// bottom can still be reached and dropped on.
    static constexpr double MinimumReservedHeight = 275;
    /// The lowest top a widget may have: some hundred screens down, far below any that a course places, and
    /// still a height that the window can draw.
    static constexpr quint32 MaximumTop = 100000;

    /// Lays the elements out in a width and returns the height of the board. A null stands for an item of
    /// the list that has no element to lay out; it counts for the indices only.
    double layout(const std::vector<IUnitLayoutElement*>& elements, double width);

    /// A span, a column and a top that fit the board.
    quint32 clampedSpan(quint32 span) const;
    quint32 clampedColumn(quint32 column, quint32 span) const;
    static quint32 clampedTop(quint32 top) { return std::min(top, MaximumTop); }

    int getColumnFromX(double x) const override;
    int getDropIndex(double x, double y) const override;
    int columns() const override { return m_columns; }
    void setColumns(int columns) override { m_columns = columns < 1 ? 1 : columns; }
    quint32 horizontalGap() const { return m_horizontalGap; }
    void setHorizontalGap(quint32 gap) { m_horizontalGap = gap; }

    /// The column under a pointer at `x`, kept inside the grid for a widget of `span` columns.
    int dropColumn(double x, quint32 span) const;

    /// Set by each pass.
    double width() const { return m_width; }
    /// The number of items in the list laid out; set by each pass, and by the list when it changes.
    int count() const { return m_count; }
    void setItemCount(int count) { m_count = count; }

private:
    int m_columns = 3;
    quint32 m_horizontalGap = 2;
    double m_width = 0;
    int m_count = 0;
};

} // namespace vindemar
