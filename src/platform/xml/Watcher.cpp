/*
 * Enrols a watcher on its node until it ends; the node lists bare pointers. A change goes from its
 * element up to the root, nearest watchers first. Handles gathered on the way keep those lists
 * alive during the calls.
 */
#include "platform/xml/Watcher.h"

#include "platform/xml/NodeData.h"

#include <algorithm>

namespace vindemar::xml {

Watcher::Watcher(Node node, std::function<void(const Change&)> onChange)
    : m_node(std::move(node))
    , m_onChange(std::move(onChange))
{
    if (m_node)
        m_node.m_data->watchers.push_back(this);
}

Watcher::~Watcher()
{
    if (m_node)
        std::erase(m_node.m_data->watchers, this);
}

void Watcher::announce(const Change& change)
{
    // Gathered first and checked again at each turn, because a watcher may end itself or another.
    std::vector<std::pair<Node, Watcher*>> audience;
    for (NodeData* node = change.element.m_data; node; node = node->parent) {
        for (Watcher* watcher : node->watchers)
            audience.emplace_back(node->handle(), watcher);
    }

    for (const auto& [node, watcher] : audience) {
        const std::vector<Watcher*>& present = node.m_data->watchers;
        if (std::ranges::find(present, watcher) != present.end()) {
            // Copied, because the call may destroy the watcher and the function with it.
            const auto onChange = watcher->m_onChange;
            onChange(change);
        }
    }
}

} // namespace vindemar::xml
