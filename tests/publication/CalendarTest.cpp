/*
 * Tests the month calendar: the limits of a month, the 42 day cells, the labels set on dates, the
 * two month buttons and the drawn states. Some tests read the calendar's own cells, others walk
 * the items in the window. Dates are local times, so the tests that depend on clock changes run
 * inside inTimeZone() and repeat their checks in several zones. A month is given by any moment
 * within it, and the calendar works out the first day from that.
 */
#include "publication/Calendar.h"

#include "publication/SettingsMediator.h"
#include "tests/support/Screen.h"
#include "tests/support/TimeZone.h"

namespace vindemar::test {

namespace {

// Without a zone argument QDateTime means local time, so the moment described depends on the zone
// in force.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QStringList dayNumbers(const std::vector<CalendarCell>& cells)
{
    QStringList numbers;
    for (const CalendarCell& cell : cells)
        numbers << QString::number(cell.date.date().day());
    return numbers;
}

} // namespace

class MonthCalendar : public Screen {
protected:
    MonthCalendar()
    {
        registerPublicationSkins(engine);
        calendar.setSize({525, 440});
    }

    void showMonth(const QDateTime& date)
    {
        calendar.setFirstOfMonth(date);
        show(calendar);
    }

    /// The drawn day cells, in order.
    QList<QQuickItem*> drawnDays()
    {
        // Collects the cells level by level and then sorts them by row and column, because the
        // order of child items need not be the order on screen. Positions are relative to the
        // parent, so the comparison relies on the cells sharing one. In the result, index 7 is the
        // first cell of the second row.
        QList<QQuickItem*> days;
        QList<QQuickItem*> pending{&calendar};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (qobject_cast<DayRenderer*>(item))
                days << item;
            pending << item->childItems();
        }
        std::sort(days.begin(), days.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        return days;
    }

