/*
 * Keeps styled text as a tree of elements and edits it by position. Markup is read into the tree
 * and written back from it, and each named element keeps its attributes in an XML shell. blocks()
 * flattens the tree into paragraphs of leaves and numbers their positions; lookups and edits by
 * position work from that cached list. An edit over a range cuts inline elements at both ends,
 * moves, wraps or deletes the whole nodes between, then joins what is left. The list holds bare
 * pointers to leaves, so changed() has to mark it stale before blocks() is read after a change.
 */
#include "platform/textflow/Flow.h"

#include "platform/core/Logger.h"
#include "platform/core/Number.h"
#include "platform/xml/Parser.h"

#include <algorithm>
#include <optional>

namespace vindemar::textflow {

namespace {

using Kind = Element::Kind;

// Names must match exactly. One that is not listed becomes Kind::Other, which isBlock() then
// judges by its children, so unknown markup is kept rather than dropped.
Kind kindOf(const QString& name)
{
    static const QHash<QString, Kind> kinds{
        {"div", Kind::Division}, {"p", Kind::Paragraph}, {"list", Kind::List},
        {"li", Kind::ListItem},  {"span", Kind::Span},   {"a", Kind::Link},
        {"br", Kind::Break},     {"tab", Kind::Tab},     {"img", Kind::Image},
    };
    return kinds.value(name, Kind::Other);
}

// An empty text counts as blank. A no-break space does not, so it is never taken for layout.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// applyFormat() puts these on whole paragraphs; a name missing here is treated as a character
// format and ends up on a span.
const QStringList paragraphFormats{"textAlign",           "lineHeight",           "paragraphSpaceBefore",
                                   "paragraphSpaceAfter", "paragraphStartIndent", "paragraphEndIndent",
                                   "textIndent",          "listStyleType"};

// Blank text that breaks a line, standing between blocks rather than inside a paragraph.
bool isLayout(const QString& text)
{
    // The line break is what decides: a single space between two loose spans has none and stays in
    // the text, while "\n  " between two blocks is skipped.
    return isBlank(text) && (text.contains('\n') || text.contains('\r'));
}

} // namespace

Element::Element(Kind kind, xml::Node shell)
    : m_kind(kind)
    , m_shell(std::move(shell))
{
    if (m_kind == Kind::Image) {
        auto side = [this](const char* name) {
            // An image whose size is not set, zero or negative gets 0 on that side, so objectSize
            // never holds a negative side.
            const double value = m_shell.numberAttribute(name);
            return isSet(value) && value > 0 ? value : 0.0;
        };
        objectSize = QSizeF(side("width"), side("height"));
    }
}

bool Element::isLeaf() const
{
    return m_kind == Kind::Text || m_kind == Kind::Break || m_kind == Kind::Tab || m_kind == Kind::Image;
}

bool Element::isBlock() const
{
    switch (m_kind) {
    case Kind::Root:
    case Kind::Division:
    case Kind::Paragraph:
    case Kind::List:
    case Kind::ListItem:
        return true;
    // An unknown element is a container as soon as one child is a block, at any depth of unknown
    // elements; otherwise it is inline. Putting a p into it therefore changes how collectBlocks()
    // treats it.
    case Kind::Other:
        return std::any_of(m_children.begin(), m_children.end(),
                           [](const auto& child) { return child->isBlock(); });
    default:
        return false;
    }
}

// An empty value takes the attribute away, which is how a format map clears a format. Code that
// needs an attribute present but empty has to write to the shell directly, as relink() does for
// href.
void Element::setAttribute(const QString& name, const QString& value)
{
    if (value.isEmpty())
        m_shell.removeAttribute(name);
    else
        m_shell.setAttribute(name, value);
}

// The nearest element that has the attribute wins, counting this one. Presence is tested rather
// than content, so an empty attribute on a span still hides its parent's value.
QString Element::resolved(QAnyStringView name) const
{
    for (const Element* element = this; element; element = element->m_parent) {
        if (element->m_shell.hasAttribute(name))
            return element->m_shell.attribute(name);
    }
    return {};
}

// Text counts in QString's UTF-16 units, so a character outside the basic plane takes two
// positions. Each other leaf takes one, and a group is the sum of its children, added up afresh on
// each call.
int Element::length() const
{
    if (m_kind == Kind::Text)
        return int(m_text.size());
    if (isLeaf())
        return 1;
    int total = 0;
    for (const auto& child : m_children)
        total += child->length();
    return total;
}

const Element* Element::link() const
{
    for (const Element* element = this; element; element = element->m_parent) {
        if (element->m_kind == Kind::Link)
            return element;
    }
    return nullptr;
}

// The editing steps, which need to reach into elements.
struct Editor {
    Flow& flow;

