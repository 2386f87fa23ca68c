#pragma once

#include "platform/xml/Node.h"

#include <QHash>
#include <QMap>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace vindemar {
class Logger;
}

namespace vindemar::textflow {

/// Attributes by name, as stored: a value of "" removes the attribute when the format is applied.
using Format = QMap<QString, QString>;

/// One element of a flow: a block (the root, div, p, list, li), an inline group (span, a) or a leaf
/// (a text, br, tab, img).
///
/// An element keeps its stored name, namespace and every attribute, known or not, so that a flow writes
/// out what it read. Formats are attributes and are inherited from the element's ancestors.
class Element {
public:
    enum class Kind { Root, Division, Paragraph, List, ListItem, Span, Link, Text, Break, Tab, Image, Other };

    Kind kind() const { return m_kind; }
    /// Takes one position in the flow's text (a text takes one per character); holds no children.
    bool isLeaf() const;
    /// Lays its content out in paragraphs of its own rather than within the line around it.
    bool isBlock() const;

    QString attribute(QAnyStringView name) const { return m_shell.attribute(name); }
    bool hasAttribute(QAnyStringView name) const { return m_shell.hasAttribute(name); }
    void setAttribute(const QString& name, const QString& value);
    /// The nearest value on this element or an ancestor; empty when none sets it.
    QString resolved(QAnyStringView name) const;

    /// The characters of a text; empty for any other kind.
    const QString& text() const { return m_text; }
    int length() const;

    Element* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Element>>& children() const { return m_children; }
    /// The link that holds this element, or null.
    const Element* link() const;

    /// The room an img (or any later inline object) takes in its line. It starts from the stored width
    /// and height; the host of a picture or control may change it and compose the flow again.
    QSizeF objectSize;

private:
    friend class Flow;
    friend struct Editor;

    Element(Kind kind, xml::Node shell);

    Kind m_kind;
    /// The stored element without its children: name, namespace and attributes.
    xml::Node m_shell;
    QString m_text;
    Element* m_parent = nullptr;
    /// Shared by the pieces of one element that an edit has cut, so that pieces left side by side join.
    int m_piece = 0;
    std::vector<std::unique_ptr<Element>> m_children;
};

/// A run of inline content laid out as one paragraph: a p, or loose content of a block between others.
struct Block {
    /// The p or li, or the block that holds loose content.
    const Element* owner;
    std::vector<const Element*> leaves;
    /// Where the block begins in the flow's text; blocks are parted by one position each.
    int start = 0;
    int length = 0;
    /// The list item whose marker stands before this block, or null.
    const Element* listItem = nullptr;
};

/// A tree of flow elements under a root of any name: the formatted text that widgets and exercise texts
/// show. Positions count the leaves' characters, with one more between two blocks.
class Flow {
public:
    /// An empty flow whose root is named `rootName`.
    explicit Flow(const QString& rootName = QStringLiteral("TextFlow"));
    Flow(Flow&&) noexcept;
    Flow& operator=(Flow&&) noexcept;
    ~Flow();

    /// Reads a flow from its root element. Elements it does not know, and blank text between blocks, are
    /// kept for writing out; blank text is not shown.
    static Flow fromXml(const xml::Node& root);
    /// Parses stored markup (spaces kept) and reads it. Throws `xml::ParseError` unless well-formed.
    static Flow fromMarkup(const QString& markup);
    /// A paragraph per line of `text`.
    static Flow fromPlainText(const QString& text);
    /// Stored markup as a flow, or, when it is not well-formed, the logged fault and the markup as text.
    static Flow read(const QString& markup, const Logger& logger);

    xml::Node toXml() const;
    /// The stored markup: no indentation is added and no space dropped.
    QString toMarkup() const;

    const Element& root() const { return *m_root; }
    const std::vector<Block>& blocks() const;
    int length() const;
    /// The shown text, with a line feed between blocks, a line separator for br and U+FFFC for img.
    QString text(int start = 0, int end = -1) const;
    /// The leaf that holds the character at `position`, or null.
    const Element* leafAt(int position) const;
    /// The leaf's first position; -1 when it is not shown.
    int positionOf(const Element* leaf) const;
    int blockIndexAt(int position) const;

    /// Inserts text at `position`; a line feed starts a new paragraph.
    void insertText(int position, const QString& text);
    void remove(int start, int end);
    /// Sets character formats on the text of the range and paragraph formats (textAlign, lineHeight,
    /// paragraph... and textIndent) on its paragraphs.
    void applyFormat(int start, int end, const Format& format);
    /// The formats, resolved, that every leaf of the range shares; at a caret, those of the text before it.
    Format commonFormat(int start, int end) const;
    /// Makes the range one link, or, with an empty address, removes the links over it.
    void setLink(int start, int end, const QString& href, const QString& target = QStringLiteral("_blank"));
    /// Inserts a link holding one span of `caption`, also with an empty address; an empty caption inserts
    /// nothing.
    void insertLink(int position, const QString& href, const QString& caption,
                    const QString& target = QStringLiteral("_blank"));

    /// Counts changes, so that a composition knows it is out of date.
    int revision() const { return m_revision; }

    static bool isParagraphFormat(const QString& name);

private:
    friend struct Editor;
    void changed();
    /// Makes the range one link to `href`, or removes the links over it when there is none.
    void relink(int start, int end, const QString* href, const QString& target);

    std::unique_ptr<Element> m_root;
    mutable std::vector<Block> m_blocks;
    mutable bool m_blocksValid = false;
    mutable QHash<const Element*, int> m_positions;
    int m_revision = 0;
};

} // namespace vindemar::textflow
