/*
 * Holds a shared tree of styled elements and lays it out by writing it as xml nodes, reading those
 * into a Flow and pairing the elements with what shows them. Changes of text or children climb to
 * the root and, when that is a FlowTree, raise its revision. Setting the public format fields
 * raises nothing, so that needs invalidate or markChanged. Formats are resolved during lay and
 * kept until invalidated.
 */
#include "platform/textflow/FlowElement.h"

#include "platform/core/Number.h"

namespace vindemar::textflow {

namespace {

// Gives both the element name written for layout and the default type name, so a change here
// affects both.
QString markupName(Element::Kind kind)
{
    switch (kind) {
    case Element::Kind::Root:
        return QStringLiteral("TextFlow");
    case Element::Kind::Division:
        return QStringLiteral("div");
    case Element::Kind::Paragraph:
        return QStringLiteral("p");
    case Element::Kind::List:
        return QStringLiteral("list");
    case Element::Kind::ListItem:
        return QStringLiteral("li");
    case Element::Kind::Link:
        return QStringLiteral("a");
    case Element::Kind::Break:
        return QStringLiteral("br");
    case Element::Kind::Tab:
        return QStringLiteral("tab");
    case Element::Kind::Image:
        return QStringLiteral("img");
    case Element::Kind::Span:
    case Element::Kind::Text:
    case Element::Kind::Other:
        break;
    }
    return QStringLiteral("span");
}

} // namespace

FlowElement::FlowElement(Kind kind, QString typeName)
    : m_kind(kind)
    , m_typeName(typeName.isEmpty() ? markupName(kind) : std::move(typeName))
    , m_typeNameIsDefault(true)
{
}

FlowElement::~FlowElement() = default;

void FlowElement::setTypeName(const QString& name)
{
    m_typeName = name;
    m_typeNameIsDefault = false;
}

QString FlowElement::className() const
{
    switch (m_kind) {
    case Kind::Root:
        return QStringLiteral("TextFlow");
    case Kind::Division:
        return QStringLiteral("DivElement");
    case Kind::Paragraph:
        return QStringLiteral("ParagraphElement");
    case Kind::List:
        return QStringLiteral("ListElement");
    case Kind::ListItem:
        return QStringLiteral("ListItemElement");
    case Kind::Link:
        return QStringLiteral("LinkElement");
    case Kind::Break:
        return QStringLiteral("BreakElement");
    case Kind::Tab:
        return QStringLiteral("TabElement");
    case Kind::Image:
        return QStringLiteral("InlineGraphicElement");
    case Kind::Other:
        return QStringLiteral("SubParagraphGroupElement");
    case Kind::Span:
    case Kind::Text:
        break;
    }
    return QStringLiteral("SpanElement");
}

void FlowElement::append(FlowElementPtr child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
    changed();
}

std::vector<FlowElementPtr> FlowElement::takeChildren(size_t from)
{
    std::vector<FlowElementPtr> taken;
    for (size_t i = from; i < m_children.size(); ++i) {
        m_children[i]->m_parent = nullptr;
        taken.push_back(std::move(m_children[i]));
    }
    // The moved-from slots hold null and must go. The minimum matters when `from` is past the end:
    // with 3 children and `from` 5, a plain resize would add two null children.
    m_children.resize(std::min(from, m_children.size()));
    changed();
    return taken;
}

// A span is a leaf only while it has no children, because only then does markup write its own
// characters.
bool FlowElement::isLeaf() const
{
    return m_kind == Kind::Break || m_kind == Kind::Tab || m_kind == Kind::Image
           || (m_kind == Kind::Span && m_children.empty());
}

FlowElement* FlowElement::firstLeaf()
{
    if (isLeaf())
        return this;
    for (const FlowElementPtr& child : m_children) {
        if (FlowElement* leaf = child->firstLeaf())
            return leaf;
    }
    return nullptr;
}

// Climbs to the top and asks it through the virtual call: a FlowTree answers with itself unless
// released, while a plain element is its own top and answers null. The comparison with `this` ends
// the recursion.
FlowElement* FlowElement::getTextFlow() const
{
    const FlowElement* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top == this ? nullptr : top->getTextFlow();
}

void FlowElement::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    changed();
}

// Visits parents first and siblings in order, as children are pushed in reverse. They are pushed
// after the visit, so a visitor may change the children of its element, but must not destroy
// elements still waiting: the stack holds plain pointers.
void FlowElement::walk(const std::function<void(FlowElement&)>& visit)
{
    // Without recursion, since trees may be deep.
    std::vector<FlowElement*> stack{this};
    while (!stack.empty()) {
        FlowElement* element = stack.back();
        stack.pop_back();
        visit(*element);
        for (auto child = element->m_children.rbegin(); child != element->m_children.rend(); ++child)
            stack.push_back(child->get());
    }
}

void FlowElement::changed()
{
    FlowElement* top = this;
    while (top->m_parent)
        top = top->m_parent;
    if (auto* tree = dynamic_cast<FlowTree*>(top))
        tree->markChanged();
}

FlowTree::FlowTree()
    : FlowElement(Kind::Root)
{
}

FlowElement* FlowTree::getTextFlow() const
{
    return m_released ? nullptr : const_cast<FlowTree*>(this);
}

void FlowTree::invalidate(FlowElement& element)
{
    element.walk([](FlowElement& each) { each.isFormatResolved = false; });
    element.changed();
}

const Flow& FlowTree::lay()
{
    m_flow = Flow::fromXml(markup(*this));
    // Must follow at once, since replacing the flow discards the elements that earlier pairings
    // point to.
    pair(*this, m_flow.root());
    return m_flow;
}

xml::Node FlowTree::markup(FlowElement& element)
{
    // Runs before the children are written, so a resolver finds its ancestors' formats already
    // resolved. The flag is set even without a resolver; one assigned later runs only after
    // invalidate.
    if (!element.isFormatResolved && element.resolveFormat)
        element.format = element.resolveFormat(element);
    element.isFormatResolved = true;
    xml::Node node = xml::Node::element(markupName(element.m_kind));
    Format attributes = element.format;
    for (auto it = element.ownFormat.cbegin(); it != element.ownFormat.cend(); ++it)
        attributes.insert(it.key(), it.value());
    // Empty values are left out, so an own format can cancel the style's: with color "red" in
    // format and "" in ownFormat, the insert above replaces red, no color is written and the
    // element inherits one.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (!it.value().isEmpty())
            node.setAttribute(it.key(), it.value());
    }
    if (element.m_kind == Kind::Image) {
        node.setAttribute("width", numberToText(element.objectSize.width()));
        node.setAttribute("height", numberToText(element.objectSize.height()));
        if (!element.floatSide.isEmpty())
            node.setAttribute("float", element.floatSide);
    }
    if (element.m_kind == Kind::Span && element.m_children.empty())
        node.appendChild(xml::Node::textNode(element.m_text));
    for (const FlowElementPtr& child : element.m_children)
        node.appendChild(markup(*child));
    return node;
}

// Matches children by index, which relies on markup writing one node per child, in order. A
// childless span stops here, since the text below it has no FlowElement of its own.
void FlowTree::pair(FlowElement& element, const Element& shown)
{
    element.m_shown = &shown;
    if (element.m_kind == Kind::Span && element.m_children.empty())
        return;
    const auto& children = shown.children();
    for (size_t i = 0; i < element.m_children.size() && i < children.size(); ++i)
        pair(*element.m_children[i], *children[i]);
}

} // namespace vindemar::textflow
