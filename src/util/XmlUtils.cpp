/*
 * Finds, copies, prints and merges XML elements, keeping nothing between calls. Nodes act as
 * handles on a tree: setting an attribute or appending a child changes that tree, so
 * `copyXmlAttributes` alters its target and `mergeXML` alters its first argument.
 */
#include "util/XmlUtils.h"

#include "platform/core/Error.h"

namespace vindemar::XmlUtils {

xml::Node searchUpForNode(const xml::Node& node, const QString& name)
{
    xml::Node found = node;
    // The parent of the outermost node tests false, which ends the climb, so a null node comes
    // back when no name matches. A null start is returned at once.
    while (found && !(found.isElement() && found.localName() == name))
        found = found.parent();
    return found;
}

xml::Node copyTopLevelNode(const xml::Node& node)
{
    return node.shallowCopy();
}

QString textOrMarkup(const xml::NodeList& elements)
{
    if (elements.size() == 1 && !elements.first().hasChildElements())
        return elements.first().text();

    QStringList lines;
    for (const xml::Node& element : elements)
        lines.append(element.toXMLString());
    return lines.join(u'\n');
}

void copyXmlAttributes(const xml::Node& source, const xml::Node& target, const QString& name,
                       const QStringList& attributes)
{
    const xml::NodeList from = source.descendants(name);
    const xml::NodeList to = target.descendants(name);
    if (from.size() != to.size())
        throw Error("Unable to copy from source to target as they have different numbers of nodes");

    for (qsizetype index = 0; index < from.size(); ++index) {
        for (const QString& attribute : attributes)
            to[index].setAttribute(attribute, from[index].attribute(attribute));
    }
}

xml::Node mergeXML(const xml::Node& first, const xml::Node& second)
{
    xml::Node merged = xml::Node::element("customisation");
    for (const xml::Node& child : first.children()) {
        for (const xml::Node& namesake : second.children(child.localName())) {
            // Appending copies leaves `second` with its own children. Several namesakes add theirs
            // one after another, in document order.
            for (const xml::Node& addition : namesake.children())
                child.appendChild(addition.copy());
        }
        merged.appendChild(child.copy());
    }
    return merged;
}

} // namespace vindemar::XmlUtils
