/*
 * Turns stylesheets into one list of rules and works out from it the style of an element. Adding a
 * sheet leaves out rules for other media, spreads border, padding and margin shorthands over their
 * sides and records errors, so that matching later compares plain property names. Asking for a
 * style picks one winning declaration per property and computes it to a number, a colour, a list
 * or text. Ancestors are consulted only when a winning value is an explicit `inherit`. Rules are
 * numbered as they are kept, and that number settles ties between equally specific selectors.
 */
#include "platform/css/Cascade.h"

#include "platform/core/Number.h"
#include "platform/css/Parser.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace vindemar::css {

namespace {

using Kind = Value::Kind;

// In the same order as the values that `spread` returns, because `expand` pairs the two by index.
const QStringList Sides = {"top", "right", "bottom", "left"};

bool isLength(const Value& value)
{
    if (value.kind == Kind::Number)
        return true;
    if (value.kind != Kind::Dimension)
        return false;
    static const QStringList units = {"px", "em", "ex", "cm", "mm", "in", "pt", "pc", "rem", "vw", "vh"};
    return units.contains(value.unit);
}

bool isBorderWidth(const Value& value)
{
    return isLength(value) || value.isKeyword(u"thin") || value.isKeyword(u"medium")
           || value.isKeyword(u"thick");
}

bool isBorderStyle(const Value& value)
{
    static const QStringList styles = {"none",   "hidden", "dotted", "dashed", "solid",
                                       "double", "groove", "ridge",  "inset",  "outset"};
    return value.kind == Kind::Identifier && styles.contains(value.text.toLower());
}

// Any identifier passes, whether or not it names a colour, so callers that also accept other
// keywords must test for those first. The two locals only take the output of `readColour`.
bool isColour(const Value& value)
{
    QRgb colour = 0;
    bool hasAlpha = false;
    return value.kind == Kind::Identifier || readColour(ValueSpan(&value, 1), colour, hasAlpha);
}

bool isPadding(const Value& value)
{
    return isLength(value) || value.kind == Kind::Percentage;
}

bool isMargin(const Value& value)
{
    return isPadding(value) || value.isKeyword(u"auto");
}

/// Spreads one to four values over top, right, bottom and left as CSS does.
QList<Value> spread(const ValueList& values)
{
    switch (values.size()) {
    case 1:
        return {values[0], values[0], values[0], values[0]};
    case 2:
        return {values[0], values[1], values[0], values[1]};
    case 3:
        return {values[0], values[1], values[2], values[1]};
    // Four values. The caller has to refuse longer lists before it gets here, since a fifth value
    // would be ignored.
    default:
        return {values[0], values[1], values[2], values[3]};
    }
}

// Units not listed here keep their bare number: `2em` gives 2 and `10px` gives 10, while `2pc`
// gives 32.
double lengthInPixels(const Value& value)
{
    if (value.unit == u"cm")
        return value.number * 35.7142857;
    if (value.unit == u"mm")
        return value.number * 3.57142857;
    if (value.unit == u"in")
        return value.number * 90.7142857;
    if (value.unit == u"pt")
        return value.number * 1.33333333;
    if (value.unit == u"pc")
        return value.number * 16;
    return value.number;
}

/// A name is a colour only where a colour is expected, so that `float: left` stays a keyword.
ComputedValue compute(const ValueList& values, const QString& property)
{
    ComputedValue computed;
    computed.declared = values;
    const QList<ValueSpan> items = splitAtCommas(values);
    // Comes first, so a list stays a list of texts even when its items are lengths: `10px, 20px`
    // gives the items "10px" and "20px", not converted numbers.
    if (items.size() > 1) {
        computed.kind = ComputedValue::Kind::List;
        for (const ValueSpan item : items)
            computed.items.append(toString(item).trimmed());
        return computed;
    }
    if (values.size() == 1 && isLength(values[0])) {
        computed.kind = ComputedValue::Kind::Number;
        computed.number = lengthInPixels(values[0]);
        return computed;
    }
    // Only names depend on the property. A hash or a colour function is read as a colour wherever
    // it stands alone.
    const bool namesAColour = property == u"color" || property.endsWith(u"-color");
    if (values.size() == 1 && (values[0].kind != Kind::Identifier || namesAColour)
        && readColour(values, computed.colour, computed.hasAlpha)) {
        computed.kind = ComputedValue::Kind::Colour;
        return computed;
    }
    computed.kind = ComputedValue::Kind::Text;
    computed.text = toString(values).trimmed();
    return computed;
}

// A percentage is taken of `scale`, a plain number is used as it is: 50% gives 127.5 at scale 255
// and 0.5 at scale 1.
double channel(const Value& value, double scale)
{
    return value.kind == Kind::Percentage ? value.number * scale / 100 : value.number;
}

} // namespace

