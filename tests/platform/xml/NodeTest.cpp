/*
 * Checks the XML tree through its node handles, and the watcher that reports changes below a node.
 * Handles refer to shared nodes, so an edit through one is seen through others, while copy() makes
 * a separate tree. The edit tests compare the written markup, which shows order and content at
 * once; the watcher tests gather what is reported and compare the whole sequence.
 */
#include "platform/xml/Parser.h"
#include "platform/xml/Watcher.h"
#include "tests/support/Expectations.h"

namespace vindemar::test {

using xml::Node;

namespace {

// Written verbatim, without added indentation, so the expected text can be given on one line.
QString markup(const Node& node)
{
    return node.toXMLString(xml::Settings::verbatim());
}

} // namespace

TEST(XmlNode, AHandleKeepsItsWholeTreeAndItsIdentity)
{
    // The handles to the elements above are temporary and gone after this line, so the leaf alone
    // has to keep the tree alive.
    Node leaf = xml::parse("<menu id='54'><unit><e/><e/></unit></menu>").child("unit").lastChild();

    EXPECT_EQ(leaf.parent().parent().attribute("id"), "54");
    EXPECT_EQ(leaf.parent().children("e")[1], leaf);
    // The two elements look the same, so comparison must go by identity and not by content.
    EXPECT_NE(leaf.previousSibling(), leaf);
    EXPECT_EQ(leaf.childIndex(), 1);

    leaf.parent().remove();
    EXPECT_FALSE(leaf.parent().parent());
    EXPECT_EQ(markup(leaf.parent()), "<unit><e/><e/></unit>");
}

TEST(XmlNode, ANullNodeReadsAsEmptyAndCannotBeChanged)
{
    const Node root = xml::parse("<a empty=''/>");
    // The first step already finds nothing, and the second is taken on that null node without an
    // error.
    const Node missing = root.child("b").child("c");

    EXPECT_THAT(missing.descendants(), IsEmpty());
    // A null string means that the attribute is missing, an empty one that it is there without a
    // value.
    EXPECT_TRUE(missing.attribute("empty").isNull());
    EXPECT_FALSE(root.attribute("empty").isNull());
    EXPECT_THROW(missing.setAttribute("x", "1"), Error);
}

TEST(XmlNode, EditsKeepOrderAndLeaveACopyAlone)
{
    const Node root = xml::parse("<r z='1' y='2'><a><a1/></a><b/><c>old</c></r>");
    const Node copy = root.copy();

    root.setAttribute("x", 3);
    root.setAttribute("z", "one");
    root.removeAttribute("y");
    // The element is already a child, so inserting it moves it in front of a instead of doubling
    // it. The call returns the moved node, whose text is then replaced.
    root.insertChild(root.child("c"), root.child("a")).setText("new");
    // The replacement is a child of the node it replaces, so it must be taken out before its
    // parent goes.
    root.replaceChild(root.child("a"), root.child("a").firstChild());
    root.child("b").setLocalName("d");

    EXPECT_EQ(markup(root), R"(<r z="one" x="3"><c>new</c><a1/><d/></r>)");
    EXPECT_EQ(markup(copy), R"(<r z="1" y="2"><a><a1/></a><b/><c>old</c></r>)");
    // Both refusals guard the shape of the tree: a node cannot go inside its own descendant, and
    // the node to insert before must belong to the same parent.
    EXPECT_THAT([&] { root.child("c").appendChild(root); }, FailsWith("inside itself"));
    EXPECT_THAT([&] { root.insertChild(Node::element("e"), copy.firstChild()); }, FailsWith("not a child"));
}

TEST(XmlNode, PlainNamesFindElementsOnlyOnceTheirNamespaceIsGone)
{
    const Node root =
        xml::parse("<a xmlns='urn:a'><b/><c xmlns='urn:c'><b/></c><x:b xmlns:x='urn:a'><b/></x:b></a>");
    EXPECT_THAT(root.descendants("b"), IsEmpty());

    root.setDeclaredNamespace({});

    // Four elements have the local name b. The two without a prefix in urn:a now match; the
    // prefixed one and the one in urn:c keep their namespaces.
    EXPECT_EQ(root.descendants("b").size(), 2);
    EXPECT_EQ(markup(root), R"(<a><b/><c xmlns="urn:c"><b/></c><x:b xmlns:x="urn:a"><b/></x:b></a>)");
}

TEST(XmlWatcher, HearsEachRealChangeBelowItsNode)
{
    using enum xml::Change::Kind;
    const Node root = xml::parse("<r><watched><e a='1'/></watched><other/></r>");
    const Node element = root.child("watched").firstChild();
    std::vector<std::pair<xml::Change::Kind, QString>> heard;
    const xml::Watcher watcher(root.child("watched"), [&](const xml::Change& change) {
        // Folds a change into one string. A former value of 1 for a gives "a1", and x replaced by
        // y gives "yx", the added name before the removed one.
        heard.emplace_back(change.kind, change.name + change.oldValue + change.added.localName()
                                            + change.removed.localName());
    });

    // Writing the value that is already there is no change, and the next line works outside the
    // watched node; neither is heard.
    element.setAttribute("a", "1");
    root.child("other").setAttribute("a", "2");
    element.setAttribute("a", "2");
    element.setAttribute("b", "3");
    element.removeAttribute("b");
    // The inner call runs first, so the adding of x is reported before its replacement.
    element.replaceChild(element.appendChild(Node::element("x")), Node::element("y"));
    // Moving the element out is heard as a removal, and its later change is not heard at all.
    root.child("other").appendChild(element);
    element.setAttribute("a", "4");

    using testing::Pair;
    EXPECT_THAT(heard, ElementsAre(Pair(AttributeChanged, "a1"), Pair(AttributeAdded, "b"),
                                   Pair(AttributeRemoved, "b3"), Pair(NodeAdded, "x"),
                                   Pair(NodeChanged, "yx"), Pair(NodeRemoved, "e")));
}

TEST(XmlWatcher, MayEndItselfAndOthersWhileItIsTold)
{
    const Node root = xml::parse("<r/>");
    int calls = 0;
    // Optional, so that the callback can refer to both watchers before they exist and end them by
    // reset().
    std::optional<xml::Watcher> first;
    std::optional<xml::Watcher> second;
    const auto endBoth = [&](const xml::Change&) {
        first.reset();
        second.reset();
        ++calls;
    };
    first.emplace(root, endBoth);
    second.emplace(root, endBoth);

    root.setAttribute("a", "1");
    root.setAttribute("a", "2");

    // Whichever watcher is told first ends the other before its turn, and the second change finds
    // no listener.
    EXPECT_EQ(calls, 1);
}

} // namespace vindemar::test