    static std::unique_ptr<Element> make(Kind kind, xml::Node shell)
    {
        return std::unique_ptr<Element>(new Element(kind, std::move(shell)));
    }

    std::unique_ptr<Element> makeNamed(const QString& name, Kind kind)
    {
        xml::Node shell = xml::Node::element(name);
        // New elements take the root's namespace, so that written out they belong to the same
        // vocabulary as the markup that was read.
        const QString ns = flow.m_root->m_shell.namespaceUri();
        if (!ns.isEmpty())
            shell.setDeclaredNamespace(ns);
        return make(kind, shell);
    }

    std::unique_ptr<Element> makeText(const QString& text)
    {
        auto element = make(Kind::Text, xml::Node());
        element->m_text = text;
        return element;
    }

    static std::unique_ptr<Element> read(const xml::Node& node, Kind kind)
    {
        auto element = make(kind, node.shallowCopy());
        // The shell keeps just the name and attributes. Children live in m_children alone, so
        // there is one copy of the content to edit and write() can append it again without
        // doubling it.
        element->m_shell.removeChildren();
        for (const xml::Node& child : node.children()) {
            std::unique_ptr<Element> made;
            if (child.isText()) {
                made = make(Kind::Text, xml::Node());
                made->m_text = child.text();
            } else if (child.isElement()) {
                made = read(child, kindOf(child.localName()));
            }
            // Nodes that are neither text nor element, such as comments, leave nothing made and
            // are dropped here, so they do not come back in toXml().
            if (made) {
                made->m_parent = element.get();
                element->m_children.push_back(std::move(made));
            }
        }
        return element;
    }

    static xml::Node write(const Element& element)
    {
        if (element.m_kind == Kind::Text)
            return xml::Node::textNode(element.m_text);
        xml::Node node = element.m_shell.shallowCopy();
        for (const auto& child : element.m_children)
            node.appendChild(write(*child));
        return node;
    }

    // The element must have a parent. This is a linear search, and an index goes stale as soon as
    // a sibling before it is inserted or taken.
    static qsizetype indexOf(const Element* element)
    {
        const auto& siblings = element->m_parent->m_children;
        for (qsizetype i = 0; i < qsizetype(siblings.size()); ++i) {
            if (siblings[size_t(i)].get() == element)
                return i;
        }
        return -1;
    }

    // The parent takes ownership. The returned pointer stays good while siblings come and go,
    // because the vector moves the owners and not the elements.
    static Element* insert(Element* parent, qsizetype index, std::unique_ptr<Element> child)
    {
        child->m_parent = parent;
        Element* raw = child.get();
        parent->m_children.insert(parent->m_children.begin() + index, std::move(child));
        return raw;
    }

    // Ownership passes to the caller: dropping the result deletes the element with everything in
    // it, while handing it to insert() moves it and keeps pointers to it valid.
    static std::unique_ptr<Element> take(Element* element)
    {
        auto& siblings = element->m_parent->m_children;
        auto found = siblings.begin() + indexOf(element);
        std::unique_ptr<Element> taken = std::move(*found);
        siblings.erase(found);
        taken->m_parent = nullptr;
        return taken;
    }

    static Element* mutableOf(const Element* element) { return const_cast<Element*>(element); }

    // Splits an inline element at an offset into its content and returns the part after it, or null
    // when nothing lies after it.
    std::unique_ptr<Element> split(Element* element, int offset)
    {
        if (offset >= element->length())
            return nullptr;
        static int pieces = 0;
        // Both halves carry the same mark, which lets rejoin() tell pieces of one element from
        // neighbours that merely look alike. A piece cut again keeps its mark, so "hello" cut at 1
        // and 4 gives "h", "ell" and "o" with one number.
        if (element->m_piece == 0)
            element->m_piece = ++pieces;
        if (element->m_kind == Kind::Text) {
            auto right = makeText(element->m_text.mid(offset));
            right->m_piece = element->m_piece;
            element->m_text.truncate(offset);
            return right;
        }
        if (element->isLeaf())
            return nullptr; // offset 0 of a leaf: the caller moves the whole leaf
        // The right half gets the same name and attributes, and the left half stays in place as
        // the original element.
        auto right = make(element->m_kind, element->m_shell.shallowCopy());
        right->m_piece = element->m_piece;
        int seen = 0;
        size_t i = 0;
        for (; i < element->m_children.size(); ++i) {
            Element* child = element->m_children[i].get();
            const int length = child->length();
            // Looks for the child that holds the offset. With children "abc" and "def" and offset
            // 4, the first is passed and seen becomes 3; the second is split at 1, so "d" stays
            // and "ef" goes to the right half.
            if (offset < seen + length) {
                if (offset > seen) {
                    if (auto part = split(child, offset - seen))
                        insert(right.get(), 0, std::move(part));
                    // The split child's left part stays here, so the move below must begin after
                    // it. When the offset falls exactly between two children this step is skipped
                    // and the next child moves whole.
                    ++i;
                }
                break;
            }
            seen += length;
        }
        // The index stands still because each erase brings the next child to it.
        while (i < element->m_children.size()) {
            auto moved = std::move(element->m_children[i]);
            element->m_children.erase(element->m_children.begin() + qsizetype(i));
            insert(right.get(), qsizetype(right->m_children.size()), std::move(moved));
        }
        return right;
    }

