#pragma once

#include <QString>

namespace vindemar::ScoreColumns {

// The rules by which the score grid orders and shows its columns. A rule returns -1 when the first text
// comes first, 0 when the two are equal and 1 otherwise; each is a consistent order.

/// Scores and durations: texts that hold "-" (no score) come first and are equal to each other; the
/// rest go by their numbers.
int sortScores(const QString& first, const QString& second);
int sortDuration(const QString& first, const QString& second);
/// Unit captions: empty ones first; "Set 2" before "Set 10"; else by text.
int sortUnits(const QString& first, const QString& second);
/// Plain texts.
int sortText(const QString& first, const QString& second);

/// Seconds as "---", "<1 min", "12 mins" or "1 hr 5 mins".
QString displayDuration(double seconds);
/// "", "1 min", "2 mins".
QString pluralUnits(double count, const QString& unit);

} // namespace vindemar::ScoreColumns
