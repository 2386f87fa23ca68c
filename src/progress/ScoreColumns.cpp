/*
 * Compares the texts of the score grid's columns and formats durations. Scores and durations share
 * one numeric rule, while unit captions get a numbered-set rule that falls back to plain text. The
 * rules have the same signature, so the grid can pick one by column and reverse it by the sign of
 * the result.
 */
#include "progress/ScoreColumns.h"

#include "platform/core/Number.h"

namespace vindemar::ScoreColumns {

namespace {

int byNumber(const QString& first, const QString& second)
{
    if (first == second)
        return 0;
    const bool firstUnscored = first.contains(u'-');
    const bool secondUnscored = second.contains(u'-');
    // The dash is looked for before any number is read, so "---" comes before "0", while "---" and
    // "-1" are equal.
    if (firstUnscored || secondUnscored)
        return firstUnscored == secondUnscored ? 0 : firstUnscored ? -1 : 1;
    const double a = toNumber(first);
    const double b = toNumber(second);
    if (a < b)
        return -1;
    return a == b ? 0 : 1;
}

/// The number right after "set ", 0 without digits, and the text after "set ".
std::pair<qint64, QString> setNumber(const QString& caption)
{
    const QString rest = caption.mid(4);
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    return {digits == 0 ? 0 : rest.left(digits).toLongLong(), rest};
}

} // namespace

int sortScores(const QString& first, const QString& second)
{
    return byNumber(first, second);
}

int sortDuration(const QString& first, const QString& second)
{
    return byNumber(first, second);
}

int sortUnits(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() == second.isEmpty() ? 0 : first.isEmpty() ? -1 : 1;
    if (first == second)
        return 0;
    if (first.startsWith("set ", Qt::CaseInsensitive) && second.startsWith("set ", Qt::CaseInsensitive)) {
        const auto [a, aRest] = setNumber(first);
        const auto [b, bRest] = setNumber(second);
        // "Set 2" and "Set 10" compare as 2 and 10, where plain text would put "Set 10" first.
        // With equal numbers the rest decides, ignoring case.
        if (a != b)
            return a < b ? -1 : 1;
        if (const int order = aRest.compare(bRest, Qt::CaseInsensitive); order != 0)
            return order < 0 ? -1 : 1;
    }
    return sortText(first, second);
}

int sortText(const QString& first, const QString& second)
{
    const int order = first.compare(second);
    return order < 0 ? -1 : order == 0 ? 0 : 1;
}

QString pluralUnits(double count, const QString& unit)
{
    // A zero count gives no text, so two full hours read "2 hrs" without "0 mins".
    if (count == 0)
        return {};
    if (count == 1)
        return "1 " + unit;
    return numberToText(count) + u' ' + unit + u's';
}

QString displayDuration(double seconds)
{
    // Only NaN differs from itself, so this catches a duration that is not a number.
    if (!(seconds == seconds) || seconds == 0)
        return "---";
    const double rounded = roundHalfUp(seconds / 60);
    if (rounded < 1)
        return "<" + pluralUnits(1, "min");
    if (rounded < 60)
        return pluralUnits(rounded, "min");
    // The rounded value only chose the format; hours and minutes are cut down from the seconds.
    // 3900 gives 65 minutes, "1 hr 5 mins". 3580 rounds to 60 and gets here, but is cut to 59, so
    // the hour part is empty and trimming leaves "59 mins".
    const double minutes = std::floor(seconds / 60);
    const double hours = std::floor(minutes / 60);
    return (pluralUnits(hours, "hr") + u' ' + pluralUnits(minutes - hours * 60, "min")).trimmed();
}

} // namespace vindemar::ScoreColumns