    // The top-level inline nodes of a block: the p's children, or the loose run in its container.
    static std::vector<Element*> run(const Block& block)
    {
        std::vector<Element*> nodes;
        if (block.owner->m_kind == Kind::Paragraph) {
            for (const auto& child : block.owner->m_children)
                nodes.push_back(child.get());
            return nodes;
        }
        // Climbs from each leaf to the child of the container that holds it. Leaves of one span
        // are consecutive and lead to the same child, so comparing with the last node found is
        // enough to list it once.
        for (const Element* leaf : block.leaves) {
            const Element* top = leaf;
            while (top->m_parent != block.owner)
                top = top->m_parent;
            if (nodes.empty() || nodes.back() != top)
                nodes.push_back(mutableOf(top));
        }
        return nodes;
    }

    // Makes `position` a boundary of every inline element of its block.
    void cut(int position)
    {
        // A cut changes no position, so a caller can cut at the start and then at the end with the
        // numbers it already has. A position outside the text falls inside no node and cuts
        // nothing.
        const auto& blocks = flow.blocks();
        const int index = flow.blockIndexAt(position);
        if (index < 0)
            return;
        int offset = position - blocks[size_t(index)].start;
        for (Element* node : run(blocks[size_t(index)])) {
            const int length = node->length();
            // Strictly inside only: at 0 or at the full length the boundary already exists. Leaves
            // of length 1 never pass, so split() always has a right part to return here.
            if (offset > 0 && offset < length) {
                auto right = split(node, offset);
                insert(node->m_parent, indexOf(node) + 1, std::move(right));
                flow.changed();
                // One node at most can hold the position, and the block list is stale by now, so
                // the walk has to stop.
                return;
            }
            offset -= length;
        }
    }

    // The top-level inline nodes of each block that lie inside a range whose ends are boundaries.
    std::vector<std::vector<Element*>> nodesIn(int start, int end)
    {
        std::vector<std::vector<Element*>> result;
        for (const Block& block : flow.blocks()) {
            // Blocks that only touch the range pass this test and give an empty list or none of
            // their nodes, which callers have to accept.
            if (block.start + block.length < start || block.start > end)
                continue;
            std::vector<Element*> inside;
            int at = block.start;
            for (Element* node : run(block)) {
                const int length = node->length();
                // Only whole nodes count, hence the need to cut both ends first. For paragraphs
                // "ab" and "cd" and the range 1 to 4, "b" lies at 1 to 2 and "c" at 3 to 4, so
                // those two are given.
                if (at >= start && at + length <= end && length > 0)
                    inside.push_back(node);
                at += length;
            }
            result.push_back(inside);
        }
        return result;
    }

    // Sets formats on a span, on a new span around a leaf, or on the content of a link or other group.
    void format(Element* node, const Format& format)
    {
        if (node->m_kind != Kind::Span && !node->isLeaf()) {
            // The children are copied first, since wrapping one takes it out of m_children and
            // puts a span in while the loop runs. Going inward keeps the link outside its spans.
            std::vector<Element*> children;
            for (const auto& child : node->m_children)
                children.push_back(child.get());
            for (Element* child : children)
                this->format(child, format);
            return;
        }
        Element* span = node;
        if (node->m_kind != Kind::Span) {
            auto wrapper = makeNamed("span", Kind::Span);
            Element* parent = node->m_parent;
            // The place must be read before take() detaches the node, after which it has no parent
            // to be found in.
            const qsizetype at = indexOf(node);
            insert(wrapper.get(), 0, take(node));
            span = insert(parent, at, std::move(wrapper));
        }
        for (auto it = format.begin(); it != format.end(); ++it)
            span->setAttribute(it.key(), it.value());
    }