    Calendar calendar;
};

TEST_F(MonthCalendar, AMonthRunsFromItsFirstMidnightToItsLastSecondInEveryTimeZone)
{
    struct Case {
        QDateTime given;
        QDateTime first;
        QDateTime end;
    };
    // Besides the middle of a month, the cases take a leap and a common February, the last hour of
    // a year and the two clock changes. The end is the last full second of the month, 23:59:59,
    // and not the first midnight of the next.
    const std::vector<Case> cases = {
        {at(2026, 5, 17, 10, 30), at(2026, 5, 1), at(2026, 5, 31, 23, 59, 59)},
        {at(2024, 2, 29, 23, 59), at(2024, 2, 1), at(2024, 2, 29, 23, 59, 59)},
        {at(2023, 2, 10), at(2023, 2, 1), at(2023, 2, 28, 23, 59, 59)},
        {at(2026, 12, 31, 23, 0), at(2026, 12, 1), at(2026, 12, 31, 23, 59, 59)},
        // Both months in which the clocks change, on the days they do; the hour skipped in spring has no
        // time in it to give.
        {at(2026, 3, 29, 3, 30), at(2026, 3, 1), at(2026, 3, 31, 23, 59, 59)},
        {at(2026, 10, 25, 2, 30), at(2026, 10, 1), at(2026, 10, 31, 23, 59, 59)},
    };
    for (const char* zone : {"Europe/Berlin", "America/Santiago", "UTC"}) {
        inTimeZone(zone, [&] {
            for (const Case& test : cases) {
                // A fresh calendar for each case, so nothing is carried over from the month
                // before.
                Calendar month;
                month.setFirstOfMonth(test.given);
                EXPECT_EQ(month.firstOfMonth(), test.first)
                    << zone << " " << test.given.toString().toStdString();
                EXPECT_EQ(month.endOfMonth(), test.end) << zone << " " << test.given.toString().toStdString();
            }
        });
    }
}

TEST_F(MonthCalendar, SixWeeksStartOnTheSundayOnOrBeforeTheFirst)
{
    // February 2026 starts on a Sunday and fills four rows; August 2026 starts on a Saturday.
    showMonth(at(2026, 2, 10));
    // Six rows of seven days, whatever the month needs. February 2026 fills cells 0 to 27, so cell
    // 28 is 1 March and cell 41 is 14 March.
    ASSERT_EQ(calendar.cells().size(), 42u);
    EXPECT_EQ(calendar.cells().front().date, at(2026, 2, 1));
    EXPECT_EQ(calendar.cells()[28].date, at(2026, 3, 1));
    EXPECT_EQ(calendar.cells().back().date, at(2026, 3, 14));
    EXPECT_EQ(calendar.monthLabel->text(), "February 2026");

    calendar.setFirstOfMonth(at(2026, 8, 20));
    settle();
    // 1 August is a Saturday and so takes the last place of the first row, index 6, after six days
    // of July; the second row begins with the 2nd.
    EXPECT_EQ(dayNumbers(calendar.cells()).mid(0, 8),
              (QStringList{"26", "27", "28", "29", "30", "31", "1", "2"}));
    EXPECT_EQ(calendar.cells().size(), 42u);
    EXPECT_EQ(calendar.monthLabel->text(), "August 2026");
}

TEST_F(MonthCalendar, EveryCellStaysAtMidnightAcrossAClockChange)
{
    for (const auto& [zone, month] : {std::pair("Europe/Berlin", QDate(2026, 3, 1)),
                                      {"Europe/Berlin", QDate(2026, 10, 1)},
                                      {"America/Santiago", QDate(2026, 9, 1)},
                                      // The 1st of this month has no midnight.
                                      {"America/Asuncion", QDate(2023, 10, 1)}}) {
        inTimeZone(zone, [&] {
            // Built inside the zone, so that all its dates are worked out under the clock rules
            // being tested.
            Calendar calendarThere;
            // Noon is given because one of these months has a first day without a midnight.
            calendarThere.setFirstOfMonth(QDateTime(month, QTime(12, 0)));
            calendarThere.setParentItem(window.contentItem());
            calendarThere.setSize({525, 440});
            settle();
            // A failed ASSERT leaves only this lambda, so the remaining zones are still tested.
            ASSERT_EQ(calendarThere.cells().size(), 42u) << zone;
            // The expected date moves on by calendar days. Steps of 24 hours would go wrong on a
            // day of 25 hours: from its midnight they end at 23:00 on the same date.
            QDate expected = calendarThere.cells().front().date.date();
            for (const CalendarCell& cell : calendarThere.cells()) {
                EXPECT_TRUE(cell.date.isValid()) << zone << " " << expected.toString().toStdString();
                EXPECT_EQ(cell.date.date(), expected) << zone;
                // Where midnight itself is skipped, the day starts at the first hour that exists.
                EXPECT_LE(cell.date.time().hour(), 1) << zone << " " << cell.date.toString().toStdString();
                expected = expected.addDays(1);
            }
        });
    }
}

TEST_F(MonthCalendar, LabelsLandOnTheirLocalDayInListOrder)
{
    inTimeZone("Europe/Berlin", [&] {
        // The clocks go forward on 29 March, which April shows among its leading days.
        calendar.setDataProvider({{at(2026, 3, 29, 23, 59), "U2"},
                                  {at(2026, 3, 29, 0, 0), "U1"},
                                  {at(2026, 4, 30, 12, 0), "last"},
                                  {QDateTime(), "nowhere"},
                                  {at(2026, 6, 1), "later"}});
        showMonth(at(2026, 4, 15));

        // Answers "not shown" for a day outside the 42 cells, which keeps it apart from a day that
        // is shown without labels.
        const auto labelsOn = [this](const QDate& day) {
            for (const CalendarCell& cell : calendar.cells())
                if (cell.date.date() == day)
                    return cell.labels;
            return QStringList{"not shown"};
        };
        // Both ends of the shortened day fall on the same cell, and U2 stays ahead of U1 although
        // its time is later: the order is that of the list.
        EXPECT_EQ(labelsOn({2026, 3, 29}), (QStringList{"U2", "U1"}));
        EXPECT_EQ(labelsOn({2026, 4, 30}), QStringList{"last"});
        EXPECT_EQ(labelsOn({2026, 6, 1}), QStringList{"not shown"});
        // Counting over all cells also catches a label that lands on a second or a wrong day; U2,
        // U1 and "last" are the three expected.
        int labelled = 0;
        for (const CalendarCell& cell : calendar.cells())
            labelled += int(cell.labels.size());
        EXPECT_EQ(labelled, 3);

        // The marks stay with their dates whichever month is shown.
        tap(find("nextMonthButton"));
        tap(find("nextMonthButton"));
        EXPECT_EQ(calendar.monthLabel->text(), "June 2026");
        EXPECT_EQ(labelsOn({2026, 6, 1}), QStringList{"later"});
    });
}

TEST_F(MonthCalendar, TheButtonsRollOverTheYearAndNothingMovesWithoutAMonth)
{
    show(calendar);
    // Without a month there is nothing to step from, so the tap leaves the date invalid and the
    // cells empty.
    tap(find("nextMonthButton"));
    EXPECT_FALSE(calendar.firstOfMonth().isValid());
    EXPECT_TRUE(calendar.cells().empty());

    calendar.setFirstOfMonth(at(2026, 12, 5));
    settle();
    tap(find("nextMonthButton"));
    EXPECT_EQ(calendar.firstOfMonth(), at(2027, 1, 1));
    EXPECT_EQ(calendar.monthLabel->text(), "January 2027");
    // Two steps back from January 2027 cross the turn of the year again: December, then November
    // 2026.
    tap(find("prevMonthButton"));
    tap(find("prevMonthButton"));
    EXPECT_EQ(calendar.firstOfMonth(), at(2026, 11, 1));
}

TEST_F(MonthCalendar, DaysOutsideTheMonthAreGreyedAndADisabledCalendarSaysSo)
{
    showMonth(at(2024, 2, 1));
    const QList<QQuickItem*> days = drawnDays();
    ASSERT_EQ(days.size(), 42);
    // February 2024 starts on a Thursday: four days of January lead in, and March trails.
    EXPECT_EQ(days[0]->property("dayText").toString(), "28");
    EXPECT_EQ(days[0]->state(), "notInMonth");
    EXPECT_EQ(days[3]->state(), "notInMonth");
    EXPECT_EQ(days[4]->property("dayText").toString(), "1");
    EXPECT_EQ(days[4]->state(), "inMonth");
    // The 1st is at index 4, so the 29th is at 4 + 28 = 32 and 1 March follows at 33.
    EXPECT_EQ(days[32]->property("dayText").toString(), "29");
    EXPECT_EQ(days[32]->state(), "inMonth");
    EXPECT_EQ(days[33]->state(), "notInMonth");
    EXPECT_EQ(find("daysDataGroup")->property("model").toStringList(), Calendar::weekdayNames());

    EXPECT_EQ(calendar.skinRoot()->state(), "normal");
    calendar.setEnabled(false);
    settle();
    EXPECT_EQ(calendar.skinRoot()->state(), "disabled");
}

} // namespace vindemar::test
