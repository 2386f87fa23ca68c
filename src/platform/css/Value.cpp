/*
 * Classifies parsed CSS values, writes them back as text and splits them at commas. The two
 * `toString` functions call each other to descend through nested children, so their recursion is
 * as deep as the values are.
 */
#include "platform/css/Value.h"

namespace vindemar::css {

bool Value::isKeyword(QStringView keyword) const
{
    return kind == Kind::Identifier && text.compare(keyword, Qt::CaseInsensitive) == 0;
}

bool Value::isNumeric() const
{
    return kind == Kind::Number || kind == Kind::Percentage || kind == Kind::Dimension;
}

QStringView Value::closingBracket() const
{
    if (kind == Kind::Function || isBlock(u"("))
        return u")";
    if (kind == Kind::Block)
        return isBlock(u"[") ? u"]" : u"}";
    // The null view tells the parser that this value opens nothing.
    return {};
}

QString Value::toString() const
{
    switch (kind) {
    case Kind::AtKeyword:
        return '@' + text;
    case Kind::Hash:
        return '#' + text;
    case Kind::String:
        return '"' + text + '"';
    case Kind::Url:
        return "url(" + text + ')';
    case Kind::Function:
        return text + '(' + css::toString(children) + ')';
    case Kind::Block:
        return text + css::toString(children) + closingBracket().toString();
    // Numeric texts already include their sign, percent sign or unit.
    default:
        return text;
    }
}

QString toString(ValueSpan values)
{
    QString text;
    for (const Value& value : values) {
        // Blanks shrink to one space, and those before the first value vanish: `( a  b )` becomes
        // `(a b)`.
        if (value.followsBlank && !text.isEmpty())
            text += ' ';
        text += value.toString();
    }
    return text;
}

// The spans point into the caller's values, which must outlive them. Commas inside a function are
// among its children and do not split.
QList<ValueSpan> splitAtCommas(ValueSpan values)
{
    QList<ValueSpan> runs;
    auto start = values.begin();
    for (auto value = start; value != values.end(); ++value) {
        // `exchange` hands over the old start and moves it past the comma: `a,,b` gives `a`, an
        // empty run and `b`.
        if (value->isDelimiter(u","))
            runs.emplaceBack(std::exchange(start, value + 1), value);
    }
    runs.emplaceBack(start, values.end());
    return runs;
}

} // namespace vindemar::css