    // Attributes are compared in order, so the same set in another order counts as different and
    // the pieces simply stay apart.
    static bool sameAttributes(const Element& a, const Element& b)
    {
        const auto& left = a.m_shell.attributes();
        const auto& right = b.m_shell.attributes();
        return left.size() == right.size()
               && std::equal(left.begin(), left.end(), right.begin(), [](const auto& x, const auto& y) {
                      return x.name == y.name && x.value == y.value && x.namespaceUri == y.namespaceUri;
                  });
    }

    // Joins the pieces of a cut element that the edit left side by side with the same formats.
    static void rejoin(Element* element)
    {
        auto& children = element->m_children;
        // Runs from the back so that an erase does not disturb pairs still to be compared, and
        // several pieces in a row fold into the leftmost. Elements that were never cut have mark 0
        // and are left alone, even if their attributes agree.
        for (size_t i = children.size(); i-- > 1;) {
            Element* left = children[i - 1].get();
            Element* right = children[i].get();
            if (left->m_piece == 0 || left->m_piece != right->m_piece || left->m_kind != right->m_kind
                || !sameAttributes(*left, *right))
                continue;
            left->m_text += right->m_text;
            for (auto& child : right->m_children) {
                child->m_parent = left;
                left->m_children.push_back(std::move(child));
            }
            children.erase(children.begin() + qsizetype(i));
        }
        // The children are visited after the joining, since two joined spans can bring the halves
        // of a cut text side by side. Clearing the marks ends their use with this edit, so later
        // edits do not join these pieces.
        for (auto& child : children) {
            rejoin(child.get());
            child->m_piece = 0;
        }
    }

    // Works from the inside out, so a span whose only content was an emptied text goes as well.
    // Paragraphs, list items and unknown elements stay even when empty, and so do images, breaks
    // and tabs, which never have children.
    void prune(Element* element)
    {
        for (size_t i = element->m_children.size(); i-- > 0;) {
            Element* child = element->m_children[i].get();
            prune(child);
            const bool empty =
                child->m_kind == Kind::Text ? child->m_text.isEmpty() : child->m_children.empty();
            const bool group =
                child->m_kind == Kind::Span || child->m_kind == Kind::Link || child->m_kind == Kind::Text;
            if (empty && group)
                element->m_children.erase(element->m_children.begin() + qsizetype(i));
        }
    }