// Reads exactly one value. `colour` is written only on success, so a caller must not use it after
// false.
bool readColour(ValueSpan values, QRgb& colour, bool& hasAlpha)
{
    if (values.size() != 1)
        return false;
    const Value& value = values[0];
    hasAlpha = false;
    if (value.kind == Kind::Hash) {
        const QString digits = value.text;
        if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
            return false;
        // CSS writes the alpha last, but QColor expects it first in eight digits: `#11223380` is
        // handed over as `#80112233`.
        const QColor parsed = QColor::fromString(QString('#')
                                                 + (digits.size() == 8   ? digits.right(2) + digits.left(6)
                                                    : digits.size() == 4 ? digits.right(1) + digits.left(3)
                                                                         : digits));
        if (!parsed.isValid())
            return false;
        hasAlpha = digits.size() == 4 || digits.size() == 8;
        colour = parsed.rgba();
        return true;
    }
    if (value.kind == Kind::Identifier) {
        // Kept apart from the other names because it has an alpha to report; a named colour leaves
        // `hasAlpha` false.
        if (value.isKeyword(u"transparent")) {
            colour = 0;
            hasAlpha = true;
            return true;
        }
        const QColor parsed = QColor::fromString(value.text.toLower());
        if (!parsed.isValid())
            return false;
        colour = parsed.rgba();
        return true;
    }
    if (value.kind != Kind::Function)
        return false;
    const QString name = value.text.toLower();
    QList<Value> arguments;
    // Flattens the groups between commas and skips slashes, so `rgba(1, 2, 3, 0.5)` and `rgb(1 2 3
    // / 0.5)` both arrive as four arguments.
    for (const ValueSpan part : splitAtCommas(value.children)) {
        for (const Value& each : part) {
            if (!each.isDelimiter(u"/"))
                arguments.append(each);
        }
    }
    const bool withAlpha = arguments.size() == 4;
    if (arguments.size() != 3 && !withAlpha)
        return false;
    // Infinities and NaN are refused here because a NaN passes through `std::clamp` unchanged, and
    // converting it to int is undefined.
    if (!std::ranges::all_of(
            arguments, [](const Value& each) { return each.isNumeric() && std::isfinite(each.number); }))
        return false;
    const double alpha = withAlpha ? std::clamp(channel(arguments[3], 1), 0.0, 1.0) : 1.0;
    QColor parsed;
    if (name == u"rgb" || name == u"rgba") {
        auto part = [&](int i) {
            return int(std::clamp(roundHalfUp(channel(arguments[i], 255)), 0.0, 255.0));
        };
        parsed = QColor(part(0), part(1), part(2));
    } else if (name == u"hsl" || name == u"hsla") {
        // `std::fmod` keeps the sign of its first argument, so a full turn is added and the
        // remainder taken again: -90 becomes 270, then 0.75. A hue of 360 becomes 0, the same red.
        const double hue = std::fmod(std::fmod(arguments[0].number, 360) + 360, 360) / 360;
        auto part = [&](int i) { return std::clamp(arguments[i].number / 100, 0.0, 1.0); };
        parsed = QColor::fromHslF(float(hue), float(part(1)), float(part(2)));
    } else {
        return false;
    }
    parsed.setAlphaF(float(alpha));
    // Tells how the colour was written, not whether it is see-through: `rgba(1, 2, 3)` counts as
    // having an alpha although it is opaque.
    hasAlpha = withAlpha || name.endsWith('a');
    colour = parsed.rgba();
    return true;
}

