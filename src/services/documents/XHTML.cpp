#include "services/documents/XHTML.h"

#include "platform/core/Logger.h"
#include "platform/css/Selector.h"
#include "platform/net/HttpClient.h"

namespace vindemar {

namespace {

Logger logger()
{
    return Logger(typeid(XHTML));
}

/// The node after this one in document order, within `top`.
xml::Node following(xml::Node node, const xml::Node& top)
{
    if (xml::Node child = node.firstChild())
        return child;
    for (; node && node != top; node = node.parent()) {
        if (xml::Node next = node.nextSibling())
            return next;
    }
    return {};
}

void removeFirstXhtmlDeclaration(const xml::Node& root)
{
    // Most documents declare it on the root, and the others should not cost a list of all their elements.
    for (xml::Node node = root; node; node = following(node, root)) {
        if (node.isElement() && node.declaredNamespace() == XHTML::NAMESPACE)
            return node.setDeclaredNamespace({});
    }
}

void requireSingleClass(const QString& classString)
{
    if (classString.contains(u' '))
        throw Error("Only a single class can be manipulated at a time");
}

} // namespace

XHTML::XHTML(xml::Node root, HrefPtr href, bool useCacheBuster)
    : m_href(std::move(href))
    , m_useCacheBuster(useCacheBuster)
{
    XHTML::setXml(std::move(root));
}

void XHTML::setXml(xml::Node root)
{
    if (root == m_xml)
        return;
    m_xml = std::move(root).unshared();
    removeFirstXhtmlDeclaration(m_xml);
    m_flowElementXmlBiMap.clear();
    emit xmlChange();
}

XHTMLPtr XHTML::clone() const
{
    return std::make_shared<XHTML>(m_xml, m_href, m_useCacheBuster);
}

xml::Node XHTML::getHeader() const
{
    for (const xml::Node& each : m_xml.children("body")) {
        if (xml::Node header = each.child("header"))
            return header;
    }
    return {};
}

xml::NodeList XHTML::modelScripts() const
{
    xml::NodeList scripts = inHead("script");
    scripts.removeIf([](const xml::Node& script) {
        return script.attribute("id") != "model" || script.attribute("type") != "application/xml";
    });
    return scripts;
}

xml::Node XHTML::menu() const
{
    for (const xml::Node& script : modelScripts()) {
        if (xml::Node found = script.child("menu"))
            return found;
    }
    return {};
}

xml::Node XHTML::getElementById(const QString& id) const
{
    for (const xml::Node& element : m_xml.descendants()) {
        if (element.hasAttribute("id") && element.attribute("id") == id)
            return element;
    }
    return {};
}

xml::NodeList XHTML::select(const QString& selector) const
{
    return css::select(m_xml, selector);
}

xml::Node XHTML::selectOne(const QString& selector) const
{
    const xml::NodeList matches = select(selector);
    if (matches.size() > 1)
        logger().error("selectOne({0}) returned more than 1 result.  Returning the first result", selector);
    return matches.value(0);
}

QStringList XHTML::styleStrings() const
{
    QStringList texts;
    for (const xml::Node& style : inHead("style"))
        texts.append(style.text());
    return texts;
}

bool XHTML::hasPrintStylesheet() const
{
    return !stylesheetLinks(true).isEmpty();
}

void XHTML::loadStyleLinks()
{
    // Once the stylesheet is in, there is nothing more to announce: every view of the document that asks
    // again would otherwise import it anew and lose what the learner has done in it.
    if (m_externalStyleSheetsLoaded || std::exchange(m_isLoadingStyleLinks, true))
        return;

    const xml::NodeList links = stylesheetLinks(false);
    m_stylesheetFailed = links.size() > 1;
    if (m_stylesheetFailed)
        throw Error("JOFF!  You haven't put support for multiple stylesheets in yet");
    if (links.isEmpty()) {
        m_externalStyleSheetsLoaded = true;
        emit externalStylesheetsLoaded();
        return;
    }

    const xml::Node& link = links.first();
    const QString address = Href({}, link.attribute("href"), rootPath()).url();
    HttpClient::current().get(
        m_useCacheBuster ? withCacheBuster(address) : address, this,
        [=, this](const HttpResponse& response) { onStylesheet(response, link, address); });
}

void XHTML::onStylesheet(const HttpResponse& response, const xml::Node& link, const QString& address)
{
    if (!response.succeeded()) {
        m_isLoadingStyleLinks = false;
        m_stylesheetFailed = true;
        logger().error("Error loading external stylesheet {0}", address);
        emit externalStylesheetsFailed();
        return;
    }

    link.removeAttribute("rel");
    link.removeAttribute("href");
    link.setLocalName("style");
    link.appendChild(xml::Node::cdata(response.text()));

    m_externalStyleSheetsLoaded = true;
    m_isLoadingStyleLinks = false;
    logger().info("External stylesheet loaded from {0}", address);
    emit externalStylesheetsLoaded();
}

xml::NodeList XHTML::inHead(const char* name) const
{
    xml::NodeList found;
    for (const xml::Node& head : m_xml.children("head"))
        found += head.children(name);
    return found;
}

xml::NodeList XHTML::stylesheetLinks(bool forPrint) const
{
    xml::NodeList links = inHead("link");
    links.removeIf([forPrint](const xml::Node& link) {
        return link.attribute("rel") != "stylesheet" || (link.attribute("media") == "print") != forPrint;
    });
    return links;
}

bool XHTML::hasClass(const xml::Node& node, const QString& classString)
{
    requireSingleClass(classString);
    return node.attribute("class").split(u' ').contains(classString);
}

void XHTML::addClass(const xml::Node& node, const QString& classString)
{
    if (!hasClass(node, classString))
        node.setAttribute("class", (node.attribute("class") + u' ' + classString).trimmed());
}

void XHTML::addClasses(const xml::Node& node, const QStringList& classes)
{
    for (const QString& each : classes)
        addClass(node, each);
}

void XHTML::removeClass(const xml::Node& node, const QString& classString)
{
    if (!hasClass(node, classString))
        return;
    QStringList classes = node.attribute("class").split(u' ', Qt::SkipEmptyParts);
    classes.removeAll(classString);
    node.setAttribute("class", classes.join(u' '));
}

void XHTML::removeClasses(const xml::Node& node, const QStringList& classes)
{
    for (const QString& each : classes)
        removeClass(node, each);
}

void XHTML::toggleClass(const xml::Node&, const QString& classString)
{
    requireSingleClass(classString);
    throw Error("Not implemented");
}

} // namespace vindemar
