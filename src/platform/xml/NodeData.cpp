/*
 * Links nodes and counts the holds that keep their tree alive. Only a node's first hold and last
 * release pass on to its parent. When the root's count reaches zero, the whole tree is deleted.
 */
#include "platform/xml/NodeData.h"

namespace vindemar::xml {

namespace {

void deleteTree(NodeData* node)
{
    while (node) {
        if (NodeData* child = node->first) {
            // Taken off before going down, so the climb back finds the next child, or none, and
            // then deletes the node.
            node->first = child->next;
            node = child;
        } else {
            delete std::exchange(node, node->parent);
        }
    }
}

} // namespace

void NodeData::hold()
{
    NodeData* node = this;
    while (node && node->holds++ == 0)
        node = node->parent;
}

void NodeData::release()
{
    for (NodeData* node = this; --node->holds == 0; node = node->parent) {
        if (!node->parent)
            return deleteTree(node);
    }
}

void NodeData::link(NodeData* child, NodeData* before)
{
    child->parent = this;
    child->next = before;
    child->previous = before ? before->previous : last;
    (child->previous ? child->previous->next : first) = child;
    (before ? before->previous : last) = child;
    if (child->holds > 0)
        hold();
}

void NodeData::unlink()
{
    (previous ? previous->next : parent->first) = next;
    (next ? next->previous : parent->last) = previous;
    previous = next = nullptr;
    // Comes last: it may delete the old tree, which this node must have left by then.
    std::exchange(parent, nullptr)->release();
}

NodeData* NodeData::followingOutside(const NodeData* root) const
{
    const NodeData* node = this;
    while (node != root && !node->next)
        node = node->parent;
    return node == root ? nullptr : node->next;
}

} // namespace vindemar::xml