QString ComputedValue::toString() const
{
    switch (kind) {
    case Kind::Number:
        return numberToText(number);
    case Kind::Colour:
        // The mask drops the alpha byte, and the padding keeps leading zeros: 0xff00000f becomes
        // "#00000f".
        return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QChar('0'));
    case Kind::List:
        return items.join(' ');
    case Kind::Text:
        break;
    }
    return text;
}

const ComputedValue* ComputedStyle::value(const QString& property) const
{
    const auto found = m_values.constFind(property);
    // Points into the style's own hash, so the pointer must not be kept beyond a later `set` or
    // the style's lifetime.
    return found == m_values.cend() ? nullptr : &found.value();
}

double ComputedStyle::number(const QString& property, double fallback) const
{
    const ComputedValue* found = value(property);
    return found && found->kind == ComputedValue::Kind::Number ? found->number : fallback;
}

QString ComputedStyle::text(const QString& property) const
{
    const ComputedValue* found = value(property);
    return found ? found->toString() : QString();
}

Cascade::Cascade(QString medium)
    : m_medium(std::move(medium))
{
}

void Cascade::parse(const QString& text)
{
    add(css::parse(text));
}

void Cascade::add(const Stylesheet& sheet)
{
    // The sheet's own problems are taken over whatever its media. Those that `expand` finds are
    // recorded only for rules that apply to this medium.
    m_errors.append(sheet.errors);
    m_warnings.append(sheet.warnings);
    for (const StyleRule& rule : sheet.rules) {
        if (!rule.appliesTo(m_medium))
            continue;
        // The count of rules kept so far serves as the order. It runs on across sheets, so a later
        // sheet wins a tie against an earlier one.
        Rule kept{rule.selectors, {}, m_rules.size()};
        for (const Declaration& declaration : rule.declarations)
            expand(declaration, kept.declarations);
        if (!kept.declarations.isEmpty())
            m_rules.append(std::move(kept));
    }
}

void Cascade::clear()
{
    m_rules.clear();
    m_errors.clear();
    m_warnings.clear();
}

