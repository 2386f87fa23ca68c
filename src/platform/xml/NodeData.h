#pragma once

#include "platform/xml/Node.h"

#include <vector>

namespace vindemar::xml {

class Watcher;

/// The storage behind a `Node`, for this folder only.
///
/// A parent owns its children. `holds` counts the handles on a node and those of its children that
/// are held, so any handle holds the root, and a tree is deleted when its root is no longer held.
/// Nothing here recurses: the depth of a tree is in the hands of whoever wrote the document.
struct NodeData {
    struct NamespaceDeclaration {
        QString prefix;
        QString uri;
    };

    struct Content {
        Node::Kind kind = Node::Kind::Null;
        QString localName{};
        QString prefix{};
        QString namespaceUri{};
        QString text{};
        QList<Attribute> attributes{};
        QList<NamespaceDeclaration> declarations{};
    };

    Node handle() { return Node(this); }
    void hold();
    void release();

    /// Adds a child that has no parent; last when `before` is null.
    void link(NodeData* child, NodeData* before);
    /// Leaves the parent. The node must be held.
    void unlink();

    /// The next node in document order that lies below `root`, or null.
    NodeData* following(const NodeData* root) const { return first ? first : followingOutside(root); }
    /// The same, passing over this node's children.
    NodeData* followingOutside(const NodeData* root) const;

    Content content;
    NodeData* parent = nullptr;
    NodeData* first = nullptr;
    NodeData* last = nullptr;
    NodeData* previous = nullptr;
    NodeData* next = nullptr;
    qsizetype holds = 0;
    std::vector<Watcher*> watchers{};
};

} // namespace vindemar::xml
