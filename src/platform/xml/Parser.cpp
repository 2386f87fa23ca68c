#include "platform/xml/Parser.h"

#include "platform/core/Text.h"
#include "platform/xml/NodeData.h"

#include <QHash>
#include <QXmlStreamReader>

namespace vindemar::xml {

namespace {

/// Parts of a document whose text is not markup.
const std::pair<QStringView, QStringView> opaque[] = {
    {u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};

/// Returns where the opaque part at `index` ends, -1 if it runs to the end, or `index` itself if none
/// begins there.
qsizetype skipOpaque(QStringView text, qsizetype index)
{
    for (const auto& [opening, closing] : opaque) {
        if (text.sliced(index).startsWith(opening)) {
            const qsizetype end = text.indexOf(closing, index + opening.size());
            return end < 0 ? -1 : end + closing.size() - 1;
        }
    }
    return index;
}

/// The reader expands entities out of our sight, where a few that refer to each other keep it busy for
/// ever, and it sets each declared attribute list against every element, which takes minutes for a few
/// megabytes of them. Our documents declare neither, so a declaration of the document type that does is
/// refused before the reader sees it. Everything else in it is passed over as markup and quoted text.
void refuseDeclarations(QStringView text)
{
    static const QStringView declarations[] = {u"<!ENTITY", u"<!ATTLIST"};

    for (qsizetype index = text.indexOf(u'<'); index >= 0 && index < text.size();
         index = text.indexOf(u'<', index + 1)) {
        if (const qsizetype end = skipOpaque(text, index); end != index) {
            if (end < 0)
                return;
            index = end;
            continue;
        }
        if (!text.sliced(index).startsWith(u"<!DOCTYPE"))
            continue;
        bool inSubset = false;
        for (index += 9; index < text.size(); ++index) {
            const QChar character = text[index];
            if (character == u'>' && !inSubset)
                break;
            if (character == u'[' || character == u']') {
                inSubset = character == u'[';
            } else if (character == u'"' || character == u'\'') {
                index = text.indexOf(character, index + 1);
            } else if (character == u'<') {
                for (const QStringView declaration : declarations) {
                    if (text.sliced(index).startsWith(declaration))
                        throw ParseError("A document may not declare entities or attributes of its own.");
                }
                index = skipOpaque(text, index);
            }
            if (index < 0)
                return;
        }
    }
}

/// The reader compares each attribute with every other one of its element, so that a few megabytes of
/// them would keep it busy for minutes. So they are counted first, as the "=" signs inside each tag.
void refuseCrowdedElements(QStringView text)
{
    int signs = 0;
    for (qsizetype index = text.indexOf(u'<'); index >= 0 && index < text.size(); ++index) {
        const QChar character = text[index];
        if (character == u'<') {
            signs = 0;
            for (const auto& [opening, closing] : opaque) {
                if (text.sliced(index).startsWith(opening)) {
                    index = text.indexOf(closing, index + opening.size());
                    if (index < 0)
                        return;
                    break;
                }
            }
        } else if (character == u'>') {
            index = text.indexOf(u'<', index) - 1;
            if (index < 0)
                return;
        } else if (character == u'"' || character == u'\'') {
            index = text.indexOf(character, index + 1);
            if (index < 0)
                return;
        } else if (character == u'=' && ++signs > MaxAttributes) {
            throw ParseError(QString("An element may have %1 attributes at most.").arg(MaxAttributes));
        }
    }
}

class TreeBuilder : private QXmlStreamEntityResolver {
public:
    TreeBuilder(const QString& text, const Settings& settings)
        : m_reader(text)
        , m_settings(settings)
        , m_sizeLeft(8 * text.size() + 65536)
    {
        m_reader.setEntityResolver(this);
    }

    Node build()
    {
        while (!m_reader.atEnd())
            readToken();
        if (m_reader.hasError())
            fail(m_reader.errorString());
        if (!m_root)
            fail("The document has no root element.");
        if (!m_undeclaredEntity.isNull())
            fail(QString("The entity '%1' is not declared in the document.").arg(m_undeclaredEntity));
        return m_root;
    }

private:
    /// Behind an external DTD the reader would let such a reference pass.
    QString resolveUndeclaredEntity(const QString& name) override
    {
        m_undeclaredEntity = name;
        return {};
    }

    void readToken()
    {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
            openElement();
            break;
        case QXmlStreamReader::EndElement:
            flushText();
            m_open = m_open->parent;
            --m_depth;
            break;
        case QXmlStreamReader::Characters:
            spend(m_reader.text().size());
            if (m_reader.isCDATA())
                addLeaf({.kind = Node::Kind::CData, .text = m_reader.text().toString()});
            else
                m_text += m_reader.text();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!m_settings.ignoreProcessingInstructions) {
                spend(m_reader.processingInstructionData().size() + 1);
                addLeaf({.kind = Node::Kind::ProcessingInstruction,
                         .localName = m_reader.processingInstructionTarget().toString(),
                         .text = m_reader.processingInstructionData().toString()});
            }
            break;
        case QXmlStreamReader::DTD:
            if (m_root || std::exchange(m_hasDoctype, true))
                fail("The document type is declared in the wrong place.");
            break;
        default:
            break;
        }
    }

