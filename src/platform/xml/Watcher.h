#pragma once

#include "platform/xml/Node.h"

#include <functional>

namespace vindemar::xml {

/// One change to an element, reported after it has been made.
struct Change {
    enum class Kind {
        AttributeAdded,
        AttributeChanged,
        AttributeRemoved,
        NodeAdded,
        NodeRemoved,
        NodeChanged,
        NameSet
    };

    Kind kind;
    /// The element whose attribute, children or name changed.
    Node element;
    /// The attribute's name, or the element's new one.
    QString name{};
    QString oldValue{};
    /// The child that came and the child that went; `NodeChanged` has both.
    Node added{};
    Node removed{};
};

/// Reports every change at or below a node for as long as it lives. Writing an equal value is no change.
class Watcher {
public:
    Watcher(Node node, std::function<void(const Change&)> onChange);
    ~Watcher();
    Q_DISABLE_COPY_MOVE(Watcher)

private:
    friend class Node;

    static void announce(const Change& change);

    Node m_node;
    std::function<void(const Change&)> m_onChange;
};

} // namespace vindemar::xml
