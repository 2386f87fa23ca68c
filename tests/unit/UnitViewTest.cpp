/*
 * Checks how UnitView swaps one list of widgets for another and how UnitHeaderView shows and edits
 * a unit's caption, both under their skins on a test screen. The board announces an empty
 * collection at once and the new one a frame later, so the first test reads the announcements
 * before and after settle(). The header reads the caption from the unit's element and writes an
 * edit back to that same element.
 */
#include "unit/UnitView.h"

#include "app/Skins.h"
#include "platform/xml/Parser.h"
#include "tests/support/KeyCopy.h"
#include "tests/support/Screen.h"

#include <QQuickItem>

namespace vindemar::test {

namespace {

/// Keys as their own texts.
class UnitScreen : public Screen {
protected:
    UnitScreen() { registerSkins(engine); }

    /// What the view held at each announcement.
    QList<ElementList*> announcements;

    void record(UnitView& view)
    {
        // The view is also the context object, so the connection ends with it and the lambda's
        // reference is not used after the view is gone.
        QObject::connect(&view, &UnitView::widgetCollectionChanged, &view,
                         [this, &view] { announcements.append(view.widgetCollection()); });
    }

    xml::Node units = xml::parse(R"(<course id="1">
        <unit id="1" caption="  Greetings  "><widget type="text"/><widget type="text"/></unit>
        <unit id="2"/></course>)");
};

} // namespace

TEST_F(UnitScreen, HandsOverANewCollectionThroughAnEmptyBoardOneFrameLater)
{
    UnitView view;
    show(view);
    record(view);
    auto first = ElementList::childrenOf(units.childElements().at(0));
    auto second = ElementList::childrenOf(units.childElements().at(1));

    view.setWidgetCollection(first.get());
    EXPECT_EQ(announcements, (QList<ElementList*>{nullptr}));
    settle();
    EXPECT_EQ(announcements, (QList<ElementList*>{nullptr, first.get()}));
    EXPECT_EQ(view.widgetList->count(), 2);

    announcements.clear();
    view.setWidgetCollection(first.get());
    settle();
    EXPECT_TRUE(announcements.isEmpty());

    // Both handovers stay queued: each clears the board now, and the two lists arrive later in the
    // order asked for, which leaves the last one in place.
    view.setWidgetCollection(second.get());
    view.setWidgetCollection(first.get());
    EXPECT_EQ(announcements, (QList<ElementList*>{nullptr, nullptr}));
    settle();
    EXPECT_EQ(announcements, (QList<ElementList*>{nullptr, nullptr, second.get(), first.get()}));
    EXPECT_EQ(view.widgetCollection(), first.get());

    announcements.clear();
    // Clearing takes the same two steps, hence one null now and another after the frame.
    view.setWidgetCollection(nullptr);
    settle();
    EXPECT_EQ(announcements, (QList<ElementList*>{nullptr, nullptr}));
    EXPECT_EQ(view.widgetList->count(), 0);

    // A unit without widgets is an empty list, not none.
    view.setWidgetCollection(second.get());
    settle();
    EXPECT_EQ(view.widgetCollection(), second.get());
    EXPECT_EQ(view.widgetList->count(), 0);
}

TEST_F(UnitScreen, TheHeaderShowsTheCaptionAndStoresAnEditWithoutBlanks)
{
    KeyCopy texts;
    UnitHeaderView header;
    header.setCopyProvider(&texts);
    show(header);
    EXPECT_EQ(header.skinState(), "normal");

    header.setUnit(units.childElements().at(1));
    settle();
    EXPECT_EQ(header.unitCaptionLabel->text(), "");
    header.setUnit(units.childElements().at(0));
    settle();
    EXPECT_EQ(header.unitCaptionLabel->text(), "  Greetings  ");
    EXPECT_EQ(header.editButton->label(), "editButton");

    tap(find("editButton"));
    settle();
    EXPECT_EQ(header.skinState(), "editing");
    ASSERT_TRUE(header.unitCaptionTextInput);
    EXPECT_EQ(header.unitCaptionTextInput->text(), "  Greetings  ");
    // Blanks are trimmed from the ends when the edit is stored, not when a caption is shown; the
    // space inside "Hello again" stays.
    header.unitCaptionTextInput->setText("\t Hello again \n");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_EQ(header.skinState(), "normal");
    EXPECT_EQ(units.childElements().at(0).attribute("caption"), "Hello again");
    EXPECT_EQ(header.unitCaptionLabel->text(), "Hello again");

    tap(find("editButton"));
    settle();
    // Nothing but blanks trims down to an empty caption, and the done button stores it just as the
    // Return key does.
    header.unitCaptionTextInput->setText("   ");
    tap(find("doneButton"));
    settle();
    EXPECT_EQ(units.childElements().at(0).attribute("caption"), "");

    // A text node has no attributes, so the label goes empty instead of keeping an earlier
    // caption.
    header.setUnit(xml::Node::textNode("not a unit"));
    settle();
    EXPECT_EQ(header.unitCaptionLabel->text(), "");
}

} // namespace vindemar::test
