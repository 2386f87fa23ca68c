#pragma once

#include "platform/css/Condition.h"
#include "platform/xml/Node.h"

#include <QHash>

namespace vindemar::css {

/// Tests single elements. It remembers their positions, so it must not outlive a change to the tree.
class CompoundMatcher {
public:
    bool matches(const Compound& compound, const xml::Node& element);

private:
    struct Place {
        qsizetype fromStart = 0;
        qsizetype fromEnd = 0;
    };

    struct Places {
        Place amongAll;
        Place amongType;
    };

    bool holds(const HasName& condition, const xml::Node& element);
    bool holds(const HasAttribute& condition, const xml::Node& element);
    bool holds(const HasPosition& condition, const xml::Node& element);
    bool holds(const IsNoneOf& condition, const xml::Node& element);
    bool holds(IsRoot, const xml::Node& element);
    bool holds(IsEmpty, const xml::Node& element);
    bool holds(Never, const xml::Node&) { return false; }

    Places placesOf(const xml::Node& element);

    QHash<xml::Node, Places> m_places;
};

} // namespace vindemar::css
