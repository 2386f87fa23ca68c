/*
 * Checks a list model whose rows are the child elements of one name in an XML tree. The tree holds
 * the data: an edit to a node shows up in the model, and adding, removing or moving a row changes
 * the tree. Children with other names take no row but keep their place, so a row number and a
 * child index can differ.
 */
#include "platform/xml/ElementList.h"

#include "platform/xml/Parser.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace vindemar::test {

TEST(ElementList, RowsAreTheNodesThemselvesAndRedrawWhenTheyChange)
{
    const xml::Node course = xml::parse("<course><unit caption='One'/><note/><unit caption='Two'/></course>");
    // The note between the units gets no row, so row 1 is the third child of the course.
    const auto units = ElementList::childrenOf(course, "unit");
    units->setAttributeRoles({"caption", "enabledFlag"});
    const int caption = units->attributeRole("caption");
    ASSERT_EQ(units->count(), 2);
    EXPECT_EQ(
        units->data(units->index(1), ElementList::ElementRole).value<ListedElement>().attribute("caption"),
        "Two");
    EXPECT_EQ(units->data(units->index(1), caption), "Two");
    // A known role whose attribute the element lacks reads as empty, while a name that was not
    // registered has no role and gives -1.
    EXPECT_EQ(units->data(units->index(1), units->attributeRole("enabledFlag")), "");
    EXPECT_EQ(units->roleNames().value(caption), "caption");
    EXPECT_EQ(units->attributeRole("description"), -1);

    QSignalSpy redrawn(units.get(), &QAbstractItemModel::dataChanged);
    // Changed through the node and not the model, so the model must be listening to the tree.
    course.firstChild().setAttribute("caption", "First");
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(units->data(units->index(0), caption), "First");
    course.child("note").setAttribute("caption", "Not listed");
    EXPECT_EQ(redrawn.size(), 1);

    // A row goes in after the last one, before whatever follows it in the tree.
    course.appendChild(xml::Node::element("end"));
    units->append(xml::Node::element("unit", {{"caption", "Three"}}));
    EXPECT_EQ(course.lastChild().previousSibling().attribute("caption"), "Three");
    // Removes the element from the tree too, which leaves the note as first child.
    units->removeAt(0);
    EXPECT_EQ(units->count(), 2);
    EXPECT_EQ(course.firstChild().localName(), "note");
}

TEST(ElementList, AMovedRowMovesItsNodeAmongTheOthersAndLeavesOtherNodesWhereTheyWere)
{
    const xml::Node course =
        xml::parse("<course><unit id='a'/><note/><unit id='b'/><unit id='c'/><end/></course>");
    const auto units = ElementList::childrenOf(course, "unit");
    const auto order = [&] {
        QStringList names;
        for (const xml::Node& child : course.children())
            names << (child.hasAttribute("id") ? child.attribute("id") : child.localName());
        return names;
    };

    // The target is the row's number after the move: a, b, c becomes b, c, a. In the tree a lands
    // behind c but before end.
    units->move(0, 2);
    EXPECT_EQ(order(), (QStringList{"note", "b", "c", "a", "end"}));
    EXPECT_EQ(units->at(2).attribute("id"), "a");
    // Going back, a is placed directly before b and so behind the note, not where it first stood.
    units->move(2, 0);
    EXPECT_EQ(order(), (QStringList{"note", "a", "b", "c", "end"}));
    units->move(1, 1);
    units->move(0, 3);
    EXPECT_EQ(units->at(0).attribute("id"), "a") << "a row beyond the end moves nothing";
}

} // namespace vindemar::test
