/*
 * Reads and edits a tree of linked NodeData through counted handles. Reads go through orEmpty, so
 * a null handle looks like an empty node, while edits of an element's content or additions to its
 * children go through writableElement, which throws for anything but an element. Insertion and
 * replacement make all their checks first, then relink the nodes, then tell Watcher, so a refused
 * edit leaves the tree as it was and watchers see the finished result.
 */
#include "platform/xml/Node.h"

#include "platform/core/Error.h"
#include "platform/core/Number.h"
#include "platform/xml/NodeData.h"
#include "platform/xml/Watcher.h"

#include <algorithm>

namespace vindemar::xml {

namespace {

// The empty node is static because accessors such as localName and attributes return references
// into it, which must outlive the call.
const NodeData& orEmpty(const NodeData* data)
{
    static const NodeData empty{};
    return data ? *data : empty;
}

bool isElementNode(const NodeData& node)
{
    return node.content.kind == Node::Kind::Element;
}

// The test keeps only a view of the name, so it must be used while the caller's string lives. An
// element that is in a default namespace does not match, even when its local name does.
auto named(QAnyStringView name)
{
    return [name](const NodeData& node) {
        return isElementNode(node) && node.content.namespaceUri.isEmpty() && name == node.content.localName;
    };
}

template <typename Test>
NodeList childrenWhere(const NodeData& parent, Test test)
{
    NodeList found;
    for (NodeData* node = parent.first; node; node = node->next) {
        if (test(*node))
            found.append(node->handle());
    }
    return found;
}

template <typename Test>
NodeList descendantsWhere(const NodeData& root, Test test)
{
    NodeList found;
    for (NodeData* node = root.first; node; node = node->following(&root)) {
        if (test(*node))
            found.append(node->handle());
    }
    return found;
}

qsizetype indexOf(const QList<Attribute>& attributes, QAnyStringView name)
{
    const auto found =
        std::ranges::find_if(attributes, [name](const Attribute& each) { return name == each.name; });
    return found == attributes.end() ? -1 : found - attributes.begin();
}

// Keeps null free to mean absent: an attribute or declaration that is present but holds a null
// string reads as empty.
QString notNull(const QString& text)
{
    return text.isNull() ? QString("") : text;
}

bool isDefaultDeclaration(const NodeData::NamespaceDeclaration& declaration)
{
    return declaration.prefix.isEmpty();
}

// The walk starts at the parent itself, so putting a node into itself is refused as well as
// putting it into a descendant. Either would close the tree into a loop, and walks such as this
// one would not end.
void requireInsertable(const Node& child, const Node& parent)
{
    if (!child)
        throw Error("A null XML node cannot be a child");
    for (Node above = parent; above; above = above.parent()) {
        if (above == child)
            throw Error("An XML node cannot be put inside itself");
    }
}

// A null child has a null parent and so is refused too, as the callers have already made sure that
// the parent is an element.
void requireChild(const Node& child, const Node& parent)
{
    if (child.parent() != parent)
        throw Error("The XML node is not a child of this element");
}

} // namespace

Node Node::element(const QString& name, const QList<Attribute>& attributes)
{
    // Going through setAttribute merges repeated names: a=1, b=2, a=3 gives a=3, b=2.
    Node node(new NodeData{{.kind = Kind::Element, .localName = name}});
    for (const Attribute& attribute : attributes)
        node.setAttribute(attribute.name, attribute.value);
    return node;
}

Node Node::textNode(const QString& text)
{
    return Node(new NodeData{{.kind = Kind::Text, .text = text}});
}

Node Node::cdata(const QString& text)
{
    return Node(new NodeData{{.kind = Kind::CData, .text = text}});
}

Node::Node(NodeData* data)
    : m_data(data)
{
    if (m_data)
        m_data->hold();
}

// Delegates so that the copy takes a hold of its own, which the destructor releases; unshared
// relies on this count.
Node::Node(const Node& other)
    : Node(other.m_data)
{
}

Node::~Node()
{
    if (m_data)
        m_data->release();
}

NodeData& Node::writableElement() const
{
    if (!isElement())
        throw Error("Only an XML element can be changed in this way");
    return *m_data;
}

Node::Kind Node::kind() const
{
    return orEmpty(m_data).content.kind;
}

const QString& Node::localName() const
{
    return orEmpty(m_data).content.localName;
}

const QString& Node::namespaceUri() const
{
    return orEmpty(m_data).content.namespaceUri;
}

bool Node::isNamed(QAnyStringView name) const
{
    return named(name)(orEmpty(m_data));
}

void Node::setLocalName(const QString& name) const
{
    const QString old = std::exchange(writableElement().content.localName, name);
    if (old != name)
        Watcher::announce({.kind = Change::Kind::NameSet, .element = *this, .name = name, .oldValue = old});
}

const QList<Attribute>& Node::attributes() const
{
    return orEmpty(m_data).content.attributes;
}

bool Node::hasAttribute(QAnyStringView name) const
{
    return indexOf(attributes(), name) >= 0;
}

QString Node::attribute(QAnyStringView name) const
{
    const qsizetype index = indexOf(attributes(), name);
    return index < 0 ? QString() : notNull(attributes()[index].value);
}

double Node::numberAttribute(QAnyStringView name) const
{
    return toNumber(attribute(name));
}

void Node::setAttribute(const QString& name, const QString& value) const
{
    QList<Attribute>& list = writableElement().content.attributes;
    const qsizetype index = indexOf(list, name);
    if (index < 0) {
        list.append({name, value});
        Watcher::announce({.kind = Change::Kind::AttributeAdded, .element = *this, .name = name});
    } else if (list.at(index).value != value) {
        const QString old = std::exchange(list[index].value, value);
        Watcher::announce(
            {.kind = Change::Kind::AttributeChanged, .element = *this, .name = name, .oldValue = old});
    }
}

void Node::setAttribute(const QString& name, double value) const
{
    setAttribute(name, numberToText(value));
}

void Node::removeAttribute(QAnyStringView name) const
{
    QList<Attribute>& list = writableElement().content.attributes;
    if (const qsizetype index = indexOf(list, name); index >= 0) {
        // Taken out by value, so the announcement still has the full name and the old value after
        // the attribute has left the list.
        const Attribute old = list.takeAt(index);
        Watcher::announce({.kind = Change::Kind::AttributeRemoved,
                           .element = *this,
                           .name = old.name,
                           .oldValue = old.value});
    }
}

Node Node::parent() const
{
    return Node(orEmpty(m_data).parent);
}

Node Node::firstChild() const
{
    return Node(orEmpty(m_data).first);
}

Node Node::lastChild() const
{
    return Node(orEmpty(m_data).last);
}

Node Node::nextSibling() const
{
    return Node(orEmpty(m_data).next);
}

Node Node::previousSibling() const
{
    return Node(orEmpty(m_data).previous);
}

qsizetype Node::childIndex() const
{
    // Counts the node itself and those before it, so a first child gets 0 and a third gets 2. The
    // cost grows with the position.
    qsizetype index = -1;
    if (orEmpty(m_data).parent) {
        for (const NodeData* node = m_data; node; node = node->previous)
            ++index;
    }
    return index;
}

NodeList Node::children() const
{
    return childrenWhere(orEmpty(m_data), [](const NodeData&) { return true; });
}

NodeList Node::children(QAnyStringView name) const
{
    return childrenWhere(orEmpty(m_data), named(name));
}

Node Node::child(QAnyStringView name) const
{
    NodeData* node = orEmpty(m_data).first;
    while (node && !named(name)(*node))
        node = node->next;
    return Node(node);
}

NodeList Node::childElements() const
{
    return childrenWhere(orEmpty(m_data), isElementNode);
}

bool Node::hasChildElements() const
{
    const NodeData* node = orEmpty(m_data).first;
    while (node && !isElementNode(*node))
        node = node->next;
    return node != nullptr;
}

NodeList Node::descendants() const
{
    return descendantsWhere(orEmpty(m_data), isElementNode);
}

NodeList Node::descendants(QAnyStringView name) const
{
    return descendantsWhere(orEmpty(m_data), named(name));
}

QString Node::text() const
{
    if (!isElement())
        return orEmpty(m_data).content.text;

    // Starts empty rather than null, so an element without text differs from a null handle, whose
    // text is null.
    QString joined("");
    for (Node node = firstChild(); node; node = node.nextSibling()) {
        if (node.isText())
            joined += node.m_data->content.text;
    }
    return joined;
}

void Node::setText(const QString& text) const
{
    // An empty text leaves the element without children instead of adding an empty text node.
    removeChildren();
    if (!text.isEmpty())
        appendChild(textNode(text));
}

Node Node::appendChild(const Node& child) const
{
    return insertChild(child, {});
}

Node Node::insertChild(const Node& child, const Node& before) const
{
    NodeData& data = writableElement();
    requireInsertable(child, *this);
    if (before)
        requireChild(before, *this);
    // Inserting a node before itself changes nothing. Going on would unlink the very node that
    // marks the place.
    if (child == before)
        return child;

    // Watchers hear of a move only when it is complete, so they never see or change half of one.
    const Node oldParent = child.parent();
    if (oldParent)
        child.m_data->unlink();
    data.link(child.m_data, before.m_data);

    // A move within one parent is also announced as a removal followed by an addition.
    if (oldParent)
        Watcher::announce({.kind = Change::Kind::NodeRemoved, .element = oldParent, .removed = child});
    Watcher::announce({.kind = Change::Kind::NodeAdded, .element = *this, .added = child});
    return child;
}

Node Node::replaceChild(const Node& old, const Node& replacement) const
{
    NodeData& data = writableElement();
    requireInsertable(replacement, *this);
    requireChild(old, *this);
    if (old == replacement)
        return replacement;

    const Node oldParent = replacement.parent();
    if (oldParent)
        replacement.m_data->unlink();
    // The old node marks the place until the new one is linked before it. Replacing b by c in a,
    // b, c gives a, b, then a, c, b, then a, c.
    data.link(replacement.m_data, old.m_data);
    old.m_data->unlink();

    if (oldParent)
        Watcher::announce({.kind = Change::Kind::NodeRemoved, .element = oldParent, .removed = replacement});
    Watcher::announce(
        {.kind = Change::Kind::NodeChanged, .element = *this, .added = replacement, .removed = old});
    return replacement;
}

void Node::remove() const
{
    if (const Node oldParent = parent()) {
        m_data->unlink();
        Watcher::announce({.kind = Change::Kind::NodeRemoved, .element = oldParent, .removed = *this});
    }
}

void Node::removeChildren() const
{
    // children() returns a separate list, so unlinking a child does not disturb the loop;
    // following nextSibling from a removed child would lose the way.
    for (const Node& child : children())
        child.remove();
}

Node Node::shallowCopy() const
{
    return m_data ? Node(new NodeData{m_data->content}) : Node();
}

// Walks the source without recursion while targetParent keeps step with sourceParent in the copy.
// After each node both go down to it, as if the next one were its child. For a root with a, which
// holds b, and then c: b is linked under a, and before c both climb from b through a to the root.
// Copying a null handle gives a null handle.
Node Node::copy() const
{
    Node result = shallowCopy();
    const NodeData* sourceParent = m_data;
    NodeData* targetParent = result.m_data;
    for (const NodeData* source = orEmpty(m_data).first; source; source = source->following(m_data)) {
        while (sourceParent != source->parent) {
            sourceParent = sourceParent->parent;
            targetParent = targetParent->parent;
        }
        targetParent->link(new NodeData{source->content}, nullptr);
        sourceParent = source;
        targetParent = targetParent->last;
    }
    return result;
}

// A node with a parent is copied, as it can still be reached through its tree. When no copy is
// needed, the handle is moved from and left null.
Node Node::unshared() &&
{
    const bool isOnlyHandle = m_data && !m_data->parent && m_data->holds == 1;
    return isOnlyHandle ? std::move(*this) : copy();
}

QString Node::declaredNamespace() const
{
    const auto& declarations = orEmpty(m_data).content.declarations;
    const auto found = std::ranges::find_if(declarations, isDefaultDeclaration);
    return found == declarations.end() ? QString() : notNull(found->uri);
}

void Node::setDeclaredNamespace(const QString& uri) const
{
    NodeData& root = writableElement();
    root.content.declarations.removeIf(isDefaultDeclaration);
    if (!uri.isNull())
        root.content.declarations.prepend({{}, uri});

    // The nearest declaration wins, beginning with this element. Removing "b" here under a parent
    // that declares "a" makes "a" apply again. An empty declaration is not null, so it also ends
    // the search.
    QString inScope;
    for (Node above = *this; above && inScope.isNull(); above = above.parent())
        inScope = above.declaredNamespace();

    for (NodeData* node = &root; node;) {
        // An element with its own default declaration keeps its namespace, as does everything
        // below it, so its whole subtree is passed over. The root is exempt because its
        // declaration is the one being changed.
        if (node != &root
            && std::ranges::any_of(std::as_const(node->content.declarations), isDefaultDeclaration)) {
            node = node->followingOutside(&root);
            continue;
        }
        // A default namespace does not apply to prefixed elements, but their children are still
        // visited.
        if (isElementNode(*node) && node->content.prefix.isEmpty())
            node->content.namespaceUri = inScope;
        node = node->following(&root);
    }
}

} // namespace vindemar::xml
