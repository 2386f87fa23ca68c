/*
 * Checks how documents are addressed, held, searched and styled, and how flow elements are matched
 * to their XML nodes. XHTML keeps a tree of its own, while Href supplies the directory from which
 * its linked stylesheets are fetched. Those fetches finish only once settle() has run, so the
 * stylesheet tests look at the signals and flags after it. The class attribute and the element map
 * are tested on bare nodes, without a document.
 */
#include "platform/xml/Parser.h"
#include "tests/services/Services.h"

#include <QSignalSpy>

namespace vindemar::test {

using Document = Online;

namespace {

// The reference says "Content" while the tests write their stylesheets to "content"; a link to
// a.css is found all the same, so the lookup must not depend on the case of the directory.
XHTMLPtr documentWithHead(const QString& head)
{
    return std::make_shared<XHTML>(xml::parse("<orvel><head>" + head + "</head></orvel>"),
                                   std::make_shared<Href>(Href::XHTML, "my page.xml", "Content"));
}

} // namespace

TEST(Reference, DerivesItsAddresses)
{
    // The folder inside the file name joins the directory, giving "content/unit 1", and relative
    // addresses start from there. Spaces and the percent sign stay unescaped, and the extension is
    // put in lower case.
    const Href spaced(Href::XHTML, "unit 1/my 100% course.XML", "content");
    EXPECT_EQ(spaced.rootPath(), "content/unit 1");
    EXPECT_EQ(spaced.extension(), "xml");
    EXPECT_EQ(spaced.createRelativeHref({}, "ex/e1.xml")->url(), "content/unit 1/ex/e1.xml");

    // Nothing follows the dot, so the extension is null and not merely empty. The missing
    // directory is written as "null", and the last argument adds the server-side mark.
    const Href bare(Href::MENU_XHTML, "menu.", {}, true);
    EXPECT_TRUE(bare.extension().isNull());
    EXPECT_EQ(bare.toString(), "[Href type=menu_xhtml filename=menu. currentDir=null *SERVERSIDE*]");
}

TEST_F(Document, HoldsItsOwnTreeWithoutTheNamespace)
{
    // The root and the header share an id on purpose: getElementById() answers with the header,
    // while the selector finds both, the root first.
    const xml::Node root = xml::parse(R"(<orvel xmlns="http://www.w3.org/1999/xhtml" id="a">)"
                                      R"(<body><header id="a"/><p/><p/></body></orvel>)");
    XHTML document(root);
    const QSignalSpy changes(&document, &XHTML::xmlChange);

    EXPECT_THAT(document.toXMLString(), Not(HasText("xmlns")));
    EXPECT_EQ(document.getElementById("a"), document.getHeader());
    EXPECT_THAT(document.select("#a"), ElementsAre(document.xml(), document.getHeader()));
    // Two paragraphs match. One is still returned, and the surplus is reported in the log.
    EXPECT_TRUE(document.selectOne("body > p"));
    EXPECT_EQ(log.count("returned more than 1 result"), 1);

    // Emptying the source tree, or a clone, must leave the document whole, because each has its
    // own nodes.
    root.removeChildren();
    document.clone()->body().remove();
    // Setting the tree that the document already holds is no change; only the different one below
    // emits the signal.
    document.setXml(document.xml());
    EXPECT_TRUE(document.hasHeader());
    document.setXml(root);
    EXPECT_EQ(changes.size(), 1);

    // Here the namespace is declared on an inner element, and it must go from there and from the
    // child that inherits it, or the plain names would not match.
    const XHTML nested(
        xml::parse(R"(<orvel><head><title/></head><body><p xmlns="http://www.w3.org/1999/xhtml">)"
                   R"(<b/></p></body></orvel>)"));
    EXPECT_TRUE(nested.body().child("p").child("b"));
}

TEST_F(Document, CannotBeReachedThroughAnOldHandleToABranch)
{
    const xml::Node body = xml::parse("<orvel><body/></orvel>").child("body");
    const XHTML document(body.parent());

    // Both are empty body elements, so this compares which node it is, not what it contains.
    EXPECT_NE(document.body(), body);
}

TEST_F(Document, ItsStylesheetTakesTheLinksPlaceOnceItCanBeFetched)
{
    const XHTMLPtr document = documentWithHead("<link rel='stylesheet' href='a.css'/><style>b {}</style>"
                                               "<link rel='stylesheet' media='print' href='p.css'/>");
    const QSignalSpy loads(document.get(), &XHTML::externalStylesheetsLoaded);
    const QSignalSpy failures(document.get(), &XHTML::externalStylesheetsFailed);
    // The linked file does not exist yet, which makes this first attempt fail; a failure does not
    // prevent a later attempt.
    document->loadStyleLinks();
    settle();
    EXPECT_FALSE(document->isExternalStylesheetsLoaded());
    EXPECT_TRUE(document->hasStylesheetFailed());
    EXPECT_EQ(failures.size(), 1);

    writeFile("content/a.css", "a > i {}");
    // The second call comes while the first is still under way, and must not lead to a second
    // loaded signal.
    document->loadStyleLinks();
    document->loadStyleLinks();
    settle();
    EXPECT_EQ(loads.size(), 1);
    EXPECT_FALSE(document->hasStylesheetFailed());
    EXPECT_EQ(failures.size(), 1);
    // The fetched text stands where the link stood, before the inline style. The print stylesheet
    // is not among them and is only reported as present.
    EXPECT_THAT(document->styleStrings(), ElementsAre("a > i {}", "b {}"));
    EXPECT_TRUE(document->hasPrintStylesheet());
}

TEST_F(Document, NeedsNoStylesheetButCannotHaveTwo)
{
    const XHTMLPtr plain = documentWithHead("");
    plain->loadStyleLinks();
    EXPECT_TRUE(plain->isExternalStylesheetsLoaded());
    EXPECT_FALSE(plain->hasStylesheetFailed());

    const XHTMLPtr two = documentWithHead("<link rel='stylesheet'/><link rel='stylesheet'/>");
    EXPECT_THAT([&] { two->loadStyleLinks(); }, FailsWith("multiple stylesheets"));
    // A second view of the same document is not told again, so it asks.
    two->loadStyleLinks();
    // Only the first call throws. The second returns quietly and leaves the failure to be read
    // from the flags.
    EXPECT_TRUE(two->hasStylesheetFailed());
    EXPECT_FALSE(two->isExternalStylesheetsLoaded());
}

TEST(ClassAttribute, IsChangedOneWholeNameAtATime)
{
    // "gapped" contains "gap", so a plain text search would go wrong. Adding skips the name
    // already there and appends " right", keeping the double space; removing takes out the whole
    // word "gap" alone and leaves single spaces.
    const xml::Node node = xml::Node::element("p", {{"class", "gapped  gap"}});

    XHTML::addClasses(node, {"gap", "right"});
    EXPECT_EQ(node.attribute("class"), "gapped  gap right");
    XHTML::removeClass(node, "gap");
    EXPECT_EQ(node.attribute("class"), "gapped right");
    EXPECT_FALSE(XHTML::hasClass(node, "gap"));
    EXPECT_THAT([&] { XHTML::addClass(node, "a b"); }, FailsWith("Only a single class"));
}

TEST(ElementMap, NeverAnswersWithAnElementWhoseFlowHasGone)
{
    // Has just the one method by which the map can tell whether an element still belongs to a
    // flow.
    struct Element {
        bool getTextFlow() const { return isInFlow; }
        bool isInFlow = true;
    };
    ElementXmlBiMap<Element> map;
    const xml::Node node = xml::Node::element("p");
    // Equal in content but a different node, so the two must not be mixed up as keys.
    const xml::Node twin = node.copy();
    auto first = std::make_shared<Element>();
    auto second = std::make_shared<Element>();
    map.add(first, node);
    map.add(second, node);
    // Each of these elements dies at the end of its own pass, as the map does not keep elements
    // alive. The entries they leave must neither answer for the twin nor push out those of the
    // first node.
    for (int count = 0; count < 200; ++count)
        map.add(std::make_shared<Element>(), twin);

    EXPECT_EQ(map.getFlowElement(node), first);
    EXPECT_EQ(map.getXML(second.get()), node);
    EXPECT_FALSE(map.getFlowElement(twin));

    first->isInFlow = false;
    EXPECT_EQ(map.getFlowElement(node), second);
    // The second element is destroyed and the first, though still alive, is out of its flow, so
    // nothing is left to answer with.
    second.reset();
    EXPECT_FALSE(map.getFlowElement(node));
}

} // namespace vindemar::test
