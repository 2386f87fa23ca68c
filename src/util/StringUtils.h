#pragma once

#include <QStringList>

/// Helpers for texts.
///
/// A null text is "none". Blanks are space, tab, line feed, form feed and carriage return; word
/// characters are the ASCII letters and digits and the underscore. Lengths count 16-bit units.
namespace vindemar::StringUtils {

/// These three are false for none, whatever is looked for.
bool beginsWith(const QString& text, const QString& prefix);
bool endsWith(const QString& text, const QString& suffix);
bool contains(const QString& text, const QString& part);

bool isEmpty(const QString& text);
/// Whether there is anything but blanks.
bool hasText(const QString& text);
/// Whether the whole text is a decimal number, such as "5", ".5" or "+2e10", but not "5." or " 5".
bool isNumeric(const QString& text);

QString trim(const QString& text);
QString trimLeft(const QString& text);
QString trimRight(const QString& text);
/// Trims, and turns each run of blanks into one space.
QString removeExtraWhitespace(const QString& text);

/// Adds whole pads until the text is long enough, so a long pad can overshoot. An empty pad adds nothing.
QString padLeft(const QString& text, const QString& pad, quint32 length);
QString padRight(const QString& text, const QString& pad, quint32 length);

/// Trims the left, and upper-cases a leading word character or whatever follows each word boundary.
QString capitalize(const QString& text, bool allWords = false);
/// Lower case but for the first word character and the first "i" that stands alone.
QString properCase(const QString& text);
/// Changes the case of the first word character only.
QString swapCase(const QString& text);

/// These five are empty when a separator does not occur.
QString afterFirst(const QString& text, const QString& separator);
QString afterLast(const QString& text, const QString& separator);
QString beforeFirst(const QString& text, const QString& separator);
QString beforeLast(const QString& text, const QString& separator);
QString between(const QString& text, const QString& start, const QString& end);

/// Occurrences that do not overlap. The part is matched literally, here and in `remove`.
quint32 countOf(const QString& text, const QString& part, bool caseSensitive = true);
QString remove(const QString& text, const QString& part, bool caseSensitive = true);
QString stripTags(const QString& text);
quint32 wordCount(const QString& text);

/// In double quotes, with backslashes, line breaks and quotes escaped.
QString quote(const QString& text);
QString reverse(const QString& text);
/// The words in reverse order, with nothing between them.
QString reverseWords(const QString& text);

/// Shortens a text to end, suffix included, within `length`, dropping a word that would be cut.
QString truncate(const QString& text, quint32 length, const QString& suffix = "...");
/// Cuts a text into pieces of at most `size` that end in the delimiter. A stretch without one is
/// truncated and followed by an empty piece.
QStringList block(const QString& text, quint32 size, const QString& delimiter = ".");

/// The Levenshtein distance.
quint32 editDistance(const QString& a, const QString& b);
/// From 0, nothing in common, to 100, equal.
double similarity(const QString& a, const QString& b);

} // namespace vindemar::StringUtils