// Appends the longhands that a declaration stands for. A plain return drops the declaration
// quietly, while `fail` also records an error with its line. Longhands keep the order of their
// declarations, on which `declared` relies within a rule.
void Cascade::expand(const Declaration& declaration, QList<Longhand>& into)
{
    const QString& name = declaration.property;
    const ValueList& values = declaration.values;
    const bool important = declaration.isImportant;
    auto fail = [&](const QString& why) {
        m_errors.append({declaration.line, QStringLiteral("Dropped the declaration of %1").arg(name), why});
    };
    auto put = [&](const QString& property, ValueList taken) {
        into.append({property, std::move(taken), important});
    };
    // Only a lone `inherit` counts. It bypasses the checks on kinds of value below and is copied
    // to every longhand, to be resolved in `style`.
    const bool inherits = values.size() == 1 && values[0].isKeyword(u"inherit");

    // A border shorthand: width, style and colour, each at most once and in any order.
    const bool allSides = name == u"border";
    // Skips the seven characters of "border-": `border-top` leaves "top", a side, while
    // `border-width` leaves "width" and goes on to the table below.
    const bool oneSide = name.startsWith(u"border-") && Sides.contains(name.mid(7));
    if (allSides || oneSide) {
        const QStringList sides = allSides ? Sides : QStringList{name.mid(7)};
        ValueList width, style, colour;
        if (inherits) {
            width = style = colour = values;
        } else {
            for (const Value& value : values) {
                // The order of these tests matters: `isColour` takes any identifier, so `thin` and
                // `solid` must be tried as width and style first. In `1px solid red blue` the
                // colour is already taken when `blue` comes, so it falls to the occupied width and
                // the declaration fails.
                ValueList& slot = isBorderWidth(value) && width.isEmpty()   ? width
                                  : isBorderStyle(value) && style.isEmpty() ? style
                                  : isColour(value) && colour.isEmpty()     ? colour
                                                                            : width;
                if (!slot.isEmpty())
                    return fail(QStringLiteral("\"%1\" is no width, style or colour").arg(value.toString()));
                slot.append(value);
            }
        }
        // Runs only after every value has found its slot, so a failed shorthand leaves no
        // longhands behind. A part left out writes nothing: `border: 1px solid` leaves a colour
        // set by another rule standing.
        for (const QString& side : sides) {
            const QString prefix = "border-" + side;
            if (!width.isEmpty())
                put(prefix + "-width", width);
            if (!style.isEmpty())
                put(prefix + "-style", style);
            if (!colour.isEmpty())
                put(prefix + "-color", colour);
        }
        return;
    }

    // Properties of up to four sides, and their longhands.
    struct Boxed {
        QString prefix;
        QString suffix;
        bool (*accepts)(const Value&);
    };
    // The side goes between prefix and suffix: "border" and "-width" give `border-top-width`,
    // while "padding" with no suffix gives `padding-top`.
    static const QList<Boxed> boxed = {{"border", "-width", isBorderWidth},
                                       {"border", "-style", isBorderStyle},
                                       {"border", "-color", isColour},
                                       {"padding", "", isPadding},
                                       {"margin", "", isMargin}};
    for (const Boxed& kind : boxed) {
        const QString shorthand = kind.prefix + kind.suffix;
        const bool accepted =
            inherits || std::ranges::all_of(values, [&](const Value& value) { return kind.accepts(value); });
        if (name == shorthand) {
            if (values.size() > 4)
                return fail(QStringLiteral("it takes four values at most"));
            // One value of the wrong kind drops the whole shorthand, without an error.
            if (!accepted)
                return;
            const QList<Value> perSide = spread(values);
            // `padding: 1px 2px` writes 1px for top and bottom and 2px for right and left. An
            // `inherit` goes to all four sides.
            for (int i = 0; i < 4; ++i)
                put(kind.prefix + '-' + Sides[i] + kind.suffix, {perSide[i]});
            return;
        }
        for (const QString& side : Sides) {
            if (name == kind.prefix + '-' + side + kind.suffix) {
                if (values.size() > 1)
                    return fail(QStringLiteral("it takes one value"));
                if (accepted)
                    put(name, values);
                return;
            }
        }
    }

    if (name == u"background-color") {
        if (values.size() > 1)
            return fail(QStringLiteral("it takes one value"));
        if (inherits || isColour(values[0]))
            put(name, values);
        return;
    }
    if (name == u"display") {
        static const QStringList displays = {"inline", "inline-block", "block", "table-row", "table-cell"};
        // Unlike its neighbours, a `display` with several values is dropped without an error.
        if (values.size() == 1
            && (inherits
                || (values[0].kind == Kind::Identifier && displays.contains(values[0].text.toLower()))))
            put(name, values);
        return;
    }
    if (name == u"tab-stops") {
        // Items are parted by commas; blanks alone do not part them.
        for (const ValueSpan item : splitAtCommas(values)) {
            // `10, 20` makes two items of one value each and passes; `10 20` makes one item of two
            // values and fails.
            if (item.size() != 1)
                return fail(QStringLiteral("tab stops are parted by commas"));
        }
        put(name, values);
        return;
    }
    if (values.size() > 1 && splitAtCommas(values).size() == 1 && name != u"font-family"
        && name != u"text-decoration" && name != u"font") {
        static const QStringList single = {"position", "float",       "width",     "height", "overflow",
                                           "left",     "right",       "top",       "bottom", "font-size",
                                           "color",    "font-weight", "font-style"};
        if (single.contains(name))
            return fail(QStringLiteral("it takes one value"));
    }
    // Reached without a check on the kind of value, and also by properties that this function does
    // not know. `width: left` is kept, and `compute` turns it into text.
    put(name, values);
}