    // A p holding the loose run of a block, put where the run stood.
    Element* paragraphFor(const Block& block)
    {
        // A p or li already can carry paragraph formats and is given back untouched, without
        // changed(). Otherwise the tree is altered and references into blocks() are no longer
        // valid for the caller.
        if (block.owner->m_kind == Kind::Paragraph || block.owner->m_kind == Kind::ListItem)
            return mutableOf(block.owner);
        std::vector<Element*> nodes = run(block);
        Element* container = mutableOf(block.owner);
        auto paragraph = makeNamed("p", Kind::Paragraph);
        // Taken before the nodes are moved, as afterwards the first of them no longer stands in
        // the container. Wrapping turns one block into one block of the same length, so positions
        // and block indexes hold.
        const qsizetype at = nodes.empty() ? qsizetype(container->m_children.size()) : indexOf(nodes.front());
        for (Element* node : nodes)
            insert(paragraph.get(), qsizetype(paragraph->m_children.size()), take(node));
        Element* raw = insert(container, at, std::move(paragraph));
        flow.changed();
        return raw;
    }
};

Flow::Flow(const QString& rootName)
    : m_root(Editor::make(Kind::Root, xml::Node::element(rootName)))
{
}

// Elements live on the heap, so the leaf pointers in the cached lists still point to the right
// elements after a move.
Flow::Flow(Flow&&) noexcept = default;
Flow& Flow::operator=(Flow&&) noexcept = default;
Flow::~Flow() = default;

Flow Flow::fromXml(const xml::Node& root)
{
    Flow flow;
    flow.m_root = Editor::read(root, Kind::Root);
    return flow;
}

Flow Flow::fromMarkup(const QString& markup)
{
    return fromXml(xml::parse(markup, xml::Settings::verbatim()));
}

Flow Flow::fromPlainText(const QString& text)
{
    Flow flow;
    flow.insertText(0, text);
    return flow;
}

Flow Flow::read(const QString& markup, const Logger& logger)
{
    // Empty markup gives a flow without any block, which insertText() fills with a first paragraph
    // when needed.
    if (markup.isEmpty())
        return Flow();
    // Only a parse error falls back to plain text, with the tags visible as characters; other
    // exceptions pass on to the caller.
    try {
        return fromMarkup(markup);
    } catch (const xml::ParseError& error) {
        logger.warn("The text is not well-formed and is shown as it stands: {0}",
                    QString::fromUtf8(error.what()));
        return fromPlainText(markup);
    }
}

xml::Node Flow::toXml() const
{
    return Editor::write(*m_root);
}

QString Flow::toMarkup() const
{
    return toXml().toXMLString(xml::Settings::verbatim());
}

bool Flow::isParagraphFormat(const QString& name)
{
    return paragraphFormats.contains(name);
}

// Only marks the block list as stale; the next blocks() rebuilds it. Without this call after a
// structural edit, the list could still point to elements that were moved or deleted.
void Flow::changed()
{
    // Counted over all flows, so that a flow put in the place of another never shows the same revision.
    static int revisions = 0;
    m_blocksValid = false;
    m_revision = ++revisions;
}

namespace {

// Blank text is kept here even with line breaks in it, because inside a paragraph it is content.
// Groups vanish from the list; a leaf finds its formats again through its parents.
void collectInline(const Element& element, Block& block)
{
    for (const auto& child : element.children()) {
        if (child->isLeaf())
            block.leaves.push_back(child.get());
        else
            collectInline(*child, block);
    }
}

// Walks a container in order and gathers consecutive inline children into one open block, which
// ends at the next real block or at the container's end. `item` is the list item whose marker is
// still to be shown, or null.
void collectBlocks(const Element& container, std::vector<Block>& blocks, const Element* item)
{
    std::optional<Block> open;
    auto close = [&] {
        if (open) {
            blocks.push_back(*open);
            open.reset();
            // The first block of an item takes the marker; later blocks of the same item must not
            // show it again.
            item = nullptr;
        }
    };
    const auto& children = container.children();
    for (size_t i = 0; i < children.size(); ++i) {
        const Element& child = *children[i];
        if (child.kind() == Kind::Paragraph) {
            close();
            Block block{&child, {}};
            block.listItem = item;
            item = nullptr;
            collectInline(child, block);
            blocks.push_back(block);
        } else if (child.isBlock()) {
            close();
            // A nested li brings its own marker, while other containers pass the pending one down,
            // so a div inside an li still leads to a marked first block.
            collectBlocks(child, blocks, child.kind() == Kind::ListItem ? &child : item);
            item = nullptr;
        } else {
            if (child.kind() == Kind::Text && isLayout(child.text()))
                continue; // lines and indents between the blocks of the markup are not shown
            if (!open) {
                open = Block{&container, {}};
                open->listItem = item;
            }
            if (child.isLeaf())
                open->leaves.push_back(&child);
            else
                collectInline(child, *open);
        }
    }
    close();
    // If `item` is still this container, no block took the marker, so the item had nothing to
    // show.
    if (container.kind() == Kind::ListItem && item == &container)
        blocks.push_back(Block{&container, {}, 0, 0, &container}); // an empty item still shows its marker
}

} // namespace

// The reference and the pointers in it hold until an edit calls changed() and the list is rebuilt.
// Code that edits while it reads a block must copy it or fetch it again.
const std::vector<Block>& Flow::blocks() const
{
    if (!m_blocksValid) {
        m_blocks.clear();
        collectBlocks(*m_root, m_blocks, nullptr);
        int start = 0;
        for (Block& block : m_blocks) {
            block.start = start;
            block.length = 0;
            for (const Element* leaf : block.leaves)
                block.length += leaf->length();
            // The extra 1 is the paragraph break, which takes a position of its own. Blocks "ab"
            // and "cd" start at 0 and 3, and the flow's length is 5.
            start += block.length + 1;
        }
        m_blocksValid = true;
        m_positions.clear();
    }
    return m_blocks;
}

int Flow::length() const
{
    const auto& all = blocks();
    return all.empty() ? 0 : all.back().start + all.back().length;
}

// Builds the whole text with one unit per position, so that positions can be used directly as
// string indexes. A negative end means up to the end.
QString Flow::text(int start, int end) const
{
    QString result;
    for (const Block& block : blocks()) {
        // The second test matters when the first block is empty: the result is still empty at the
        // second, which starts at 1, and without the line feed all later indexes would be one too
        // low.
        if (!result.isEmpty() || block.start > 0)
            result += '\n';
        for (const Element* leaf : block.leaves) {
            switch (leaf->kind()) {
            case Kind::Text:
                result += leaf->text();
                break;
            case Kind::Break:
                result += QChar::LineSeparator;
                break;
            case Kind::Tab:
                result += '\t';
                break;
            default:
                result += QChar::ObjectReplacementCharacter;
            }
        }
    }
    const int total = int(result.size());
    start = std::clamp(start, 0, total);
    end = end < 0 ? total : std::clamp(end, start, total);
    return result.mid(start, end - start);
}

// A position at a block's end belongs to that block: with "ab" and "cd", 2 gives block 0 and 3
// gives block 1. Beyond the end the last block is given, and -1 only when there are none.
int Flow::blockIndexAt(int position) const
{
    const auto& all = blocks();
    for (size_t i = 0; i < all.size(); ++i) {
        if (position <= all[i].start + all[i].length)
            return int(i);
    }
    return all.empty() ? -1 : int(all.size()) - 1;
}

// Gives the leaf that starts at or runs across the position. A block's end belongs to no leaf, so
// in "ab" and "cd" position 2 gives null.
const Element* Flow::leafAt(int position) const
{
    for (const Block& block : blocks()) {
        int at = block.start;
        for (const Element* leaf : block.leaves) {
            if (position >= at && position < at + leaf->length())
                return leaf;
            at += leaf->length();
        }
    }
    return nullptr;
}

int Flow::positionOf(const Element* leaf) const
{
    // Found by a table made at the first question after a change, as callers ask for many leaves.
    const std::vector<Block>& all = blocks();
    // blocks() has to be called first, since its rebuild is what empties this table. Leaves that
    // are in no block, such as skipped layout text, give -1.
    if (m_positions.isEmpty()) {
        for (const Block& block : all) {
            int at = block.start;
            for (const Element* each : block.leaves) {
                m_positions.insert(each, at);
                at += each->length();
            }
        }
    }
    return m_positions.value(leaf, -1);
}

void Flow::insertText(int position, const QString& text)
{
    Editor editor{*this};
    // Works on a copy, since replace() changes its string. Each separator becomes one paragraph
    // break and takes one position, so the inserted text is as long in positions as in characters.
    const QStringList lines = QString(text).replace(QChar::ParagraphSeparator, '\n').split('\n');
    position = std::clamp(position, 0, length());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (blocks().empty()) {
            Editor::insert(m_root.get(), qsizetype(m_root->m_children.size()),
                           editor.makeNamed("p", Kind::Paragraph));
            changed();
        }
        if (i > 0) {
            // A new paragraph: the content after the caret moves into a copy of its block.
            const Block block = blocks()[size_t(blockIndexAt(position))];
            // The block above is a copy because this call may rebuild the list; the block is then
            // looked up again for its present owner.
            Element* paragraph = editor.paragraphFor(block);
            const Block& fresh = blocks()[size_t(blockIndexAt(position))];
            auto copy = Editor::make(paragraph->m_kind, paragraph->m_shell.shallowCopy());
            int offset = position - fresh.start;
            // run() returns its own list, so nodes can be taken while looping. The offset counts
            // down: nodes wholly before the caret stay, the one across it is split, and the rest
            // move. The copy has the same kind and attributes, so splitting an li gives another
            // li.
            for (Element* node : Editor::run(fresh)) {
                const int length = node->length();
                if (offset <= 0)
                    Editor::insert(copy.get(), qsizetype(copy->m_children.size()), Editor::take(node));
                else if (offset < length)
                    Editor::insert(copy.get(), 0, editor.split(node, offset));
                offset -= length;
            }
            Editor::insert(paragraph->m_parent, Editor::indexOf(paragraph) + 1, std::move(copy));
            changed();
            // Steps over the new break. Inserting "x\ny" at 2 in "abcd" gives "abxcd" at 3, then
            // "abx" and "cd" at 4, then "abx" and "ycd" at 5.
            ++position;
        }
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        const Block& block = blocks()[size_t(blockIndexAt(position))];
        int at = block.start;
        Element* target = nullptr;
        int offset = 0;
        const Element* before = nullptr;
        for (const Element* leaf : block.leaves) {
            const int end = at + leaf->length();
            // Both ends count, so where two texts meet the first one takes the characters, and
            // typing goes on in the format before the caret.
            if (leaf->kind() == Kind::Text && position >= at && position <= end) {
                target = Editor::mutableOf(leaf);
                offset = position - at;
                break;
            }
            if (end <= position)
                before = leaf;
            at = end;
        }
        if (target) {
            target->m_text.insert(offset, line);
        } else if (before) {
            // No text touches the position, for example between two images. The new text becomes a
            // sibling of the leaf before it and so inherits the same formats.
            Element* parent = before->m_parent;
            Editor::insert(parent, Editor::indexOf(before) + 1, editor.makeText(line));
        } else if (!block.leaves.empty()) {
            const Element* first = block.leaves.front();
            Editor::insert(first->m_parent, Editor::indexOf(first), editor.makeText(line));
        } else {
            auto span = editor.makeNamed("span", Kind::Span);
            Editor::insert(span.get(), 0, editor.makeText(line));
            Element* owner = Editor::mutableOf(block.owner);
            Editor::insert(owner, qsizetype(owner->m_children.size()), std::move(span));
        }
        changed();
        position += int(line.size());
    }
    // The last edit has already called changed() and nothing has read blocks() since, so joining
    // here leaves no stale leaf in the list.
    Editor::rejoin(m_root.get());
}

