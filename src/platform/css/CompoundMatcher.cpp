/*
 * Decides whether one element meets a list of conditions, handing each condition to the overload
 * of holds() for its type. matches() and the overload for IsNoneOf call each other, so negations
 * can nest. Most tests on position share m_places, which placesOf() fills for a whole family of
 * siblings at the first question about one of them; later questions about that family are lookups.
 */
#include "platform/css/CompoundMatcher.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace vindemar::css {

namespace {

using Type = std::pair<QString, QString>;

Type typeOf(const xml::Node& element)
{
    return {element.namespaceUri(), element.localName()};
}

bool hasWord(QStringView text, QStringView word)
{
    // An empty run before a leading blank is skipped, so an empty word is never found.
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if(start, text.end(), isBlank);
        if (start != end && QStringView(start, end) == word)
            return true;
        start = std::find_if_not(end, text.end(), isBlank);
    }
    return false;
}

bool isOutermost(const HasPosition& condition, const xml::Node& element)
{
    const auto outwards = condition.fromEnd ? &xml::Node::nextSibling : &xml::Node::previousSibling;
    for (xml::Node node = (element.*outwards)(); node; node = (node.*outwards)()) {
        if (node.isElement() && (!condition.ofType || typeOf(node) == typeOf(element)))
            return false;
    }
    return true;
}

} // namespace

bool CompoundMatcher::matches(const Compound& compound, const xml::Node& element)
{
    // An empty compound matches any element, as the universal selector needs.
    return std::ranges::all_of(compound, [&](const Condition& condition) {
        return std::visit([&](const auto& each) { return holds(each, element); }, condition);
    });
}

bool CompoundMatcher::holds(const HasName& condition, const xml::Node& element)
{
    return element.localName() == condition.localName;
}

bool CompoundMatcher::holds(const HasAttribute& condition, const xml::Node& element)
{
    const QString actual = element.attribute(condition.name);
    const QString& wanted = condition.value;
    // Null means that the attribute is absent; an empty value goes on and satisfies Present.
    if (actual.isNull())
        return false;

    switch (condition.test) {
        using enum HasAttribute::Test;
    case Present:
        return true;
    case Equals:
        return actual == wanted;
    case HasWord:
        return hasWord(actual, wanted);
    case EqualsUpToDash:
        // The value en accepts en and en-GB, but not english.
        return actual == wanted || actual.startsWith(wanted + '-');
    case StartsWith:
        // Qt finds an empty string at the start of any string, so without the check an empty value
        // would match whenever the attribute exists.
        return !wanted.isEmpty() && actual.startsWith(wanted);
    case EndsWith:
        return !wanted.isEmpty() && actual.endsWith(wanted);
    case Contains:
        return !wanted.isEmpty() && actual.contains(wanted);
    }
    return false;
}

bool CompoundMatcher::holds(const HasPosition& condition, const xml::Node& element)
{
    // First and last are by far the commonest, and need no count of all the siblings.
    if (condition.step == 0 && condition.offset == 1)
        return isOutermost(condition, element);

    const Places places = placesOf(element);
    const Place& place = condition.ofType ? places.amongType : places.amongAll;
    const qint64 distance = (condition.fromEnd ? place.fromEnd : place.fromStart) - condition.offset;
    // Must come before the remainder and the division, which need a step other than 0.
    if (condition.step == 0)
        return distance == 0;
    // The quotient is n. For -n+3, place 1 gives distance -2 and n = 2, which holds; place 5 gives
    // 2 and n = -2, which does not.
    return distance % condition.step == 0 && distance / condition.step >= 0;
}

bool CompoundMatcher::holds(const IsNoneOf& condition, const xml::Node& element)
{
    return std::ranges::none_of(condition.alternatives,
                                [&](const Compound& compound) { return matches(compound, element); });
}

bool CompoundMatcher::holds(IsRoot, const xml::Node& element)
{
    return !element.parent();
}

bool CompoundMatcher::holds(IsEmpty, const xml::Node& element)
{
    return !element.hasChildElements() && element.text().isEmpty();
}

CompoundMatcher::Places CompoundMatcher::placesOf(const xml::Node& element)
{
    if (!m_places.contains(element)) {
        const xml::Node parent = element.parent();
        const xml::NodeList siblings = parent ? parent.childElements() : xml::NodeList{element};

        QHash<Type, Place> counts;
        for (const xml::Node& sibling : siblings)
            ++counts[typeOf(sibling)].fromEnd;

        // The totals are counted down while fromStart goes up: of three siblings, the first gets 1
        // and 3, the last 3 and 1.
        Place all{0, siblings.size()};
        for (const xml::Node& sibling : siblings) {
            Place& type = counts[typeOf(sibling)];
            m_places.insert(sibling, {{++all.fromStart, all.fromEnd--}, {++type.fromStart, type.fromEnd--}});
        }
    }
    return m_places.value(element);
}

} // namespace vindemar::css
