#pragma once

#include "platform/xml/Settings.h"

#include <QAnyStringView>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <utility>

namespace vindemar::xml {

class Node;
struct NodeData;

using NodeList = QList<Node>;

struct Attribute {
    /// With its prefix, if it has one.
    QString name;
    QString value;
    QString namespaceUri{};
};

/// A counted handle to one node of an XML tree.
///
/// Copies of a handle are the same node, and `==` compares identity. A handle keeps the whole tree
/// around its node alive. As with a pointer, a `const` handle can still change its node.
///
/// A null handle can be read, and is empty in every respect, so look-ups chain without checks:
/// `root.child("head").child("title").text()`. Changing one throws.
///
/// Look-ups by name find elements of that name in no namespace. A tree belongs to one thread.
class Node {
public:
    enum class Kind { Null, Element, Text, CData, ProcessingInstruction };

    static Node element(const QString& name, const QList<Attribute>& attributes = {});
    static Node textNode(const QString& text);
    static Node cdata(const QString& text);

    Node() = default;
    Node(const Node& other);
    Node(Node&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
    {
    }
    Node& operator=(Node other) noexcept
    {
        std::swap(m_data, other.m_data);
        return *this;
    }
    ~Node();

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Node&) const = default;
    friend size_t qHash(const Node& node, size_t seed = 0) { return ::qHash(node.m_data, seed); }

    Kind kind() const;
    bool isElement() const { return kind() == Kind::Element; }
    /// True for plain text and for CDATA.
    bool isText() const { return kind() == Kind::Text || kind() == Kind::CData; }

    /// An element's name without its prefix, or a processing instruction's target.
    const QString& localName() const;
    const QString& namespaceUri() const;
    /// True for an element of this name in no namespace.
    bool isNamed(QAnyStringView name) const;
    void setLocalName(const QString& name) const;

    /// In document order. Namespace declarations are not among them.
    const QList<Attribute>& attributes() const;
    bool hasAttribute(QAnyStringView name) const;
    /// Null when the attribute is absent, and never when it is present.
    QString attribute(QAnyStringView name) const;
    /// The attribute as `toNumber` reads it, so 0 when it is absent.
    double numberAttribute(QAnyStringView name) const;
    /// A new attribute goes last; an existing one keeps its place.
    void setAttribute(const QString& name, const QString& value) const;
    void setAttribute(const QString& name, double value) const;
    void removeAttribute(QAnyStringView name) const;

    Node parent() const;
    Node firstChild() const;
    Node lastChild() const;
    Node nextSibling() const;
    Node previousSibling() const;
    /// The position among all of the parent's children; -1 without a parent.
    qsizetype childIndex() const;

    /// Children of every kind.
    NodeList children() const;
    NodeList children(QAnyStringView name) const;
    Node child(QAnyStringView name) const;
    NodeList childElements() const;
    bool hasChildElements() const;
    /// The elements below this node, in document order.
    NodeList descendants() const;
    NodeList descendants(QAnyStringView name) const;

    /// The text of a text node; of an element, the text and CDATA directly in it, joined.
    QString text() const;
    /// Replaces an element's children by one text.
    void setText(const QString& text) const;

    /// A node that is already in a tree is moved. Each of these returns the node put in.
    Node appendChild(const Node& child) const;
    /// Appends when `before` is null.
    Node insertChild(const Node& child, const Node& before) const;
    Node replaceChild(const Node& old, const Node& replacement) const;
    /// Takes this node out of its parent. It lives on as a tree of its own.
    void remove() const;
    void removeChildren() const;

    /// A new tree that equals the one below this node.
    Node copy() const;
    /// The same, without the children.
    Node shallowCopy() const;
    /// A tree that nobody else can reach: this one if this is the only handle to it, or else a copy.
    Node unshared() &&;

    /// The default namespace that this element declares; null when it declares none.
    QString declaredNamespace() const;
    /// Changes that declaration, and moves the elements under it to the new namespace. Null removes it.
    void setDeclaredNamespace(const QString& uri) const;

    /// The markup of this node and everything below it.
    QString toXMLString(const Settings& settings = Settings::current()) const;

private:
    friend struct NodeData;
    friend class Watcher;

    explicit Node(NodeData* data);
    NodeData& writableElement() const;

    NodeData* m_data = nullptr;
};

} // namespace vindemar::xml