// Finds the winning declaration for each property, leaving `inherit` unresolved. The lists
// returned belong to `m_rules`, so they must be used before a sheet is added or the cascade is
// cleared.
QHash<QString, const ValueList*> Cascade::declared(const xml::Node& element) const
{
    struct Winner {
        const Longhand* declaration;
        Specificity specificity;
        qsizetype order;
    };
    QHash<QString, Winner> winners;
    for (const Rule& rule : m_rules) {
        std::optional<Specificity> best;
        for (const Selector& selector : rule.selectors) {
            // A rule counts with its most specific selector that matches. Selectors that could not
            // raise the best so far are not matched at all.
            if ((!best || *best < selector.specificity) && selector.matches(element))
                best = selector.specificity;
        }
        if (!best)
            continue;
        for (const Longhand& declaration : rule.declarations) {
            auto found = winners.find(declaration.property);
            if (found != winners.end()) {
                const Winner& held = found.value();
                // An important newcomer passes both tests against a plain holder and replaces it,
                // however specific the holder is.
                if (held.declaration->isImportant && !declaration.isImportant)
                    continue;
                // The comparison is strict, so a full tie goes to the newcomer. That is how
                // `color: red; color: blue` within one rule ends up blue.
                if (held.declaration->isImportant == declaration.isImportant
                    && std::tie(held.specificity, held.order) > std::tie(*best, rule.order))
                    continue;
            }
            winners.insert(declaration.property, {&declaration, *best, rule.order});
        }
    }
    QHash<QString, const ValueList*> values;
    for (auto it = winners.cbegin(); it != winners.cend(); ++it)
        values.insert(it.key(), &it.value().declaration->values);
    return values;
}

ComputedStyle Cascade::style(const xml::Node& element) const
{
    auto inherits = [](const ValueList* values) {
        return values->size() == 1 && (*values)[0].isKeyword(u"inherit");
    };
    // `nearest` holds, for each property, the value of the nearest ancestor that has it.
    auto settle = [&](const QHash<QString, const ValueList*>& values,
                      const QHash<QString, ComputedValue>& nearest) {
        ComputedStyle style;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (!inherits(it.value())) {
                style.set(it.key(), compute(*it.value(), it.key()));
            } else if (const auto found = nearest.constFind(it.key()); found != nearest.cend()) {
                style.set(it.key(), found.value());
            }
        }
        return style;
    };

    const QHash<QString, const ValueList*> own = declared(element);
    // Going through a QHash yields its values, here the declared lists. Without an `inherit` among
    // them the ancestors cannot matter, and the walk up the tree is skipped.
    if (std::ranges::none_of(own, inherits))
        return settle(own, {});

    // Each ancestor is styled once, from the top down, so that deep nesting stays linear.
    QList<xml::Node> ancestors;
    for (xml::Node above = element.parent(); above && above.isElement(); above = above.parent())
        ancestors.append(above);
    QHash<QString, ComputedValue> nearest;
    for (auto above = ancestors.crbegin(); above != ancestors.crend(); ++above) {
        // At this point `nearest` holds only what lies above this ancestor, so its own `inherit`
        // resolves against those values before its results overwrite them. If only the grandparent
        // sets `color: red`, an element with `color: inherit` still gets red.
        const ComputedStyle style = settle(declared(*above), nearest);
        for (const QString& property : style.properties())
            nearest.insert(property, *style.value(property));
    }
    return settle(own, nearest);
}

} // namespace vindemar::css
