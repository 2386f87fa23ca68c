/*
 * Writes a tree as markup in one walk in document order, without recursion, so the call stack does
 * not grow with the depth. `m_open` stacks the elements whose end tags are still due, and
 * `m_scope` lists the namespace declarations in force inside them. Opening an element notes the
 * length of `m_scope`, and closing it cuts the list back to that length. Start tag, declarations
 * and attributes must follow each other directly, before any child is written.
 */
#include "platform/xml/NodeData.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace vindemar::xml {

namespace {

/// XML has no way to write these. The writer drops them from a text, but not from CDATA.
bool isForbidden(QChar character)
{
    return (character < u' ' && character != u'\t' && character != u'\n' && character != u'\r')
           || character.unicode() >= 0xfffe;
}

/// Turns a tree into markup, declaring whichever namespaces were declared above it or lost in a move.
class TreeWriter {
public:
    TreeWriter(QString& markup, const Settings& settings)
        : m_writer(&markup)
        , m_isPretty(settings.prettyPrinting)
    {
    }

    void write(const NodeData& root)
    {
        for (const NodeData* node = &root; node; node = node->following(&root)) {
            // The walk may climb several levels at once. In a(b(c), d), reaching d finds a, b and
            // c open, and c and b are closed before d is written.
            while (!m_open.empty() && m_open.back().element != node->parent)
                closeElement();
            if (!m_open.empty() && m_open.back().indentsChildren)
                startLine();
            writeNode(*node);
        }
        while (!m_open.empty())
            closeElement();
    }

private:
    struct OpenElement {
        const NodeData* element;
        bool indentsChildren;
        qsizetype outerScopeSize;
    };

    void writeNode(const NodeData& node)
    {
        switch (node.content.kind) {
        case Node::Kind::Element:
            return openElement(node);
        case Node::Kind::Text:
            return writeText(node.content.text);
        case Node::Kind::CData:
            return m_writer.writeCDATA(QString(node.content.text).removeIf(isForbidden));
        case Node::Kind::ProcessingInstruction:
            return m_writer.writeProcessingInstruction(node.content.localName, node.content.text);
        case Node::Kind::Null:
            return;
        }
    }

    /// A bare carriage return would be read back as a line feed.
    void writeText(const QString& text)
    {
        // A split gives at least one piece, even for an empty text. A text with one carriage
        // return gives two, written with a character reference between them.
        const QStringList pieces = text.split(u'\r');
        m_writer.writeCharacters(pieces.first());
        for (const QString& piece : pieces.sliced(1)) {
            m_writer.writeEntityReference("#13");
            m_writer.writeCharacters(piece);
        }
    }

    void openElement(const NodeData& element)
    {
        const NodeData::Content& content = element.content;
        const bool mayIndent = m_open.empty() ? m_isPretty : m_open.back().indentsChildren;
        // A text rules out indenting for the whole branch below its element, as `mayIndent` is
        // handed down. A childless element does not indent either, or its end tag would go on a
        // line of its own.
        m_open.push_back({&element, mayIndent && element.first && !holdsText(element), m_scope.size()});

        m_writer.writeStartElement(content.prefix.isEmpty() ? content.localName
                                                            : content.prefix + u':' + content.localName);
        for (const auto& [prefix, uri] : content.declarations)
            declare(prefix, uri);
        // Comes after the element's own declarations, so a prefix bound there is not declared
        // twice.
        requireInScope(content.prefix, content.namespaceUri);
        for (const Attribute& attribute : content.attributes) {
            // The xml prefix is bound by the XML standard itself and needs no declaration. For
            // p:id the prefix looked up is p.
            if (!attribute.namespaceUri.isEmpty() && !attribute.name.startsWith(u"xml:"))
                requireInScope(attribute.name.section(u':', 0, 0), attribute.namespaceUri);
            m_writer.writeAttribute(attribute.name, attribute.value);
        }
    }

    void closeElement()
    {
        const OpenElement closed = m_open.back();
        m_open.pop_back();
        m_scope.resize(closed.outerScopeSize);
        if (closed.indentsChildren)
            startLine();
        m_writer.writeEndElement();
    }

    void startLine()
    {
        constexpr size_t deepestIndent = 32;
        // Blanks stop growing at 32 levels: with 100 elements open a line gets 64, not 200.
        // Otherwise the markup of a deep tree could grow with the square of its depth.
        const auto level = static_cast<qsizetype>(std::min(m_open.size(), deepestIndent));
        m_writer.writeCharacters(u'\n' + QString(2 * level, u' '));
    }

    void declare(const QString& prefix, const QString& uri)
    {
        m_scope.append({prefix, uri});
        m_writer.writeAttribute(prefix.isEmpty() ? QString("xmlns") : "xmlns:" + prefix, uri);
    }

    void requireInScope(const QString& prefix, const QString& uri)
    {
        // Searched backwards, so the innermost declaration of a prefix wins. None found counts as
        // an empty URI: an unprefixed element of no namespace needs nothing at the top, but below
        // xmlns="u" it gets xmlns="".
        const auto found = std::find_if(m_scope.crbegin(), m_scope.crend(),
                                        [&](const auto& each) { return each.prefix == prefix; });
        if ((found == m_scope.crend() ? QString() : found->uri) != uri)
            declare(prefix, uri);
    }

    /// Line breaks between such an element's children would change what it says.
    static bool holdsText(const NodeData& element)
    {
        for (const NodeData* child = element.first; child; child = child->next) {
            if (child->content.kind == Node::Kind::Text || child->content.kind == Node::Kind::CData)
                return true;
        }
        return false;
    }

    QXmlStreamWriter m_writer;
    bool m_isPretty;
    std::vector<OpenElement> m_open;
    QList<NodeData::NamespaceDeclaration> m_scope;
};

} // namespace

QString Node::toXMLString(const Settings& settings) const
{
    QString markup;
    if (m_data)
        TreeWriter(markup, settings).write(*m_data);
    return markup;
}

} // namespace vindemar::xml
