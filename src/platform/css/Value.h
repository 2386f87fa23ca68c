#pragma once

#include <QList>
#include <QString>

#include <span>

namespace vindemar::css {

struct Value;

using ValueList = QList<Value>;
using ValueSpan = std::span<const Value>;

/// One piece of CSS: a token, or a function or bracketed block with the pieces inside it.
///
/// Escapes are resolved. Blanks and comments are no pieces; `followsBlank` tells where blanks stood.
struct Value {
    /// Each with an example, and the `text` that it gives.
    enum class Kind {
        Identifier, ///< Bold: "Bold"
        AtKeyword,  ///< @Media: "media"
        Hash,       ///< #4444CC: "4444CC"
        String,     ///< 'a b': "a b"
        Url,        ///< url(a.png) or url("a.png"): "a.png"
        Number,     ///< 1.50: "1.50"
        Percentage, ///< 50%: "50%"
        Dimension,  ///< 12PX: "12PX"
        Delimiter,  ///< any other sign, such as a comma: ","
        Function,   ///< RGB(1, 2, 3): "rgb"
        Block,      ///< [a]: "["
        Invalid     ///< a broken string or address, a stray closing bracket, a block nested too deeply
    };

    /// True for this identifier, in any case.
    bool isKeyword(QStringView keyword) const;
    bool isDelimiter(QStringView sign) const { return kind == Kind::Delimiter && text == sign; }
    bool isBlock(QStringView opening) const { return kind == Kind::Block && text == opening; }
    bool isNumeric() const;
    /// The bracket that ends a function or block; null for the other kinds.
    QStringView closingBracket() const;

    /// The value as CSS text, for showing: escapes are not put back.
    QString toString() const;

    Kind kind = Kind::Invalid;
    QString text{};
    double number = 0;
    /// Of a dimension, in lower case.
    QString unit{};
    /// A function's arguments with the commas between them, or the content of a block.
    ValueList children{};
    bool followsBlank = false;
    /// Counted from 1.
    qsizetype line = 0;
};

QString toString(ValueSpan values);

/// The runs of values between commas: always one more than there are commas, and some may be empty.
QList<ValueSpan> splitAtCommas(ValueSpan values);

} // namespace vindemar::css
