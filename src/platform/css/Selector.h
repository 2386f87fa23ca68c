#pragma once

#include "platform/core/Error.h"
#include "platform/css/Condition.h"
#include "platform/xml/Node.h"

#include <compare>

namespace vindemar::css {

/// Says why a selector cannot be read.
class SelectorError : public Error {
public:
    using Error::Error;
};

/// The weight of a selector in the cascade; the greater wins.
struct Specificity {
    auto operator<=>(const Specificity&) const = default; // NOLINT(modernize-use-nullptr): nothing to change

    qsizetype ids = 0;
    /// With attributes and pseudo-classes.
    qsizetype classes = 0;
    /// With pseudo-elements.
    qsizetype types = 0;
};

/// One selector of a group, such as `unit > exercise.done`. Names and values are case-sensitive.
struct Selector {
    enum class Combinator { None, Descendant, Child, NextSibling, LaterSibling };

    struct Step {
        /// How this step's element stands to that of the step before; `None` for the first.
        Combinator combinator;
        Compound compound;
    };

    /// False for any node but an element.
    bool matches(const xml::Node& node) const;

    /// From left to right; never empty.
    QList<Step> steps;
    Specificity specificity;
};

/// The elements at or below `root` that a selector, or any of a group, matches, in document order.
///
/// What lies around `root` in its tree counts for combinators and positions. Throws `SelectorError`.
xml::NodeList select(const xml::Node& root, const QString& selector);

} // namespace vindemar::css
