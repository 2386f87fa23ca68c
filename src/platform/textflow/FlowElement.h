#pragma once

#include "platform/textflow/Composition.h"

#include <functional>
#include <memory>
#include <vector>

namespace vindemar::textflow {

class FlowElement;
using FlowElementPtr = std::shared_ptr<FlowElement>;

/// One element of a styled tree that other code holds on to: what a document node was turned into, with
/// the formats its style gave it. The tree is laid out by turning it into a `Flow` (`FlowTree::lay`),
/// which pairs each element with the flow element that shows it.
///
/// Elements are shared, so that maps and controls can keep one while the tree goes on; an element that
/// has left its tree, or whose tree has been released, has no text flow.
class FlowElement : public std::enable_shared_from_this<FlowElement> {
public:
    using Kind = Element::Kind;

    explicit FlowElement(Kind kind, QString typeName = {});
    virtual ~FlowElement();
    FlowElement(const FlowElement&) = delete;
    FlowElement& operator=(const FlowElement&) = delete;

    Kind kind() const { return m_kind; }
    /// The name that style rules know it by ("p", "b", "input"); a default of its kind until set.
    const QString& typeName() const { return m_typeName; }
    void setTypeName(const QString& name);
    bool hasDefaultTypeName() const { return m_typeNameIsDefault; }
    /// The name of its class, for dumps.
    virtual QString className() const;

    QString id;
    QString styleName;

    FlowElement* parent() const { return m_parent; }
    const std::vector<FlowElementPtr>& children() const { return m_children; }
    void append(FlowElementPtr child);
    /// Takes the children from `from` on, in order.
    std::vector<FlowElementPtr> takeChildren(size_t from);
    bool isLeaf() const;
    /// This element when it is a leaf, or else the first leaf below it; null when there is none.
    FlowElement* firstLeaf();

    /// The root of the tree that holds this element, while that root is in use.
    virtual FlowElement* getTextFlow() const;

    /// A span's characters.
    const QString& text() const { return m_text; }
    virtual void setText(const QString& text);

    /// The formats that its style gives it; inherited as in a `Flow`.
    Format format;
    /// Formats set on it directly, which win over `format`.
    Format ownFormat;
    /// Gives `format` when the tree is laid out after the element was made or invalidated; null to keep
    /// what is set.
    std::function<Format(const FlowElement&)> resolveFormat;
    /// `format` holds what `resolveFormat` gave.
    bool isFormatResolved = false;

    /// An img's or a box's room, source and float ("left", "right" or empty).
    QSizeF objectSize;
    QString source;
    QString floatSide;

    /// Where it was laid out last: the flow element that shows it, or null.
    const Element* shown() const { return m_shown; }
    /// Every element of a class, in document order.
    template <typename T>
    std::vector<std::shared_ptr<T>> elementsOf()
    {
        std::vector<std::shared_ptr<T>> found;
        walk([&found](FlowElement& element) {
            if (auto cast = std::dynamic_pointer_cast<T>(element.shared_from_this()))
                found.push_back(std::move(cast));
        });
        return found;
    }
    void walk(const std::function<void(FlowElement&)>& visit);

protected:
    /// Marks the tree as out of date, so that it is laid out again.
    void changed();

private:
    friend class FlowTree;

    Kind m_kind;
    QString m_typeName;
    bool m_typeNameIsDefault = true;
    QString m_text;
    FlowElement* m_parent = nullptr;
    std::vector<FlowElementPtr> m_children;
    const Element* m_shown = nullptr;
};

/// The root of a tree of `FlowElement`s and the `Flow` it was last laid out as.
class FlowTree : public FlowElement {
public:
    FlowTree();

    FlowElement* getTextFlow() const override;
    /// Ends its use: elements no longer report it as their text flow.
    void release() { m_released = true; }
    bool isReleased() const { return m_released; }

    /// Resolves the formats that are missing, turns the tree into a flow and pairs the elements with it.
    const Flow& lay();
    const Flow& flow() const { return m_flow; }
    /// Counts the changes of the elements' text and formats since it was made.
    int revision() const { return m_revision; }
    void markChanged() { ++m_revision; }
    /// Drops the resolved formats of an element and its descendants, so that they are resolved again.
    static void invalidate(FlowElement& element);

private:
    xml::Node markup(FlowElement& element);
    void pair(FlowElement& element, const Element& shown);

    Flow m_flow;
    int m_revision = 0;
    bool m_released = false;
};

} // namespace vindemar::textflow
