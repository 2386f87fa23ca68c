#pragma once

#include "platform/css/Stylesheet.h"

#include <QHash>
#include <QRgb>
#include <QStringList>

namespace vindemar::css {

/// The value that the cascade settled on for one property of one element.
struct ComputedValue {
    enum class Kind {
        /// Pixels, or the bare number of a number, an em or an ex.
        Number,
        /// `colour` holds it; `hasAlpha` for rgba, hsla and hexadecimal with four or eight digits.
        Colour,
        /// Percentages, keywords and anything else, as CSS text: "50%", "left".
        Text,
        /// A list separated by commas, each item as CSS text.
        List
    };

    Kind kind = Kind::Text;
    double number = 0;
    QRgb colour = 0;
    bool hasAlpha = false;
    QString text{};
    QStringList items{};
    /// What was declared, as read.
    ValueList declared{};

    /// The colour as CSS keeps it: 0xRRGGBB, or with the alpha in the top byte when it has one.
    quint32 colourNumber() const { return hasAlpha ? colour : (colour & 0xffffff); }
    /// Numbers as the shortest decimal, colours as #rrggbb, lists joined by blanks.
    QString toString() const;
};

/// The properties that rules set on one element. A property that no rule sets is absent: nothing is
/// inherited but through an explicit `inherit`, and declared defaults do not appear.
class ComputedStyle {
public:
    bool has(const QString& property) const { return m_values.contains(property); }
    const ComputedValue* value(const QString& property) const;
    /// A number, or `fallback` when the property is absent or not a number.
    double number(const QString& property, double fallback = 0) const;
    /// Any value as text; empty when absent.
    QString text(const QString& property) const;
    QStringList properties() const { return m_values.keys(); }
    bool isEmpty() const { return m_values.isEmpty(); }

    void set(const QString& property, const ComputedValue& value) { m_values.insert(property, value); }

private:
    QHash<QString, ComputedValue> m_values;
};

/// A stack of stylesheets, read in order, that gives the style of an element for one medium.
///
/// Shorthands (border, border-side, border-width, border-style, border-color, padding, margin) are spread
/// over their longhands when a sheet is added. A value that a property does not take is dropped quietly,
/// such as `display: none`; a broken shorthand or a property given too many values is an error. Of the
/// rules that match, an important declaration beats a plain one, then the more specific selector wins,
/// then the later rule.
class Cascade {
public:
    explicit Cascade(QString medium = {});

    /// Reads `text` as one more sheet, after those already added.
    void parse(const QString& text);
    void add(const Stylesheet& sheet);
    void clear();

    const QString& medium() const { return m_medium; }
    /// Of every sheet added, in order.
    const QList<Problem>& errors() const { return m_errors; }
    const QList<Problem>& warnings() const { return m_warnings; }
    qsizetype ruleCount() const { return m_rules.size(); }

    ComputedStyle style(const xml::Node& element) const;

private:
    struct Longhand {
        QString property;
        ValueList values;
        bool isImportant;
    };

    struct Rule {
        QList<Selector> selectors;
        QList<Longhand> declarations;
        qsizetype order;
    };

    void expand(const Declaration& declaration, QList<Longhand>& into);

    QString m_medium;
    QList<Rule> m_rules;
    QList<Problem> m_errors;
    QList<Problem> m_warnings;
};

/// The colour that values hold (#hex, rgb, rgba, hsl, hsla or a name); false when they hold none.
bool readColour(ValueSpan values, QRgb& colour, bool& hasAlpha);

} // namespace vindemar::css
