/*
 * Tests, trims, re-cases, cuts and compares texts, returning new values and leaving the caller's
 * text as it was. The unnamed helpers hold the shared rules: `textOf` makes an empty result
 * non-null, `after` and `before` turn a failed search into an empty text, and `isWordCharacter`
 * finds words for the case changes and for `truncate`. Public functions also build on one another,
 * so a change to `swapCase` reaches `properCase`, and one to `truncate` reaches `block`.
 */
#include "util/StringUtils.h"

#include "platform/core/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <vector>

namespace vindemar::StringUtils {

namespace {

const QString Empty = "";

/// A copy that is never null.
QString textOf(QStringView view)
{
    return view.isEmpty() ? Empty : view.toString();
}

bool isWordCharacter(QChar character)
{
    return character.unicode() < 0x80 && (character.isLetterOrNumber() || character == u'_');
}

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

QString padding(const QString& text, const QString& pad, quint32 length)
{
    // Signed 64-bit, so a text longer than `length` gives a negative number instead of wrapping
    // round. The division below rounds up: for "7", pad "ab" and length 4, 3 units are missing,
    // which takes 2 pads, and `padLeft` returns "abab7".
    const qint64 missing = qint64(length) - text.size();
    return missing > 0 && !pad.isEmpty() ? pad.repeated((missing + pad.size() - 1) / pad.size()) : Empty;
}

QString after(const QString& text, qsizetype index, const QString& separator)
{
    return index < 0 ? Empty : textOf(QStringView(text).sliced(index + separator.size()));
}

QString before(const QString& text, qsizetype index)
{
    return index < 0 ? Empty : textOf(QStringView(text).first(index));
}

QStringList piecesBetweenBlanks(const QString& text)
{
    static const QRegularExpression blanks("[ \t\n\f\r]+");
    // Blanks at either end leave no piece, so joining the pieces also trims.
    return text.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

bool beginsWith(const QString& text, const QString& prefix)
{
    return !text.isNull() && text.startsWith(prefix);
}

bool endsWith(const QString& text, const QString& suffix)
{
    return !text.isNull() && text.endsWith(suffix);
}

bool contains(const QString& text, const QString& part)
{
    return !text.isNull() && text.contains(part);
}

bool isEmpty(const QString& text)
{
    return text.isEmpty();
}

bool hasText(const QString& text)
{
    return !withoutLeadingBlanks(text).isEmpty();
}

bool isNumeric(const QString& text)
{
    // A point needs a digit after it, which is why "5." fails. Unlike `$`, `\z` does not match
    // before a final line feed, so "5\n" fails too.
    static const QRegularExpression number(R"(\A[-+]?([0-9]+|[0-9]*\.[0-9]+)([eE][-+]?[0-9]+)?\z)");
    return text.contains(number);
}

QString trim(const QString& text)
{
    return textOf(withoutOuterBlanks(text));
}

QString trimLeft(const QString& text)
{
    return textOf(withoutLeadingBlanks(text));
}

QString trimRight(const QString& text)
{
    return textOf(withoutTrailingBlanks(text));
}

QString removeExtraWhitespace(const QString& text)
{
    return textOf(piecesBetweenBlanks(text).join(u' '));
}

QString padLeft(const QString& text, const QString& pad, quint32 length)
{
    return padding(text, pad, length) + text;
}

QString padRight(const QString& text, const QString& pad, quint32 length)
{
    return text + padding(text, pad, length);
}

QString capitalize(const QString& text, bool allWords)
{
    const QString trimmed = trimLeft(text);
    QString result = trimmed;
    for (qsizetype index = 0; index < trimmed.size(); ++index) {
        const bool isWord = isWordCharacter(trimmed[index]);
        // Neighbours are read from `trimmed`, so letters already raised in `result` cannot shift a
        // boundary. With `allWords`, "one-two" becomes "One-Two"; the hyphen is raised as well, to
        // no effect.
        const bool isRaised =
            index == 0 ? allWords || isWord : allWords && isWord != isWordCharacter(trimmed[index - 1]);
        if (isRaised)
            result[index] = trimmed[index].toUpper();
    }
    return result;
}

QString properCase(const QString& text)
{
    static const QRegularExpression loneI(R"(\bi\b)");
    QString result = swapCase(text.toLower());
    if (const qsizetype index = result.indexOf(loneI); index >= 0)
        result[index] = u'I';
    return result;
}

QString swapCase(const QString& text)
{
    QString result = textOf(text);
    if (const auto first = std::ranges::find_if(result, isWordCharacter); first != result.end())
        *first = first->isUpper() ? first->toLower() : first->toUpper();
    return result;
}

QString afterFirst(const QString& text, const QString& separator)
{
    return after(text, text.indexOf(separator), separator);
}

QString afterLast(const QString& text, const QString& separator)
{
    return after(text, text.lastIndexOf(separator), separator);
}

QString beforeFirst(const QString& text, const QString& separator)
{
    return before(text, text.indexOf(separator));
}

QString beforeLast(const QString& text, const QString& separator)
{
    return before(text, text.lastIndexOf(separator));
}

QString between(const QString& text, const QString& start, const QString& end)
{
    // The end is looked for only behind the start: between "(" and ")" in "b)a(c)" lies "c".
    return beforeFirst(afterFirst(text, start), end);
}

quint32 countOf(const QString& text, const QString& part, bool caseSensitive)
{
    if (part.isEmpty())
        return 0;
    // There is one piece more than there are matches, provided empty pieces are kept: "aXXb" split
    // at "X" gives "a", "" and "b", so 2.
    return static_cast<quint32>(text.split(part, Qt::KeepEmptyParts, sensitivity(caseSensitive)).size() - 1);
}

QString remove(const QString& text, const QString& part, bool caseSensitive)
{
    return textOf(text.split(part, Qt::SkipEmptyParts, sensitivity(caseSensitive)).join(Empty));
}

QString stripTags(const QString& text)
{
    static const QRegularExpression tag("</?[^>]+>");
    return textOf(QString(text).remove(tag));
}

quint32 wordCount(const QString& text)
{
    static const QRegularExpression outsideWords(R"(\W+)");
    return static_cast<quint32>(text.split(outsideWords, Qt::SkipEmptyParts).size());
}

QString quote(const QString& text)
{
    // Backslashes go first, or those added by the later steps would be doubled.
    return u'"'
           + QString(text)
                 .replace("\\", "\\\\")
                 .replace("\r", "\\r")
                 .replace("\n", "\\n")
                 .replace("\"", "\\\"")
           + u'"';
}

QString reverse(const QString& text)
{
    QString result = textOf(text);
    std::ranges::reverse(result);
    return result;
}

QString reverseWords(const QString& text)
{
    QStringList words = piecesBetweenBlanks(text);
    std::reverse(words.begin(), words.end());
    return textOf(words.join(Empty));
}

QString truncate(const QString& text, quint32 length, const QString& suffix)
{
    const qint64 limit = qint64(length) - suffix.size();
    if (limit < 0 || text.size() <= limit)
        return textOf(text);

    QStringView kept = QStringView(text).first(limit);
    // The early return guarantees that `text[limit]` exists. If it is a blank, the cut falls after
    // a whole word. Otherwise the word is dropped: "The quick fox" with length 11 has limit 8,
    // "The quic" shrinks to "The ", and the result is "The...".
    if (!isBlank(text[limit])) {
        while (!kept.isEmpty() && isWordCharacter(kept.back()))
            kept.chop(1);
        kept = withoutTrailingBlanks(kept);
    }
    return textOf(kept) + suffix;
}

QStringList block(const QString& text, quint32 size, const QString& delimiter)
{
    QStringList pieces;
    // With a size of 0 each window would be empty and the loop below would not advance.
    if (size == 0 || delimiter.isEmpty() || !text.contains(delimiter))
        return pieces;

    for (qsizetype position = 0; position < text.size();) {
        QString window = text.mid(position, size);
        if (const qsizetype last = window.lastIndexOf(delimiter); last >= 0) {
            // The next window starts where this one is cut, so no text is lost: size 10 splits
            // "One. Two. Three." into "One. Two." and " Three.".
            window.truncate(last + delimiter.size());
            pieces << window;
        } else {
            pieces << truncate(window, static_cast<quint32>(window.size())) << Empty;
        }
        position += window.size();
    }
    return pieces;
}

quint32 editDistance(const QString& a, const QString& b)
{
    // The distances from the part of `a` read so far to each beginning of `b`.
    std::vector<quint32> row(static_cast<size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar fromA : a) {
        // One row serves the whole table. `diagonal` keeps the value up and to the left, which the
        // row has already overwritten, and the exchange below saves the old cell for the next
        // step. From "ab" to "b" the row goes 0 1, then 1 1, then 2 1, so the distance is 1.
        quint32 diagonal = row.front()++;
        auto cell = row.begin();
        for (const QChar fromB : b) {
            const quint32 left = *cell++;
            diagonal =
                std::exchange(*cell, std::min({*cell + 1, left + 1, diagonal + (fromA == fromB ? 0 : 1)}));
        }
    }
    return row.back();
}

double similarity(const QString& a, const QString& b)
{
    const auto longest = static_cast<double>(std::max(a.size(), b.size()));
    // Two empty texts count as equal, which also avoids dividing 0 by 0. "cat" and "cut" are 1
    // apart over 3 characters, so about 66.7.
    return longest == 0 ? 100 : (1 - editDistance(a, b) / longest) * 100;
}

} // namespace vindemar::StringUtils