    void openElement()
    {
        if (++m_depth > MaxDepth)
            fail("The elements are nested too deeply.");
        spend(1);

        NodeData::Content content{.kind = Node::Kind::Element,
                                  .localName = shared(m_reader.name()),
                                  .prefix = shared(m_reader.prefix()),
                                  .namespaceUri = shared(m_reader.namespaceUri())};
        for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations())
            content.declarations.append({shared(declaration.prefix()), shared(declaration.namespaceUri())});

        const QXmlStreamAttributes attributes = m_reader.attributes();
        content.attributes.reserve(attributes.size());
        for (const QXmlStreamAttribute& attribute : attributes) {
            spend(attribute.value().size() + 1);
            content.attributes.append({shared(attribute.qualifiedName()), attribute.value().toString(),
                                       shared(attribute.namespaceUri())});
        }

        flushText();
        auto* element = new NodeData{std::move(content)};
        if (m_open)
            m_open->link(element, nullptr);
        else
            m_root = element->handle();
        m_open = element;
    }

    void addLeaf(NodeData::Content content)
    {
        flushText();
        if (m_open)
            m_open->link(new NodeData{std::move(content)}, nullptr);
    }

    /// The reader hands one text over in pieces, so it becomes a node only when something else follows.
    void flushText()
    {
        const QStringView text =
            m_settings.ignoreWhitespace ? withoutOuterBlanks(m_text) : QStringView(m_text);
        if (m_open && !text.isEmpty())
            m_open->link(new NodeData{{.kind = Node::Kind::Text, .text = text.toString()}}, nullptr);
        m_text.resize(0);
    }

    /// A document repeats a few names thousands of times; they all share one string each.
    QString shared(QStringView name)
    {
        if (name.isEmpty())
            return {};
        if (const auto found = m_names.constFind(name); found != m_names.cend())
            return *found;
        QString stored = name.toString();
        m_names.insert(stored, stored);
        return stored;
    }

    /// Keeps entities and default attributes from blowing a small text up into a huge tree.
    void spend(qsizetype size)
    {
        m_sizeLeft -= size;
        if (m_sizeLeft < 0)
            fail("The document's entities expand too far.");
    }

    [[noreturn]] void fail(const QString& reason) const
    {
        throw ParseError(QString("Line %1, column %2: %3")
                             .arg(m_reader.lineNumber())
                             .arg(m_reader.columnNumber())
                             .arg(reason));
    }

    QXmlStreamReader m_reader;
    Settings m_settings;
    qsizetype m_sizeLeft;
    Node m_root;
    NodeData* m_open = nullptr;
    int m_depth = 0;
    bool m_hasDoctype = false;
    QString m_undeclaredEntity;
    QString m_text;
    /// Each key views its own value.
    QHash<QStringView, QString> m_names;
};

} // namespace

Node parse(const QString& text, const Settings& settings)
{
    refuseDeclarations(text);
    refuseCrowdedElements(text);
    return TreeBuilder(text, settings).build();
}

} // namespace vindemar::xml
