#pragma once

#include "services/documents/FlowElementXmlBiMap.h"
#include "services/documents/Href.h"

#include <QObject>

namespace vindemar {

struct HttpResponse;
class XHTML;
using XHTMLPtr = std::shared_ptr<XHTML>;

/// A loaded document: a course list, a course menu or an exercise.
///
/// Its tree is held without the XHTML namespace, so that elements are found by their plain names.
class XHTML : public QObject {
    Q_OBJECT

public:
    static constexpr auto NAMESPACE = "http://www.w3.org/1999/xhtml";

    explicit XHTML(xml::Node root = {}, HrefPtr href = {}, bool useCacheBuster = false);

    /// The root element.
    const xml::Node& xml() const { return m_xml; }
    /// Takes a copy of the tree, unless it is the one already held. Moving the last handle in spares the
    /// copy.
    virtual void setXml(xml::Node root);

    /// The very reference that the document was loaded by.
    const HrefPtr& href() const { return m_href; }
    /// What the files that the document links to are relative to.
    QString rootPath() const { return m_href ? m_href->rootPath() : QString(); }
    FlowElementXmlBiMap& flowElementXmlBiMap() { return m_flowElementXmlBiMap; }

    /// A plain document over a copy of the tree, with the same reference.
    XHTMLPtr clone() const;
    QString toXMLString() const { return m_xml.toXMLString(); }

    xml::Node body() const { return m_xml.child("body"); }
    bool hasHeader() const { return static_cast<bool>(getHeader()); }
    xml::Node getHeader() const;
    /// The `script` elements of the head that hold the document's data model.
    xml::NodeList modelScripts() const;
    /// The `menu` element of a course menu.
    xml::Node menu() const;
    /// The first element below the root with this id.
    xml::Node getElementById(const QString& id) const;

    /// By CSS selector, the root included. Each call walks the whole tree.
    xml::NodeList select(const QString& selector) const;
    /// The first match; more than one is logged.
    xml::Node selectOne(const QString& selector) const;

    /// The texts of the head's `style` elements.
    QStringList styleStrings() const;
    bool hasPrintStylesheet() const;
    /// Fetches the linked stylesheet and turns its `link` into a `style` element. Without one the document
    /// is ready before this returns; with several it throws. After a failed fetch it may be called again;
    /// once loaded, a call does nothing and announces nothing.
    void loadStyleLinks();
    bool isExternalStylesheetsLoaded() const { return m_externalStyleSheetsLoaded; }
    /// The linked stylesheet could not be fetched, or there are several: the document cannot be shown,
    /// unless a later `loadStyleLinks` fetches it.
    bool hasStylesheetFailed() const { return m_stylesheetFailed; }

    /// These work on a node's `class` attribute, and throw for a class name with a space in it.
    static bool hasClass(const xml::Node& node, const QString& classString);
    static void addClass(const xml::Node& node, const QString& classString);
    static void addClasses(const xml::Node& node, const QStringList& classes);
    static void removeClass(const xml::Node& node, const QString& classString);
    static void removeClasses(const xml::Node& node, const QStringList& classes);
    /// Always throws.
    [[noreturn]] static void toggleClass(const xml::Node& node, const QString& classString);

signals:
    /// A new tree has been set.
    void xmlChange();
    void externalStylesheetsLoaded();
    /// The fetch of the linked stylesheet failed; the several-links case throws to the caller instead.
    void externalStylesheetsFailed();

private:
    xml::NodeList inHead(const char* name) const;
    xml::NodeList stylesheetLinks(bool forPrint) const;
    void onStylesheet(const HttpResponse& response, const xml::Node& link, const QString& address);

    xml::Node m_xml;
    HrefPtr m_href;
    bool m_useCacheBuster;
    bool m_isLoadingStyleLinks = false;
    bool m_externalStyleSheetsLoaded = false;
    bool m_stylesheetFailed = false;
    FlowElementXmlBiMap m_flowElementXmlBiMap;
};

} // namespace vindemar