void Flow::remove(int start, int end)
{
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    if (start == end)
        return;
    Editor editor{*this};
    const int first = blockIndexAt(start);
    const int last = blockIndexAt(end);
    // Loose text goes into paragraphs first, so that a block emptied by the removal stays.
    for (int i = first; i <= last; ++i)
        editor.paragraphFor(blocks()[size_t(i)]);
    editor.cut(start);
    editor.cut(end);
    // The paragraphs that the range joins become the first one.
    Element* into = nullptr;
    // The nodes after the range in the last block are noted now, because once something is removed
    // their positions no longer fit. With "ab" and "cd" and the range 1 to 4, "d" is kept here,
    // "b" and "c" go, and the first paragraph ends as "ad".
    std::vector<Element*> tail;
    std::vector<Element*> joined;
    if (last > first) {
        into = editor.paragraphFor(blocks()[size_t(first)]);
        const Block& block = blocks()[size_t(last)];
        int at = block.start;
        for (Element* node : Editor::run(block)) {
            if (at >= end)
                tail.push_back(node);
            at += node->length();
        }
        for (int i = first + 1; i <= last; ++i) {
            const Element* owner = blocks()[size_t(i)].owner;
            // An li can own loose text both before and after a nested list, so a later block may
            // have the first block's owner, which must not be removed.
            if ((owner->kind() == Kind::Paragraph || owner->kind() == Kind::ListItem) && owner != into)
                joined.push_back(Editor::mutableOf(owner));
        }
    }
    for (const auto& nodes : editor.nodesIn(start, end)) {
        // The returned owner is dropped at once, which deletes the node.
        for (Element* node : nodes)
            Editor::take(node);
    }
    for (Element* node : tail)
        Editor::insert(into, qsizetype(into->m_children.size()), Editor::take(node));
    for (auto it = joined.rbegin(); it != joined.rend(); ++it) {
        if ((*it)->length() != 0 || !(*it)->m_parent)
            continue;
        // Blocks left holding nothing go too, or an empty item would show a marker of its own.
        Element* parent = (*it)->m_parent;
        Editor::take(*it);
        while (parent != m_root.get() && parent->m_children.empty() && parent->m_kind != Kind::Paragraph) {
            Element* above = parent->m_parent;
            Editor::take(parent);
            parent = above;
        }
    }
    // Emptied groups have to go before the joining, as rejoin() only looks at direct neighbours.
    // Cutting "hello" at 1 and 4 and removing the middle leaves "h" and "o" with one mark, which
    // become "ho".
    editor.prune(m_root.get());
    Editor::rejoin(m_root.get());
    changed();
}

