/*
 * Matches whole selectors, either against one node or against a tree below a root. Both ways list
 * the elements in document order, including those outside that a combinator may reach, and let
 * Sweep link them by row number. Sweep then takes the steps from left to right, and each step
 * turns the set of elements matched so far into the next set. One CompoundMatcher serves a whole
 * call, so positions worked out for one step are reused by the others.
 */
#include "platform/css/Selector.h"

#include "platform/css/CompoundMatcher.h"
#include "platform/css/SelectorParser.h"

#include <algorithm>
#include <vector>

namespace vindemar::css {

namespace {

using Combinator = Selector::Combinator;

bool looksAtSiblings(const Selector::Step& step)
{
    return step.combinator == Combinator::NextSibling || step.combinator == Combinator::LaterSibling;
}

/// The element and those that a combinator can lead to from it, in document order.
xml::NodeList elementsLeadingTo(const xml::Node& element, bool withSiblings)
{
    xml::NodeList elements;
    // Combinators lead only to parents and earlier siblings, so climbing this way finds everything
    // needed. The nearest come first, and after the reversal the given element is last, which both
    // callers rely on.
    for (xml::Node above = element; above; above = above.parent()) {
        for (xml::Node node = above; node; node = withSiblings ? node.previousSibling() : xml::Node()) {
            if (node.isElement())
                elements.append(node);
        }
    }
    std::ranges::reverse(elements);
    return elements;
}

/// Matches a selector against many elements at once, in one pass over them for each step.
///
/// Nothing is tried twice, so the time is at most steps times elements, whatever the shape of the tree.
class Sweep {
public:
    /// The elements are in document order, and the parent of each is among them.
    explicit Sweep(const xml::NodeList& elements)
    {
        m_rows.reserve(elements.size());
        for (const xml::Node& element : elements) {
            const xml::Node parent = element.parent();
            Row row{element, std::ssize(m_rows) - 1, None};
            // Climbs from the row before until the parent is found; the last row left behind is
            // the previous sibling. If a holds b and d, and b holds c, then d starts at c, passes
            // b and stops at a, so its previous sibling is b.
            while (row.parent != None && m_rows[row.parent].element != parent)
                row.previous = std::exchange(row.parent, m_rows[row.parent].parent);
            m_rows.push_back(std::move(row));
        }
    }

    /// For each element, whether it matches.
    std::vector<bool> run(const Selector& selector, CompoundMatcher& matcher) const
    {
        std::vector<bool> matched(m_rows.size());
        std::vector<bool> reached(m_rows.size());
        for (const Selector::Step& step : selector.steps) {
            const bool isFirst = step.combinator == Combinator::None;
            const bool goesOn =
                step.combinator == Combinator::Descendant || step.combinator == Combinator::LaterSibling;
            const auto link = looksAtSiblings(step) ? &Row::previous : &Row::parent;

            std::vector<bool> next(m_rows.size());
            bool isAnyLeft = false;
            for (size_t index = 0; index < m_rows.size(); ++index) {
                const qsizetype from = m_rows[index].*link;
                // The linked row always lies earlier, so its entry in reached already belongs to
                // this step, while matched still holds the step before. Through reached, a match
                // is handed down any number of levels or siblings.
                reached[index] = isFirst || (from != None && (matched[from] || (goesOn && reached[from])));
                if (reached[index] && matcher.matches(step.compound, m_rows[index].element))
                    next[index] = isAnyLeft = true;
            }
            matched = std::move(next);
            if (!isAnyLeft)
                break;
        }
        return matched;
    }

private:
    static constexpr qsizetype None = -1;

    struct Row {
        xml::Node element;
        qsizetype parent;
        qsizetype previous;
    };

    std::vector<Row> m_rows;
};

} // namespace

bool Selector::matches(const xml::Node& node) const
{
    CompoundMatcher matcher;
    // Tests the last compound first, since most nodes fail there and then need no list of
    // elements.
    if (!node.isElement() || !matcher.matches(steps.last().compound, node))
        return false;
    if (steps.size() == 1)
        return true;
    const Sweep sweep(elementsLeadingTo(node, std::ranges::any_of(steps, looksAtSiblings)));
    return sweep.run(*this, matcher).back();
}

xml::NodeList select(const xml::Node& root, const QString& selector)
{
    // Parsed before the root is looked at, so an invalid selector throws even if the root is no
    // element.
    const QList<Selector> group = parseSelectors(selector);
    if (!root.isElement())
        return {};

    xml::NodeList elements = elementsLeadingTo(root, true);
    // Rows before this one only give context to combinators and are never returned.
    const qsizetype rootIndex = elements.size() - 1;
    elements += root.descendants();

    const Sweep sweep(elements);
    CompoundMatcher matcher;
    std::vector<bool> isFound(elements.size());
    for (const Selector& each : group) {
        const std::vector<bool> matched = sweep.run(each, matcher);
        // Merging by row returns an element once, even if several selectors of the group match it.
        std::transform(matched.begin(), matched.end(), isFound.begin(), isFound.begin(), std::logical_or());
    }

    xml::NodeList found;
    for (qsizetype index = rootIndex; index < elements.size(); ++index) {
        if (isFound[index])
            found.append(elements.at(index));
    }
    return found;
}

} // namespace vindemar::css
