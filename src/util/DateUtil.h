#pragma once

#include <QDateTime>
#include <QString>

/// Dates as the service writes them, "yyyy-MM-dd HH:mm:ss" in local time, and arithmetic in fixed units.
///
/// An invalid date is "none". The units are "s", "m", "h", "d", "w", "M" and "y"; any other is a millisecond.
namespace vindemar::DateUtil {

/// The text of the date whose time value is 0, in every time zone.
inline constexpr auto EPOCH_TEXT = "1970-01-01 00:00:00";

/// In local time, by a `QDateTime` pattern.
QString formatDate(const QDateTime& date, const QString& pattern);
QString formatAnsiString(const QString& ansiText, const QString& pattern);

/// Null for none.
QString dateToAnsiString(const QDateTime& date);
/// Also reads a date without a time, and "/" for "-". None for any other text.
QDateTime ansiStringToDate(const QString& text);

/// None stands for now, here and in `dateDiff`.
QDateTime dateAdd(const QDateTime& date, const QString& unit = "s", qint32 count = 1);
/// In whole units, halves upwards; positive when `to` is the later date.
double dateDiff(const QDateTime& from = {}, const QDateTime& to = {}, const QString& unit = "s");

/// "01:02:05". Without `showHours` the hours are dropped, not added to the minutes.
QString secondsToHMS(double seconds, bool showHours, bool padMinutes = true, const QString& separator = ":");

} // namespace vindemar::DateUtil
