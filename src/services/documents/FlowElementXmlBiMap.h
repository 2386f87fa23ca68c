#pragma once

#include "platform/xml/Node.h"

#include <QHash>

#include <memory>

namespace vindemar {

namespace textflow {
class FlowElement;
}

/// Pairs rendered elements with the nodes that they came from, and finds either by the other in constant
/// time.
///
/// It does not keep an element alive, and forgets one that has gone. An element's `getTextFlow()` tells
/// whether it is still part of a flow.
template <typename Element>
class ElementXmlBiMap {
public:
    void add(const std::shared_ptr<Element>& element, const xml::Node& node)
    {
        if (m_nodes.size() >= m_nextSweep)
            sweep();
        m_nodes.insert(element.get(), {element, node});
        m_elements[node].append(element);
    }

    /// The node that the element was last paired with.
    xml::Node getXML(const Element* element) const
    {
        const Pair pair = m_nodes.value(element);
        return pair.element.expired() ? xml::Node() : pair.node;
    }

    /// The first of the elements paired with this very node that is still part of a flow.
    std::shared_ptr<Element> getFlowElement(const xml::Node& node) const
    {
        for (const std::weak_ptr<Element>& candidate : m_elements.value(node)) {
            if (auto element = candidate.lock(); element && element->getTextFlow())
                return element;
        }
        return nullptr;
    }

    void clear()
    {
        m_nodes.clear();
        m_elements.clear();
    }

private:
    struct Pair {
        std::weak_ptr<Element> element;
        xml::Node node;
    };

    /// Drops the pairs of past renderings, each time the map has doubled.
    void sweep()
    {
        m_nodes.removeIf([](const auto& entry) { return entry.value().element.expired(); });
        for (auto& elements : m_elements)
            elements.removeIf([](const std::weak_ptr<Element>& element) { return element.expired(); });
        m_elements.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
        m_nextSweep = 2 * m_nodes.size() + 64;
    }

    QHash<const Element*, Pair> m_nodes;
    QHash<xml::Node, QList<std::weak_ptr<Element>>> m_elements;
    qsizetype m_nextSweep = 0;
};

using FlowElementXmlBiMap = ElementXmlBiMap<textflow::FlowElement>;

} // namespace vindemar