void Flow::applyFormat(int start, int end, const Format& format)
{
    Editor editor{*this};
    Format character;
    for (auto it = format.begin(); it != format.end(); ++it) {
        if (!isParagraphFormat(it.key()))
            character.insert(it.key(), it.value());
    }
    // Sizes differ only if a paragraph format is present. Those go on each block the range
    // touches, even when start equals end, while character formats need a range with something in
    // it.
    if (character.size() != format.size()) {
        const int first = blockIndexAt(start);
        const int last = blockIndexAt(end);
        std::vector<Element*> paragraphs;
        for (int i = first; i >= 0 && i <= last; ++i)
            paragraphs.push_back(editor.paragraphFor(blocks()[size_t(i)]));
        for (Element* paragraph : paragraphs) {
            for (auto it = format.begin(); it != format.end(); ++it) {
                if (isParagraphFormat(it.key()))
                    paragraph->setAttribute(it.key(), it.value());
            }
        }
    }
    if (!character.isEmpty() && end > start) {
        // The positions still fit although paragraphs may have been wrapped above, since wrapping
        // alters none.
        editor.cut(start);
        editor.cut(end);
        for (const auto& nodes : editor.nodesIn(start, end)) {
            for (Element* node : nodes)
                editor.format(node, character);
        }
    }
    Editor::rejoin(m_root.get());
    changed();
}

