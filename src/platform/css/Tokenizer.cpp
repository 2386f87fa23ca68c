/*
 * Turns CSS text into tokens, one for each call of `next`, in a single pass from front to end. The
 * constructor normalises the text first, and the readers rely on that: a line break is one `\n`,
 * and a 0 from `peek` can only mean the end. `next` passes over blanks and comments, then
 * `readToken` picks a reader by looking ahead without consuming. The readers share `m_position`
 * and `m_line`, and put unclosed comments, strings and addresses into the caller's error list,
 * which must outlive the tokenizer.
 */
#include "platform/css/Tokenizer.h"

#include "platform/core/Number.h"
#include "platform/core/Text.h"

namespace vindemar::css {

namespace {

using Kind = Value::Kind;

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

constexpr bool isLetter(char16_t c)
{
    // Everything from 0x80 up counts, including both halves of a surrogate pair, so names can be
    // read one UTF-16 unit at a time.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

constexpr bool isSign(char16_t c)
{
    return c == u'+' || c == u'-';
}

constexpr bool isQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

} // namespace

Tokenizer::Tokenizer(const QString& text, QList<Problem>& errors)
    : m_text(text)
    , m_errors(errors)
{
    // The pair goes first; otherwise `\r\n` would become two line breaks and upset the line count.
    m_text.replace("\r\n", "\n").replace(u'\r', u'\n').replace(u'\f', u'\n');
    m_text.replace(QChar::Null, QChar::ReplacementCharacter);
    skip(u"\uFEFF");
}

std::optional<Value> Tokenizer::next()
{
    bool followsBlank = skipBlanks();
    while (skipComment())
        followsBlank |= skipBlanks();
    if (!peek())
        return {};

    // Kept before reading, because a string continued over an escaped line break moves `m_line`
    // on.
    const qsizetype line = m_line;
    Value token = readToken();
    token.followsBlank = followsBlank;
    token.line = line;
    return token;
}

char16_t Tokenizer::peek(qsizetype ahead) const
{
    return m_position + ahead < m_text.size() ? m_text.at(m_position + ahead).unicode() : u'\0';
}

char16_t Tokenizer::take()
{
    const char16_t c = peek();
    // At the end this adds nothing, so `take` may be called there repeatedly and the position
    // never passes the size.
    m_position += c != 0;
    m_line += c == u'\n';
    return c;
}

bool Tokenizer::skip(QStringView expected)
{
    const bool isThere = QStringView(m_text).sliced(m_position).startsWith(expected);
    // Lines are not counted here, so `expected` must not contain a line break.
    if (isThere)
        m_position += expected.size();
    return isThere;
}

bool Tokenizer::skipBlanks()
{
    const qsizetype start = m_position;
    while (isBlank(peek()))
        take();
    return m_position > start;
}

bool Tokenizer::skipComment()
{
    if (!skip(u"/*"))
        return false;
    const qsizetype line = m_line;
    while (!skip(u"*/")) {
        if (!take()) {
            m_errors.append({line, "A comment is not closed"});
            break;
        }
    }
    return true;
}

void Tokenizer::skipDigits()
{
    while (isDigit(peek()))
        take();
}

bool Tokenizer::atEscape(qsizetype ahead) const
{
    // A backslash at the very end also counts as an escape; `readCharacter` turns it into a
    // replacement character.
    return peek(ahead) == u'\\' && peek(ahead + 1) != u'\n';
}

bool Tokenizer::atName(qsizetype ahead) const
{
    return isLetter(peek(ahead)) || isDigit(peek(ahead)) || peek(ahead) == u'-' || atEscape(ahead);
}

bool Tokenizer::atIdentifier(qsizetype ahead) const
{
    // One leading hyphen is passed over before the test: `-a` and `--` begin an identifier, `-`
    // alone and `-5` do not.
    if (peek(ahead) == u'-')
        ++ahead;
    return atName(ahead) && !isDigit(peek(ahead));
}

bool Tokenizer::atNumber() const
{
    const qsizetype ahead = isSign(peek()) ? 1 : 0;
    return isDigit(peek(ahead)) || (peek(ahead) == u'.' && isDigit(peek(ahead + 1)));
}

Value Tokenizer::readToken()
{
    // Tested before identifiers, since `-->` would otherwise be read as the name `--` followed by
    // `>`.
    for (const QStringView marker : {u"<!--", u"-->"}) {
        if (skip(marker))
            return {Kind::Delimiter, marker.toString()};
    }
    if (isQuote(peek()))
        return readString();
    if (atNumber())
        return readNumeric();
    if (atIdentifier())
        return readWord();

    const QChar sign = take();
    if (sign == u'#' && atName())
        return {Kind::Hash, readName()};
    if (sign == u'@' && atIdentifier())
        return {Kind::AtKeyword, readName().toLower()};
    return {QStringView(u"([{").contains(sign) ? Kind::Block : Kind::Delimiter, sign};
}

Value Tokenizer::readNumeric()
{
    const qsizetype start = m_position;
    if (isSign(peek()))
        take();
    skipDigits();
    // The point belongs to the number only with a digit behind it; `1.` gives the number 1 and
    // leaves the point as a delimiter.
    if (peek() == u'.' && isDigit(peek(1))) {
        take();
        skipDigits();
    }
    // A digit must follow, directly or after a sign, so `2em` stays a dimension. The jump of 2
    // covers `e+` in `1e+5`, and `e5` in `1e5`, where no further digits need follow.
    if ((peek() == u'e' || peek() == u'E') && isDigit(peek(isSign(peek(1)) ? 2 : 1))) {
        m_position += 2;
        skipDigits();
    }

    const QString digits = m_text.sliced(start, m_position - start);
    const double number = toNumber(digits);
    if (skip(u"%"))
        return {Kind::Percentage, digits + '%', number};
    if (!atIdentifier())
        return {Kind::Number, digits, number};
    const QString unit = readName();
    return {Kind::Dimension, digits + unit, number, unit.toLower()};
}

Value Tokenizer::readWord()
{
    const QString word = readName();
    if (!skip(u"("))
        return {Kind::Identifier, word};

    // Function names are lowered here, so later code can compare them directly; identifiers keep
    // their case.
    const QString name = word.toLower();
    if (name == u"url") {
        skipBlanks();
        // A quoted address is left to come as a function followed by a string. An unquoted one is
        // read whole, up to its closing bracket.
        if (!isQuote(peek()))
            return readUrl();
    }
    return {Kind::Function, name};
}

Value Tokenizer::readString()
{
    const char16_t quote = take();
    QString text("");
    while (peek() && peek() != quote) {
        // The line break stays unread, so reading resumes on the next line.
        if (peek() == u'\n')
            return {Kind::Invalid, QChar(quote) + text};
        // An escaped line break continues the string and adds nothing to it. At the end of the
        // text, the second `take` does nothing.
        if (peek() == u'\\' && (peek(1) == u'\n' || !peek(1))) {
            take();
            take();
        } else {
            readCharacter(text);
        }
    }
    // The text read so far is still returned as a string, even without its closing quote.
    if (!take())
        m_errors.append({m_line, "A string is not closed"});
    return {Kind::String, text};
}

Value Tokenizer::readUrl()
{
    QString address("");
    bool isValid = true;
    while (peek() && peek() != u')') {
        if (skipBlanks()) {
            // Blanks are fine only before the closing bracket or the end: `url(a b)` becomes
            // invalid at `b`, yet is read on to its bracket so that the rest of the text is
            // tokenized normally.
            isValid &= !peek() || peek() == u')';
        } else {
            const char16_t c = peek();
            // Tested before reading, because an escape may yield a character that is not allowed
            // bare, such as `\)`.
            isValid &= c > u' ' && c != 0x7f && c != u'(' && !isQuote(c) && (c != u'\\' || atEscape());
            readCharacter(address);
        }
    }
    if (!take())
        m_errors.append({m_line, "An address is not closed"});
    return isValid ? Value{Kind::Url, address} : Value{Kind::Invalid, "url(" + address + ')'};
}

QString Tokenizer::readName()
{
    QString name;
    while (atName())
        readCharacter(name);
    return name;
}

// Callers make sure that the text has not ended; each call consumes at least one character, which
// lets their loops finish.
void Tokenizer::readCharacter(QString& into)
{
    if (!atEscape()) {
        into += QChar(take());
        return;
    }

    take();
    QString digits;
    // At most six digits, then one blank that only ends the escape: `\41 b` gives `Ab`, where
    // without the blank the `b` would be a third digit.
    while (digits.size() < 6 && isHexDigit(peek()))
        digits += QChar(take());
    // Without hex digits, the next character stands for itself, so `\g` gives `g`.
    const char32_t code = digits.isEmpty() ? take() : digits.toUInt(nullptr, 16);
    if (!digits.isEmpty() && isBlank(peek()))
        take();

    // Half of a surrogate pair may follow the backslash, but cannot be given by its number.
    if (code == 0 || code > QChar::LastValidCodePoint || (!digits.isEmpty() && QChar::isSurrogate(code)))
        into += QChar::ReplacementCharacter;
    else
        into += QStringView(QChar::fromUcs4(code));
}

} // namespace vindemar::css
