/*
 * Turns a month and a list of dated labels into forty-two day cells, and lets a drawn day work out
 * whether it lies in that month. The setters store their input, raise a flag and ask for a commit,
 * which then rebuilds the cells as a whole. Without a valid month nothing is built and the flags
 * wait. The cells reach the day items as maps with the keys "date" and "labels", which the reading
 * side must spell alike.
 */
#include "publication/Calendar.h"

#include <QLocale>

namespace vindemar {

namespace {

/// The day's first moment: midnight, or the first hour that exists where the clocks skip midnight.
QDateTime localMidnight(const QDate& day)
{
    return day.startOfDay();
}

// A cell that is no map, or that has no date, gives an invalid day, which dayText turns into empty
// text.
QDate cellDay(const QVariant& cell)
{
    return cell.toMap().value("date").toDateTime().date();
}

} // namespace

const QStringList& Calendar::weekdayNames()
{
    static const QStringList names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return names;
}

Calendar::Calendar(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    daysDataGroup.whenAdded([](DataGroup& group) { group.setModel(weekdayNames()); });
    nextMonthButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { moveMonths(1); }); });
    prevMonthButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { moveMonths(-1); }); });
    // A group that arrives after the cells were built has no model yet, so the flag makes the next
    // commit fill it.
    dataGroup.whenAdded([this](DataGroup&) {
        m_isDataChanged = true;
        invalidateProperties();
    });
}

void Calendar::setFirstOfMonth(const QDateTime& date)
{
    if (!date.isValid())
        return;
    // Local time comes before the month is taken: a UTC moment late on the 31st may already lie in
    // the next month here.
    const QDate local = date.toLocalTime().date();
    const QDate first(local.year(), local.month(), 1);
    m_firstOfMonth = localMidnight(first);
    // Counted back from the next month's midnight, so a clock change inside the month cannot move it.
    m_endOfMonth = localMidnight(first.addMonths(1)).addSecs(-1);
    m_isMonthChanged = true;
    invalidateProperties();
}

void Calendar::setDataProvider(std::vector<CalendarItem> items)
{
    m_items = std::move(items);
    m_isDataChanged = true;
    invalidateProperties();
}

void Calendar::moveMonths(int count)
{
    // Counted from the first of the month, so no day is ever clipped by a shorter month.
    if (m_firstOfMonth.isValid())
        setFirstOfMonth(localMidnight(m_firstOfMonth.date().addMonths(count)));
}

void Calendar::commitProperties()
{
    if ((m_isMonthChanged || m_isDataChanged) && m_firstOfMonth.isValid())
        rebuildCells();
}

void Calendar::rebuildCells()
{
    const QDate first = m_firstOfMonth.date();
    if (monthLabel)
        monthLabel->setText(QLocale(QLocale::English).toString(first, "MMMM yyyy"));
    // Qt counts Monday as 1 and Sunday as 7; the grid starts on the Sunday on or before the first.
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));
    m_cells.clear();
    m_cells.reserve(CellCount);
    QVariantList shown;
    // A month that begins on a Friday has five days before it in the grid. At most 6 such days and
    // 31 of the month make 37, so 42 cells suffice.
    for (int i = 0; i < CellCount; ++i) {
        const QDate day = start.addDays(i);
        CalendarCell cell{localMidnight(day), {}};
        for (const CalendarItem& item : m_items)
            if (item.date.isValid() && item.date.toLocalTime().date() == day)
                cell.labels << item.label;
        // The map copies the labels before the cell is moved away below.
        shown << QVariantMap{{"date", cell.date}, {"labels", cell.labels}};
        m_cells.push_back(std::move(cell));
    }
    if (dataGroup)
        dataGroup->setModel(shown);
    m_isMonthChanged = false;
    m_isDataChanged = false;
    emit cellsChanged();
}

DayRenderer::DayRenderer(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void DayRenderer::setCell(const QVariant& cell)
{
    m_cell = cell;
    emit cellChanged();
    updateState();
}

QString DayRenderer::dayText() const
{
    const QDate day = cellDay(m_cell);
    return day.isValid() ? QString::number(day.day()) : QString();
}

QStringList DayRenderer::labels() const
{
    return m_cell.toMap().value("labels").toStringList();
}

// A cell may be set before the item has a parent, when the calendar cannot be found; the state is
// worked out again here.
void DayRenderer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        updateState();
}

Calendar* DayRenderer::calendar() const
{
    QQuickItem* group = parentItem();
    QQuickItem* skin = group ? group->parentItem() : nullptr;
    return skin ? qobject_cast<Calendar*>(skin->parentItem()) : nullptr;
}

void DayRenderer::updateState()
{
    const Calendar* owner = calendar();
    const QDateTime date = m_cell.toMap().value("date").toDateTime();
    if (!owner || !owner->firstOfMonth().isValid() || !date.isValid())
        return;
    // The cells stand at midnight, so the first day equals the lower bound and the last day lies
    // before the upper one.
    const bool inMonth = date >= owner->firstOfMonth() && date <= owner->endOfMonth();
    setState(inMonth ? "inMonth" : "notInMonth");
}

} // namespace vindemar
