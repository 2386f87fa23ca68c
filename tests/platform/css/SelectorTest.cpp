/*
 * Runs selectors against a small document and compares the ids of the elements found. Searching a
 * tree and testing a single element are separate ways to apply a selector, and the main table
 * requires both to agree. The other tests cover searching within a branch, refusing invalid text,
 * ordering by specificity, and input large or deep enough to expose recursion and repeated
 * backtracking.
 */
#include "platform/css/SelectorParser.h"
#include "platform/xml/Parser.h"
#include "tests/support/Expectations.h"

namespace vindemar::test {

namespace {

xml::Node menu()
{
    // The tab is written as a character reference because XML turns a literal one in an attribute
    // into a blank. Text beside elements does not affect their position: item 1 follows "text" and
    // is still the first child.
    return xml::parse(R"(
        <menu id="m" xmlns:x="urn:x">
          <unit id="u1" class="open&#9;first" lang="en-GB" type="application/xml">
            text <item id="1"/> <note id="2">hi</note> <item id="3" code="007"/>
            <item id="4" code="1.2.3-B"/> <x:item id="5" code=""/>
          </unit>
          <unit id="u2" class="opened" lang="eng"><unit id="u3"><item id="6"/></unit></unit>
        </menu>)");
}

QString idsOf(const xml::NodeList& nodes)
{
    QStringList ids;
    for (const xml::Node& node : nodes)
        ids += node.attribute("id");
    return ids.join(' ');
}

} // namespace

TEST(CssSelectors, FindElementsInDocumentOrderAndAgreeOnEachOne)
{
    // Attributes compare as text, so 7 does not match "007", and an empty operand of ^=, $=, *= or
    // ~= matches nothing. The plain name "item" also finds x:item, but the of-type tests count
    // x:item as a type of its own, hence 5 under :first-of-type. In 3n - 1, n = 1 and 2 give
    // positions 2 and 5. 4294967298 is 2^32 + 2 and would match second children if it wrapped to
    // 32 bits.
    const std::pair<QString, QString> cases[] = {
        {"*", "m u1 1 2 3 4 5 u2 u3 6"},
        {"item", "1 3 4 5 6"},
        {"Item, #U1", ""},
        {" note , #2,menu, #\\31 ", "m 1 2"},
        {"unit#u1.first.open[type='application/xml']", "u1"},
        {".open", "u1"},
        {"[code]", "3 4 5"},
        {"[code=''], [ id = u2 ]", "5 u2"},
        {"[id=1], [code=007], [code=1.2.3-B]", "1 3 4"},
        {"[code=7]", ""},
        {"[class~=first], [class^=opene]", "u1 u2"},
        {"[lang|=en]", "u1"},
        {"[code$=B], [code*='0']", "3 4"},
        {"[code^=''], [code$=''], [code*=''], [code~=''], [class~='open\\9 first']", ""},
        {"unit unit", "u3"},
        {"menu>unit>item", "1 3 4 5"},
        {"menu > unit item", "1 3 4 5 6"},
        {"note+item", "3"},
        {"note ~ item", "3 4 5"},
        {"#1 + * ~ item + item", "4 5"},
        {".open + unit item", "6"},
        {"note ~ unit, #5 + *", ""},
        {":root", "m"},
        {":empty", "1 3 4 5 6"},
        {":FIRST-CHILD", "m u1 1 u3 6"},
        {":last-child", "m 5 u2 u3 6"},
        {":only-child", "m u3 6"},
        {"item:first-of-type", "1 5 6"},
        {"item:last-of-type", "4 5 6"},
        {"#u1 :only-of-type", "2 5"},
        {":nth-child(2)", "2 u2"},
        {":root:nth-child(odd), #u1 :nth-child(EVEN)", "m 2 4"},
        {"#u1 :nth-child( 3n - 1 )", "2 5"},
        {"#u1 :nth-child(-n+2)", "1 2"},
        {"#u1 :nth-child(n+4)", "4 5"},
        {"#u1 :nth-last-child(3n-1)", "1 4"},
        {"item:nth-of-type(2), item:nth-last-of-type(3)", "1 3"},
        {":nth-child(0), :nth-child(-n), :nth-child(4294967298), :nth-child(-n-99999999999999999999)", ""},
        {":not(item, unit.open):not(:not([id^=u]))", "u2 u3"},
        {"item:hover, item::before, item:after, note:not(:focus)", "2"},
    };
    const xml::Node root = menu();
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(idsOf(css::select(root, text)), expected) << text;

        const QList<css::Selector> group = css::parseSelectors(text);
        // The root is added by hand to the descendants, ahead of them, to keep document order. An
        // element stays if at least one selector of the group matches, so it appears once even
        // when several do.
        xml::NodeList matching = xml::NodeList{root} + root.descendants();
        matching.removeIf([&](const xml::Node& node) {
            return std::ranges::none_of(group, [&](const css::Selector& each) { return each.matches(node); });
        });
        EXPECT_EQ(idsOf(matching), expected) << text;
    }
}