Format Flow::commonFormat(int start, int end) const
{
    std::vector<const Element*> leaves;
    for (const Block& block : blocks()) {
        int at = block.start;
        for (const Element* leaf : block.leaves) {
            const int leafEnd = at + leaf->length();
            // A caret takes the leaf that ends at it or runs across it, so between bold "ab" and
            // plain "cd" it reports bold, in line with where insertText() puts typed text. A range
            // takes each leaf it overlaps.
            if (start == end ? (at < start && start <= leafEnd) : (at < end && leafEnd > start))
                leaves.push_back(leaf);
            at = leafEnd;
        }
    }
    // At the start of a block there is no leaf before the caret, so the one after it is asked. In
    // an empty block there is none either, and the result is empty.
    if (leaves.empty() && start == end) {
        if (const Element* leaf = leafAt(start))
            leaves.push_back(leaf);
    }
    auto formatOf = [](const Element* element) {
        Format format;
        // Goes outward from the leaf and keeps the first value found for a name, so the innermost
        // setting wins, as in resolved(). Attributes with a namespace are left out.
        for (const Element* each = element; each; each = each->parent()) {
            for (const xml::Attribute& attribute : each->m_shell.attributes()) {
                if (!format.contains(attribute.name) && attribute.namespaceUri.isEmpty())
                    format.insert(attribute.name, attribute.value);
            }
        }
        return format;
    };
    Format common;
    // The first leaf's formats are the start, and each further leaf strikes out those it does not
    // share.
    for (size_t i = 0; i < leaves.size(); ++i) {
        const Format format = formatOf(leaves[i]);
        if (i == 0) {
            common = format;
            continue;
        }
        for (auto it = common.begin(); it != common.end();) {
            if (format.value(it.key()) != it.value())
                it = common.erase(it);
            else
                ++it;
        }
    }
    return common;
}

void Flow::setLink(int start, int end, const QString& href, const QString& target)
{
    // An empty address means removing the link here. Only relink() can tell that apart from a link
    // with an empty address, by a null pointer against a pointer to an empty string.
    relink(start, end, href.isEmpty() ? nullptr : &href, target);
}

void Flow::relink(int start, int end, const QString* href, const QString& target)
{
    if (end <= start)
        return;
    Editor editor{*this};
    // Cutting also splits a link that reaches beyond the range, so the parts outside keep their
    // address: unlinking the middle of a link leaves a link on each side.
    editor.cut(start);
    editor.cut(end);
    for (const auto& nodes : editor.nodesIn(start, end)) {
        std::vector<Element*> inside;
        for (Element* node : nodes) {
            // Links inside the range give way to the new one: their content takes their place.
            if (node->m_kind == Kind::Link) {
                Element* parent = node->m_parent;
                qsizetype at = Editor::indexOf(node);
                auto link = Editor::take(node);
                while (!link->m_children.empty()) {
                    auto child = std::move(link->m_children.front());
                    link->m_children.erase(link->m_children.begin());
                    // The children go in one after another from the link's old place, which keeps
                    // their order, and they join the nodes that the new link will enclose.
                    inside.push_back(Editor::insert(parent, at++, std::move(child)));
                }
            } else {
                inside.push_back(node);
            }
        }
        if (!href || inside.empty())
            continue;
        // One link is made for each block, since a link cannot reach from one paragraph into the
        // next.
        auto link = editor.makeNamed("a", Kind::Link);
        // Written even when empty: a link to nowhere is still a link.
        link->m_shell.setAttribute("href", *href);
        link->setAttribute("target", target);
        Element* parent = inside.front()->m_parent;
        const qsizetype at = Editor::indexOf(inside.front());
        for (Element* node : inside)
            Editor::insert(link.get(), qsizetype(link->m_children.size()), Editor::take(node));
        Editor::insert(parent, at, std::move(link));
    }
    editor.prune(m_root.get());
    Editor::rejoin(m_root.get());
    changed();
}

void Flow::insertLink(int position, const QString& href, const QString& caption, const QString& target)
{
    if (caption.isEmpty())
        return;
    // Line breaks in the caption need no special care: each takes one position, as it takes one
    // character, so the size still gives the range's end and each paragraph gets its own link.
    insertText(position, caption);
    // The caption may have joined a neighbouring text; the link takes exactly its characters. An empty
    // address still makes a link, one that leads nowhere.
    relink(position, position + int(caption.size()), &href, target);
}

} // namespace vindemar::textflow
