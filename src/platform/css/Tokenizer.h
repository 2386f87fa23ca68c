#pragma once

#include "platform/css/Problem.h"
#include "platform/css/Value.h"

#include <optional>

namespace vindemar::css {

/// Cuts a text into the tokens of the CSS Syntax standard.
///
/// A function or block comes as its opening alone, and a closing bracket as a delimiter.
class Tokenizer {
public:
    Tokenizer(const QString& text, QList<Problem>& errors);

    /// Nothing at the end of the text.
    std::optional<Value> next();

private:
    /// 0 past the end; the text itself holds none.
    char16_t peek(qsizetype ahead = 0) const;
    char16_t take();
    bool skip(QStringView expected);
    bool skipBlanks();
    bool skipComment();
    void skipDigits();

    bool atEscape(qsizetype ahead = 0) const;
    bool atName(qsizetype ahead = 0) const;
    bool atIdentifier(qsizetype ahead = 0) const;
    bool atNumber() const;

    Value readToken();
    Value readNumeric();
    Value readWord();
    Value readString();
    Value readUrl();
    QString readName();
    /// One character, or the escape that stands for one.
    void readCharacter(QString& into);

    QString m_text;
    QList<Problem>& m_errors;
    qsizetype m_position = 0;
    qsizetype m_line = 1;
};

} // namespace vindemar::css
