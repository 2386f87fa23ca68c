/*
 * Checks helpers that search, merge and shuffle, and one that changes how XML is parsed while a
 * function runs. Trees are parsed from short literals, and results are compared as markup.
 */
#include "util/XmlUtils.h"

#include "platform/xml/Parser.h"
#include "tests/support/Expectations.h"

namespace vindemar::test {

namespace {

QString markupOf(const xml::Node& node)
{
    return node.toXMLString(xml::Settings::verbatim());
}

} // namespace

TEST(XmlUtils, SearchesUpByLocalNameStartingWithTheNodeItself)
{
    const xml::Node course = xml::parse("<course xmlns='urn:a'><unit>text</unit></course>");
    const xml::Node unit = course.firstChild();

    EXPECT_EQ(XmlUtils::searchUpForNode(unit, "unit"), unit);
    EXPECT_EQ(XmlUtils::searchUpForNode(unit.firstChild(), "course"), course);
    EXPECT_FALSE(XmlUtils::searchUpForNode(course, "unit"));
}

TEST(XmlUtils, CopiesAttributesOnlyBetweenTreesOfOneShape)
{
    const xml::Node source = xml::parse("<a><b x='1'/><b y='2'/></a>");
    const xml::Node target = xml::parse("<a><b y='0'/><c><b/></c></a>");

    EXPECT_THAT([&] { XmlUtils::copyXmlAttributes(source, target.child("c"), "b", {"x"}); },
                FailsWith("different numbers of nodes"));
    // Nodes are paired in document order whatever their depth. The first source node has no y, so
    // its partner's "0" is emptied, and the second fills the one inside c.
    XmlUtils::copyXmlAttributes(source, target, "b", {"y"});
    EXPECT_EQ(markupOf(target), R"(<a><b y=""/><c><b y="2"/></c></a>)");
}

TEST(XmlUtils, MergesTheChildrenOfNamesakes)
{
    // Both a elements of the second tree add to the one in the first, while c has no namesake
    // there and is dropped.
    EXPECT_EQ(markupOf(XmlUtils::mergeXML(xml::parse("<x><a><p/></a><b/></x>"),
                                          xml::parse("<y><a><q/></a><c><r/></c><a><s/></a></y>"))),
              "<customisation><a><p/><q/><s/></a><b/></customisation>");
}

TEST(XmlUtils, SpacesArePreservedOnlyInsideTheFunctionEvenIfItThrows)
{
    const auto textOfPadded = [] { return xml::parse("<a> b </a>").text(); };

    EXPECT_EQ(XmlUtils::preserveSpaces(textOfPadded), " b ");
    EXPECT_THROW(XmlUtils::preserveSpaces([] { xml::parse("<"); }), xml::ParseError);
    // Parsing trims again, so the setting was put back even though the last function threw.
    EXPECT_EQ(textOfPadded(), "b");
}

TEST(XmlUtils, AShuffleReachesEveryOrder)
{
    QSet<QString> orders;
    // If the six orders are equally likely, the chance that 500 rounds miss one is below one in
    // 10^38.
    for (int round = 0; round < 500; ++round) {
        QStringList list{"a", "b", "c"};
        orders << XmlUtils::randomiseList(list).join("");
    }
    EXPECT_EQ(orders, (QSet<QString>{"abc", "acb", "bac", "bca", "cab", "cba"}));
}

} // namespace vindemar::test
