#pragma once

#include "platform/xml/Node.h"

#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QStringList>

#include <algorithm>

/// Helpers for XML nodes and lists of them.
namespace vindemar::XmlUtils {

/// The node itself or its nearest ancestor with this local name.
xml::Node searchUpForNode(const xml::Node& node, const QString& name);

/// A new element with the node's name, namespace and attributes, and no children.
xml::Node copyTopLevelNode(const xml::Node& node);

/// What a look-up found, as text: that of a single element without child elements, or else the markup
/// of each element on a line of its own. Empty when nothing was found.
QString textOrMarkup(const xml::NodeList& elements);

/// Copies attributes between the descendants of one name, pairing them in document order. Throws,
/// and changes nothing, when the two trees hold different numbers of them.
void copyXmlAttributes(const xml::Node& source, const xml::Node& target, const QString& name,
                       const QStringList& attributes);

/// Appends to each child of `first` copies of the children of its namesakes in `second`, and returns a
/// new "customisation" element that holds copies of the result.
xml::Node mergeXML(const xml::Node& first, const xml::Node& second);

/// Runs a function while XML is read and written verbatim.
template <typename Function>
decltype(auto) preserveSpaces(Function&& function)
{
    const QScopedValueRollback verbatim(xml::Settings::current(), xml::Settings::verbatim());
    return std::forward<Function>(function)();
}

/// Shuffles in place; every order is equally likely.
template <typename List>
List& randomiseList(List& list)
{
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
    return list;
}

} // namespace vindemar::XmlUtils