TEST(CssSelectors, ABranchIsSearchedInItsSurroundings)
{
    // The search starts at u2 and returns nothing outside it, yet combinators look beyond: "menu"
    // is its parent and ".open" its sibling. Being the start of a search does not make u2 a :root.
    EXPECT_EQ(idsOf(css::select(menu().lastChild(), "menu > unit, .open + * item, :root")), "u2 6");
    EXPECT_THAT(css::select({}, "*"), IsEmpty());
    EXPECT_FALSE(css::parseSelectors(QString("*")).first().matches(xml::Node::textNode("text")));
}

TEST(CssSelectors, InvalidOnesAreRefused)
{
    // The bar separates the cases, so the first two are an empty selector and a single blank, and
    // a bar itself cannot be a case here.
    const QStringList selectors =
        QString("| |a,|> a|a >|a > > b|a*|[b]a|a/**/b|. a|.1|a {}|a;|[]|[a=]|[a=b c]|[a==b]|[a~ =b]|[a='b'c]|"
                "[a=b|[a='b]|a]|a:|: root|a::|:odd|:root()|:not()|:not(a b)|:nth-child()|:nth-child(2 n)|"
                ":nth-child(n 1)|:nth-child(1.5)|:nth-child(n+-1)|:nth-kid(1)")
            .split('|');
    for (const QString& selector : selectors)
        EXPECT_THROW(css::select(menu(), selector), css::SelectorError) << selector;

    EXPECT_THAT([] { css::select(menu(), "a ? b"); }, FailsWith("\"a ? b\": Unexpected ?"));
}

TEST(CssSelectors, SpecificityCountsIdsThenClassesThenTypes)
{
    const auto of = [](const QString& text) { return css::parseSelectors(text).first().specificity; };

    // The id is #b; the class, the attribute test and :only-child make three; a, e and ::before
    // make three more. The "*" adds nothing, and [id=d] counts as an attribute, not as an id.
    EXPECT_EQ(of("* > a#b.c[id=d]:only-child e::before"), (css::Specificity{1, 3, 3}));
    // :not() adds only its most specific argument, here #d, to the one type a.
    EXPECT_EQ(of("a:not(.b.c, #d, e)"), (css::Specificity{1, 0, 1}));
    // The counts must not carry over or wrap: no number of classes, even 300, outweighs one id.
    EXPECT_GT(of("#a"), of(QString(".a").repeated(300)));
}

TEST(CssSelectors, CopeWithDeepTreesWideTreesAndLongSelectors)
{
    const xml::Node deep =
        xml::parse(QString("<a>").repeated(xml::MaxDepth) + QString("</a>").repeated(xml::MaxDepth));
    // Makes 41 steps, so a match needs 40 ancestors and the outermost 40 elements fall out. The
    // variants with b can never match, and trying every choice of ancestors before giving up would
    // take far too long.
    const QString chain = QString("a a > ").repeated(20) + 'a';
    EXPECT_EQ(css::select(deep, chain).size(), xml::MaxDepth - 40);
    EXPECT_THAT(css::select(deep, chain + " b, b " + chain), IsEmpty());
    EXPECT_FALSE(css::parseSelectors("b " + chain).first().matches(deep.descendants().last()));

    const xml::Node wide = xml::parse("<r>" + QString("<a/>").repeated(50'000) + "</r>");
    // Odd positions from the end of 50,000 elements are the even ones from the start, 25,000 in
    // all. The second has only one earlier sibling where two are needed, which leaves 24,999.
    EXPECT_EQ(css::select(wide, "b ~ a ~ a, a ~ a ~ a:nth-last-of-type(odd)").size(), 24'999);

    EXPECT_THAT(css::select(menu(), QString("* ").repeated(100'000)), IsEmpty());
}

} // namespace vindemar::test
