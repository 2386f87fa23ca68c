#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vindemar {

/// A mark to show on a day of the calendar.
struct CalendarItem {
    QDateTime date;
    QString label;
};

/// One day of the six weeks that the calendar shows, at local midnight, with the labels of its items.
struct CalendarCell {
    QDateTime date;
    QStringList labels;
};

/// A month as six weeks of seven days, Sunday first, under the weekday names and a title with buttons
/// to the months before and after. Each day shows the labels of the items that fall on it.
class Calendar : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int CellCount = 42;
    static const QStringList& weekdayNames();

    Part<Label> monthLabel{this, "monthLabel", Required};
    Part<Button> prevMonthButton{this, "prevMonthButton", Required};
    Part<Button> nextMonthButton{this, "nextMonthButton", Required};
    Part<DataGroup> daysDataGroup{this, "daysDataGroup", Required};
    Part<DataGroup> dataGroup{this, "dataGroup", Required};

    explicit Calendar(QQuickItem* parent = nullptr);

    /// Invalid until a month is given.
    const QDateTime& firstOfMonth() const { return m_firstOfMonth; }
    /// Any day of the month will do: the time and the day are dropped.
    void setFirstOfMonth(const QDateTime& date);
    /// The last second of the month.
    const QDateTime& endOfMonth() const { return m_endOfMonth; }

    const std::vector<CalendarItem>& dataProvider() const { return m_items; }
    void setDataProvider(std::vector<CalendarItem> items);

    /// Empty until the first commit with a month.
    const std::vector<CalendarCell>& cells() const { return m_cells; }

signals:
    void cellsChanged();

protected:
    void commitProperties() override;

private:
    void moveMonths(int count);
    void rebuildCells();

    QDateTime m_firstOfMonth;
    QDateTime m_endOfMonth;
    std::vector<CalendarItem> m_items;
    std::vector<CalendarCell> m_cells;
    bool m_isMonthChanged = false;
    bool m_isDataChanged = false;
};

/// Draws one day of a calendar: its number, its labels, and whether it lies in the month shown.
///
/// It finds its calendar through the skin: the data group that holds it, that group's parent (the skin)
/// and the skin's parent.
class DayRenderer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant cell READ cell WRITE setCell NOTIFY cellChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY cellChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY cellChanged)

public:
    explicit DayRenderer(QQuickItem* parent = nullptr);

    const QVariant& cell() const { return m_cell; }
    void setCell(const QVariant& cell);
    /// The day of the month, without a leading zero.
    QString dayText() const;
    QStringList labels() const;

signals:
    void cellChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    Calendar* calendar() const;
    void updateState();

    QVariant m_cell;
};

} // namespace vindemar
