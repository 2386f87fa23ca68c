/*
 * Reads selectors by recursive descent over values that parseValues() has already split and
 * nested. Each reader takes values from the front of a span held by reference, so its caller goes
 * on where it stopped. Specificity is added up along the way in a counter passed down from
 * readSelector(). Anything unexpected throws SelectorError, which abandons the whole group.
 */
#include "platform/css/SelectorParser.h"

#include "platform/core/Number.h"
#include "platform/css/ValueParser.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace vindemar::css {

namespace {

using Kind = Value::Kind;
using Combinator = Selector::Combinator;
using Test = HasAttribute::Test;

[[noreturn]] void refuse(const Value& value)
{
    throw SelectorError("Unexpected " + value.toString().left(40));
}

const Value& take(ValueSpan& rest)
{
    if (rest.empty())
        throw SelectorError("Something is missing");
    // The reference points into the list behind the span, so it stays valid after the temporary
    // span is gone.
    return std::exchange(rest, rest.subspan(1)).front();
}

/// Takes a value that must follow the one before it without a blank.
const Value& takeAdjoining(ValueSpan& rest)
{
    const Value& value = take(rest);
    if (value.followsBlank)
        refuse(value);
    return value;
}

QString identifier(const Value& value)
{
    if (value.kind != Kind::Identifier)
        refuse(value);
    return value.text;
}

QString readAttributeValue(ValueSpan rest)
{
    if (rest.size() == 1 && rest.front().kind == Kind::String)
        return rest.front().text;

    // A bare value such as 1.2.3 is several tokens.
    QString text;
    // The first part may follow a blank but the others may not, so "[a=b c]" is refused. With
    // nothing after the sign, take() throws.
    do {
        const Value& value = text.isEmpty() ? take(rest) : takeAdjoining(rest);
        text += value.isNumeric() ? value.text : identifier(value);
    } while (!rest.empty());
    return text;
}

HasAttribute readAttribute(ValueSpan rest)
{
    static const QHash<QString, Test> tests{{"=", Test::Equals},         {"~", Test::HasWord},
                                            {"|", Test::EqualsUpToDash}, {"^", Test::StartsWith},
                                            {"$", Test::EndsWith},       {"*", Test::Contains}};

    const QString name = identifier(take(rest));
    if (rest.empty())
        return {name};
    const Value& sign = take(rest);
    // A sign such as ~= arrives as two values that must touch. For a plain = the last test is cut
    // short, so nothing more is taken.
    if (sign.kind != Kind::Delimiter || !tests.contains(sign.text)
        || (sign.text != u"=" && !takeAdjoining(rest).isDelimiter(u"=")))
        refuse(sign);
    return {name, tests[sign.text], readAttributeValue(rest)};
}

HasPosition readPosition(const Value& function)
{
    static const QRegularExpression names("^nth(-last)?-(?:child|(of-type))\\z");
    // Either a formula with n, whose second sign may have one blank on each side, or a lone
    // integer in group 5.
    static const QRegularExpression formula(R"(^(?:([+-]?)(\d*)n(?: ?([+-]) ?(\d+))?|([+-]?\d+))\z)");

    const QString text = toString(function.children).toLower();
    const auto name = names.match(function.text);
    const auto parts = formula.match(text == u"odd" ? "2n+1" : text == u"even" ? "2n" : text);
    if (!name.hasMatch() || !parts.hasMatch())
        refuse(function);

    // Far beyond any position, and far from overflow.
    const auto integer = [](const QString& digits) {
        // Clamped while still a floating-point number, because a long row of digits might not fit
        // the integer.
        return toInt64(std::clamp(toNumber(digits), -1e15, 1e15));
    };
    HasPosition position{.fromEnd = name.hasCaptured(1), .ofType = name.hasCaptured(2)};
    if (parts.hasCaptured(5)) {
        position.offset = integer(parts.captured(5));
    } else {
        // A missing number before n means 1: "-n+3" gives step -1 and offset 3. A lone integer
        // leaves the step at 0, so exactly one place fits.
        position.step = integer(parts.captured(1) + (parts.capturedLength(2) ? parts.captured(2) : "1"));
        position.offset = integer(parts.captured(3) + parts.captured(4));
    }
    return position;
}

Compound pseudoClass(const Value& value)
{
    constexpr HasPosition first, last{.fromEnd = true};
    constexpr HasPosition firstOfType{.ofType = true}, lastOfType{.fromEnd = true, .ofType = true};
    static const QHash<QString, Compound> structural{
        {"root", {IsRoot()}},           {"empty", {IsEmpty()}},
        {"first-child", {first}},       {"last-child", {last}},
        {"only-child", {first, last}},  {"first-of-type", {firstOfType}},
        {"last-of-type", {lastOfType}}, {"only-of-type", {firstOfType, lastOfType}},
    };
    // These are valid but never hold, so a rule with :hover is kept and :not(:hover) matches every
    // element. An unknown name is refused instead.
    static const QStringList states{"link",    "visited",       "hover",        "active",
                                    "focus",   "focus-visible", "focus-within", "target",
                                    "enabled", "disabled",      "checked"};

    if (value.kind == Kind::Function)
        return {readPosition(value)};
    const QString name = identifier(value).toLower();
    if (states.contains(name))
        return {Never()};
    if (!structural.contains(name))
        refuse(value);
    return structural[name];
}

bool isPseudoElement(const Value& value)
{
    return value.isKeyword(u"before") || value.isKeyword(u"after") || value.isKeyword(u"first-line")
           || value.isKeyword(u"first-letter");
}

// Declared ahead because readCompound() and readNegation() reach each other through readPseudo().
Compound readCompound(ValueSpan& rest, Specificity& specificity);

IsNoneOf readNegation(ValueSpan arguments, Specificity& specificity)
{
    IsNoneOf negation;
    Specificity greatest;
    for (ValueSpan rest : splitAtCommas(arguments)) {
        // Each alternative starts from the count so far, and the greatest result replaces it; :not
        // itself adds nothing. In "a:not(.b, #c)" the count of one type grows to one class and one
        // type, or to one id and one type, and the latter is kept.
        Specificity own = specificity;
        negation.alternatives.append(readCompound(rest, own));
        // An alternative is a single compound, so :not(a b) is refused at b.
        if (!rest.empty())
            refuse(rest.front());
        greatest = std::max(greatest, own);
    }
    specificity = greatest;
    return negation;
}

/// Reads what follows a colon.
Compound readPseudo(ValueSpan& rest, Specificity& specificity)
{
    const Value& value = takeAdjoining(rest);
    if (value.kind == Kind::Function && value.text == u"not")
        return {readNegation(value.children, specificity)};
    // The four older names need only one colon; after two colons any plain name is accepted. A
    // function after two colons fails this test, and pseudoClass() then refuses the second colon.
    if (isPseudoElement(value) || (value.isDelimiter(u":") && takeAdjoining(rest).kind == Kind::Identifier)) {
        ++specificity.types;
        return {Never()};
    }
    ++specificity.classes;
    return pseudoClass(value);
}

/// `None` for a value that is no combinator.
Combinator combinatorOf(const Value& value)
{
    if (value.isDelimiter(u">"))
        return Combinator::Child;
    if (value.isDelimiter(u"+"))
        return Combinator::NextSibling;
    return value.isDelimiter(u"~") ? Combinator::LaterSibling : Combinator::None;
}

Compound readCompound(ValueSpan& rest, Specificity& specificity)
{
    Compound compound;
    bool isFirst = true;
    // Runs at least once, so a missing compound, as after "a >", throws in take(). A blank before
    // the first value is ignored, while a later one ends the compound.
    do {
        const Value& value = take(rest);
        if (isFirst && value.kind == Kind::Identifier) {
            compound.append(HasName{value.text});
            ++specificity.types;
        } else if (value.kind == Kind::Hash) {
            compound.append(HasAttribute{"id", Test::Equals, value.text});
            ++specificity.ids;
        } else if (value.isDelimiter(u".")) {
            compound.append(HasAttribute{"class", Test::HasWord, identifier(takeAdjoining(rest))});
            ++specificity.classes;
        } else if (value.isBlock(u"[")) {
            compound.append(readAttribute(value.children));
            ++specificity.classes;
        } else if (value.isDelimiter(u":")) {
            // readPseudo() does its own counting, since a negation, a pseudo-element and a
            // pseudo-class weigh differently.
            compound.append(readPseudo(rest, specificity));
        } else if (!isFirst || !value.isDelimiter(u"*")) {
            // A name or * is accepted only at the start. The * adds neither a condition nor
            // weight.
            refuse(value);
        }
        isFirst = false;
    } while (!rest.empty() && !rest.front().followsBlank && combinatorOf(rest.front()) == Combinator::None);
    return compound;
}

Selector readSelector(ValueSpan rest)
{
    Selector selector;
    selector.steps.append({Combinator::None, readCompound(rest, selector.specificity)});
    while (!rest.empty()) {
        // readCompound() stops early only at a sign or a blank, so without a sign the blank itself
        // is the combinator. "a > b c" gives the steps None, Child and Descendant.
        const bool hasSign = combinatorOf(rest.front()) != Combinator::None;
        const Combinator combinator = hasSign ? combinatorOf(take(rest)) : Combinator::Descendant;
        selector.steps.append({combinator, readCompound(rest, selector.specificity)});
    }
    return selector;
}

} // namespace

QList<Selector> parseSelectors(ValueSpan values)
{
    QList<Selector> group;
    for (const ValueSpan run : splitAtCommas(values))
        group.append(readSelector(run));
    return group;
}

QList<Selector> parseSelectors(const QString& text)
{
    try {
        QList<Problem> errors;
        const ValueList values = parseValues(text, errors);
        // parseValues() recovers from broken text and only records it; here the first error
        // becomes an exception, which the handler below wraps like any other.
        if (!errors.isEmpty())
            throw SelectorError(errors.first().message);
        return parseSelectors(values);
    } catch (const SelectorError& error) {
        // Passing both arguments in one call keeps a %2 within the selector text from being
        // replaced.
        throw SelectorError(QString("Invalid selector \"%1\": %2").arg(text.left(200), messageOf(error)));
    }
}

} // namespace vindemar::css
