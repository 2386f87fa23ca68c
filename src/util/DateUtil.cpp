/*
 * Converts between dates and the service's text, and does arithmetic on milliseconds since the
 * epoch. Text is read and written in local time, while sums and differences go through
 * `timeValue`, which puts the current time in place of an invalid date. Units are fixed lengths,
 * not calendar steps.
 */
#include "util/DateUtil.h"

#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "util/StringUtils.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace vindemar::DateUtil {

namespace {

double millisecondsIn(const QString& unit)
{
    // Case matters: "m" is a minute and "M" a month.
    static const QHash<QString, double> seconds{
        {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86'400}, {"w", 604'800}, {"M", 2'629'744}, {"y", 31'556'926},
    };
    return seconds.contains(unit) ? 1000 * seconds.value(unit) : 1;
}

double timeValue(const QDateTime& date)
{
    return static_cast<double>(date.isValid() ? date.toMSecsSinceEpoch()
                                              : Clock::current().millisecondsSinceEpoch());
}

} // namespace

QString formatDate(const QDateTime& date, const QString& pattern)
{
    return date.toLocalTime().toString(pattern);
}

QString formatAnsiString(const QString& ansiText, const QString& pattern)
{
    return formatDate(ansiStringToDate(ansiText), pattern);
}

QString dateToAnsiString(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    // The epoch bypasses local formatting, which an hour east of UTC would give 01:00:00.
    return date.toMSecsSinceEpoch() == 0 ? EPOCH_TEXT : formatDate(date, "yyyy-MM-dd HH:mm:ss");
}

QDateTime ansiStringToDate(const QString& text)
{
    static const QRegularExpression form(
        R"(^\s*(\d{4})[-/](\d\d?)[-/](\d\d?)(?:\s+(\d\d?):(\d\d?)(?::(\d\d?))?)?\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    const auto field = [&match](int group) { return match.capturedView(group).toInt(); };

    const QDate day(field(1), field(2), field(3));
    // Groups that matched nothing read as 0. A date without a time therefore means midnight, while
    // text that does not match gives the invalid date 0-0-0 and is refused below.
    const QTime time(field(4), field(5), field(6));
    if (!day.isValid() || !time.isValid())
        return {};

    // A time that the clocks skip in spring is read as if they had not been put forward yet.
    const QDateTime date(day, time);
    // With clocks going from 02:00 to 03:00, an invalid 02:30 becomes two and a half hours after
    // midnight, shown as 03:30.
    return date.isValid() ? date : day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
}

QDateTime dateAdd(const QDateTime& date, const QString& unit, qint32 count)
{
    // A month adds 2,629,744 seconds, about 30.44 days, so the day of the month and the time of
    // day can shift.
    return QDateTime::fromMSecsSinceEpoch(toInt64(timeValue(date) + count * millisecondsIn(unit)));
}

double dateDiff(const QDateTime& from, const QDateTime& to, const QString& unit)
{
    // From 0 to 90 seconds in "m" is 1.5 and gives 2; the other way round, -1.5 gives -1.
    return roundHalfUp((timeValue(to) - timeValue(from)) / millisecondsIn(unit));
}

QString secondsToHMS(double seconds, bool showHours, bool padMinutes, const QString& separator)
{
    const auto digits = [](double value, quint32 width) {
        return StringUtils::padLeft(numberToText(std::floor(value)), "0", width);
    };

    QStringList fields;
    if (showHours)
        fields << digits(seconds / 3600, 2);
    // Each field is floored separately, so fractions of a second are dropped: 3725 seconds without
    // hours or minute padding gives "2:05".
    fields << digits(std::fmod(seconds / 60, 60), padMinutes ? 2 : 1) << digits(std::fmod(seconds, 60), 2);
    return fields.join(separator.isEmpty() ? ":" : separator);
}

} // namespace vindemar::DateUtil
