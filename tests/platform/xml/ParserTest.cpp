/*
 * Checks what the XML reader accepts, how it writes a tree back, and what it refuses. The first
 * tests compare text that went through parse() and toXMLString(); the later ones feed it
 * malformed, too large or declaring documents and expect a ParseError. Its limits are tried from
 * both sides where possible: a document at MaxAttributes or MaxDepth passes, a larger one is
 * refused.
 */
#include "platform/xml/Parser.h"

#include "tests/support/Footprint.h"
#include "tests/support/Sandbox.h"

namespace vindemar::test {

using XmlText = Sandbox;
constexpr xml::Settings Verbatim = xml::Settings::verbatim();

TEST_F(XmlText, VerbatimMarkupSurvivesARoundTrip)
{
    // The samples hold what is easily lost. A line feed in an attribute must be written as a
    // reference, since a raw one is read back as a space, and a raw carriage return in text would
    // come back as a line feed.
    for (const QString markup : {
             R"(<a z="1" b="" m="&lt;&amp;&quot;&#10;"/>)",
             R"(<p> one <b>two</b> <i>three</i>&lt;é😀&#13; </p>)",
             R"(<text><![CDATA[ <b>&amp; ]]> tail<?mark here?></text>)",
             R"(<a xmlns="urn:a" xmlns:x="urn:x" xml:lang="en"><x:b x:c="1"/><d xmlns=""/></a>)",
         }) {
        EXPECT_EQ(xml::parse(markup, Verbatim).toXMLString(Verbatim), markup);
    }
}

TEST_F(XmlText, ByDefaultBlanksCommentsAndInstructionsGoAndOutputIsIndented)
{
    const xml::Node root =
        xml::parse("<?xml version='1.0'?><!-- c --><a>\n <?pi?><b> x &amp;<!-- c --> y&#160; </b>"
                   "<c><d/></c><e><![CDATA[ ]]></e><p>one<i><j/></i></p></a>");

    // Blanks at the ends of a text go, but the no-break space stays and so does a blank inside
    // CDATA. The paragraph that mixes text and elements is not indented, since new blanks there
    // would become part of its text.
    EXPECT_EQ(root.toXMLString(), QString("<a>\n  <b>x &amp; y\u00a0</b>\n  <c>\n    <d/>\n  </c>\n"
                                          "  <e><![CDATA[ ]]></e>\n  <p>one<i><j/></i></p>\n</a>"));
}

TEST_F(XmlText, ADetachedBranchDeclaresItsNamespacesAndAnyTextFitsInCData)
{
    const xml::Node root = xml::parse(R"(<a xmlns="urn:a" xmlns:x="urn:x"><b x:c="1"/></a>)");
    // The text holds the mark that ends a CDATA section, so it cannot be written as one section.
    // The vertical tab is not allowed in XML 1.0 and is dropped, which turns the text into
    // "a]]>b".
    root.firstChild().appendChild(xml::Node::element("plain")).appendChild(xml::Node::cdata("a]]>\vb"));

    // The branch is written alone, so it must carry the two declarations that its parent made.
    const xml::Node branch = xml::parse(root.firstChild().toXMLString());

    EXPECT_EQ(branch.namespaceUri(), "urn:a");
    EXPECT_EQ(branch.attribute("x:c"), "1");
    EXPECT_EQ(branch.child("plain").text(), "a]]>b");
}

namespace {

/// " a0='' a1='' ..."
QString attributes(int count)
{
    QString text;
    for (int index = 0; index < count; ++index)
        text += QString(" a%1=''").arg(index);
    return text;
}

} // namespace

TEST_F(XmlText, AttributesAreCountedInTagsAlone)
{
    // Twice as many equals signs as attributes allowed, placed wherever they are not attributes.
    // Counting signs instead of attributes would refuse this document.
    const QString signs = QString("=").repeated(2 * xml::MaxAttributes);
    // One less than the limit, plus z, makes exactly the number allowed in one tag.
    const QString markup = "<?xml version='1.0'?><?pi " + signs + "?><a" + attributes(xml::MaxAttributes - 1)
                           + " z='" + signs + "'>" + signs + "><!-- " + signs + " --><![CDATA[" + signs
                           + "]]><b c=\"'>" + signs + "\"/></a>";

    EXPECT_EQ(xml::parse(markup).attributes().size(), xml::MaxAttributes);
}

TEST_F(XmlText, RefusesWhatIsNotWellFormedOrNotSelfContained)
{
    // The file really exists, so refusing the document that points to it cannot be due to a
    // missing file.
    const QString secret = QUrl::fromLocalFile(writeFile("secret", "hidden")).toString();
    // Builds twelve entities in which each from e1 on names the one before it six times, so e11
    // stands for 6^11, about 363 million, references to e0. The e0 text is empty, so a limit on
    // the size of the text would not notice. The caller closes the document type.
    const auto laughs = [](const QString& kind, const QString& reference) {
        QString doctype = QString("<!DOCTYPE a [<!ENTITY %1 e0 ''>").arg(kind);
        for (int level = 1; level < 12; ++level) {
            doctype += QString("<!ENTITY %1 e%2 '%3'>")
                           .arg(kind, QString::number(level),
                                (reference + QString("e%1;").arg(level - 1)).repeated(6));
        }
        return doctype;
    };

    const QString documents[] = {
        "",
        "just text",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a/>tail",
        "<a b=1/>",
        "<a b='1' b='2'/>",
        "<x:a/>",
        "<a>&nbsp;</a>",
        "<html><body><br>Fatal error</body></html>",
        "<!DOCTYPE a SYSTEM 'a.dtd'><a>&nbsp;</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>&e;</a>",
        "<!DOCTYPE a SYSTEM 'a.dtd'><a b='&nbsp;'/>",
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a><!DOCTYPE a></a>",
        laughs("", "&") + "]><a>&e11;</a>",
        laughs("", "&#x26;") + "]><a b='&e11;'/>",
        laughs("%", "&#37;") + "%e11;]><a/>",
        "<!DOCTYPE a [<!ENTITY e '" + QString(4000, u'x') + "'>]><a b='&e;'/>",
        "<!DOCTYPE a [<!ATTLIST b c CDATA '" + QString(4000, u'x') + "'>]><a>"
            + QString("<b/>").repeated(5000) + "</a>",
        QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000),
        "<a" + attributes(xml::MaxAttributes + 1) + "/>",
        "<a><b/><b" + attributes(100'000) + "/></a>",
    };
    // The message shows the first 80 characters, as some of these documents run to hundreds of
    // thousands.
    for (const QString& document : documents)
        EXPECT_THROW(xml::parse(document), xml::ParseError) << document.left(80);

    EXPECT_THAT([] { xml::parse("<a>\n<b></a>"); }, FailsWith("Line 2"));
}

TEST_F(XmlText, ADocumentTypeMayNotDeclareEntitiesOrAttributes)
{
    QString defaults;
    // Runs up to and including the limit, which gives one default attribute too many for an
    // element that has none written in its tag.
    for (int index = 0; index <= xml::MaxAttributes; ++index)
        defaults += QString(" b%1 CDATA \"v\"").arg(index);
    // Brackets, comment marks and declaration ends stand inside quotes, comments and instructions
    // here. Taking the bracket in "<!-- ] -->" for the end of the document type would miss the
    // entity declared after it.
    const QString hidden[] = {
        "<!DOCTYPE a [<!ENTITY me 'Zo&#235;'>]><a>&me;</a>",
        "<!DOCTYPE r [<!ATTLIST a" + defaults + ">]><r><a/></r>",
        "<!-- x --><?pi?><!DOCTYPE a SYSTEM \"<!--\" [<!NOTATION n SYSTEM '>]'> <!ATTLIST a b CDATA "
        "'v'>]><a/>",
        "<!DOCTYPE a [<!-- ] --><!ENTITY e 'x'>]><a>&e;</a>",
        "<!DOCTYPE a [<?pi ]> ?><!ATTLIST a b CDATA 'v'>]><a/>",
    };
    for (const QString& document : hidden)
        EXPECT_THAT([&] { xml::parse(document); }, FailsWith("may not declare entities or attributes"))
            << document.left(80);

    // What only speaks of declarations is read as it stands.
    EXPECT_EQ(
        xml::parse("<!DOCTYPE a [<!-- <!ENTITY e 'x'> --><!ELEMENT a ANY>]><a><![CDATA[<!ATTLIST>]]></a>")
            .text(),
        "<!ATTLIST>");
    EXPECT_EQ(xml::parse("<!DOCTYPE a SYSTEM 'a.dtd'><a b='&lt;!ENTITY'/>").attribute("b"), "<!ENTITY");

    // A menu behind forty thousand declarations is refused at once and in little memory.
    QString declarations;
    for (int index = 0; index < 40'000; ++index)
        declarations += QString("<!ATTLIST z a%1 CDATA \"v\">").arg(index);
    const QString menu =
        "<!DOCTYPE menu [" + declarations + "]><menu>" + QString("<q/>").repeated(250'000) + "</menu>";
    // Started once the text is built, so the time and memory of making it are not counted.
    const Footprint footprint;
    EXPECT_THROW(xml::parse(menu), xml::ParseError);
    // Both limits are stretched by slack(), so they can be looser where it returns more than 1.
    EXPECT_LT(footprint.milliseconds(), 200 * Footprint::slack());
    EXPECT_LT(footprint.peakGrowthMiB(), 16 * Footprint::slack());
}

TEST_F(XmlText, TheDeepestTreeCanBeWalkedCopiedAndWritten)
{
    const xml::Node root =
        xml::parse(QString("<a>").repeated(xml::MaxDepth) + QString("</a>").repeated(xml::MaxDepth));

    // Copying, writing, parsing and searching each have to go down the full depth. The root is not
    // its own descendant, hence one less than MaxDepth.
    EXPECT_EQ(xml::parse(root.copy().toXMLString()).descendants("a").size(), xml::MaxDepth - 1);
}

} // namespace vindemar::test
