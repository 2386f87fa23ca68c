#pragma once

// The parts that a selector is made of.

#include <QList>
#include <QString>

#include <variant>

namespace vindemar::css {

struct Condition;

/// Conditions on one element, all of which must hold: `a.b[c]`. The universal selector has none.
using Compound = QList<Condition>;

struct HasName {
    QString localName;
};

/// Also stands for `#id` and `.class`.
struct HasAttribute {
    enum class Test { Present, Equals, HasWord, EqualsUpToDash, StartsWith, EndsWith, Contains };

    QString name;
    Test test = Test::Present;
    QString value{};
};

/// The element's place among its sibling elements, counted from 1, is `step * n + offset` for an n >= 0.
struct HasPosition {
    qint64 step = 0;
    qint64 offset = 1;
    bool fromEnd = false;
    bool ofType = false;
};

struct IsRoot {};
struct IsEmpty {};
/// A state such as `:hover`, or a pseudo-element: nothing that a node of the tree can be.
struct Never {};

struct IsNoneOf {
    QList<Compound> alternatives;
};

struct Condition : std::variant<HasName, HasAttribute, HasPosition, IsRoot, IsEmpty, Never, IsNoneOf> {
    using variant::variant;
};

} // namespace vindemar::css
