/*
 * Loads the player's own action bar and scroll bar skins into a window and checks their sizes,
 * states and named parts. The action bar tests give a skin to an ActionBar and call ensureSkin()
 * to bring its parts into being. The scroll bar tests create the skin itself through make() and
 * reach what its loaders have made through skinOf(). Parts are found by object name, so renaming
 * one in the QML breaks these tests.
 */
#include "platform/ui/ActionBar.h"
#include "tests/support/Screen.h"

#include <QQmlComponent>
#include <QQmlExpression>

namespace vindemar::test {

namespace {

QUrl chrome(const QString& name)
{
    return QUrl("qrc:/Vindemar/Shell/chrome/" + name + ".qml");
}

/// What a loader of a scroll bar's part has made.
QQuickItem* skinOf(QQuickItem* loader)
{
    // Passes a missing loader on as null, and gives null too when the loader has made nothing, so
    // that one assertion covers both.
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

} // namespace

class Chrome : public Screen {
protected:
    // Null comes back, with the failure already recorded, when the QML does not load or its root
    // is not an item. Callers must assert the result before using it.
    std::unique_ptr<QQuickItem> make(const QString& name, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine, chrome(name));
        if (component.isError()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item) {
            // The returned unique_ptr deletes the item, so the engine's garbage collector must be
            // kept from doing so as well.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            // Gives the item a place in the scene only; the visual parent does not own it.
            item->setParentItem(window.contentItem());
        }
        return std::unique_ptr<QQuickItem>(item);
    }
};

TEST_F(Chrome, TheActionBarTakesItsButtonSpacingOnceAndOnlyWhenItIsANumberOtherThanZero)
{
    // Pairs a spacing with the one that both groups must end up with: unset, 0 and text that is no
    // number fall back to the skin's 8, while 14 is taken as it is.
    for (const auto& [spacing, expected] : std::vector<std::pair<QVariant, double>>{
             {QVariant(), 8}, {QVariant(0), 8}, {QVariant(14), 14}, {QVariant("junk"), 8}}) {
        ActionBar bar;
        bar.setSkin(chrome("PaddableActionBarSkin"));
        // Must be set before ensureSkin(), as the skin reads the value when it is made. The 30 set
        // afterwards therefore changes nothing.
        bar.setButtonSpacing(spacing);
        bar.ensureSkin();
        EXPECT_EQ(bar.navigationGroup->property("spacing").toDouble(), expected)
            << spacing.toString().toStdString();
        EXPECT_EQ(bar.actionGroup->property("spacing").toDouble(), expected);

        bar.setButtonSpacing(30);
        EXPECT_EQ(bar.actionGroup->property("spacing").toDouble(), expected) << "read once";
    }
}

TEST_F(Chrome, ThePaddableBarIsTheToolkitsBarWithItsNamesAndEliding)
{
    ActionBar bar;
    bar.setSkin(chrome("PaddableActionBarSkin"));
    bar.ensureSkin();
    ASSERT_TRUE(bar.backButton && bar.titleDisplay && bar.navigationGroup && bar.actionGroup);
    // The part is a loader, and item() is the button that it made.
    QQuickItem* back = bar.backButton->item();
    // Accessible.name is an attached property, which property() does not reach by that name, so it
    // is evaluated as QML in the button's own context.
    QQmlExpression accessibleName(qmlContext(back), back, "Accessible.name");
    EXPECT_EQ(accessibleName.evaluate().toString(), "Back");
    EXPECT_EQ(bar.titleDisplay->item()->property("elide").toInt(), int(Qt::ElideRight));
}

TEST_F(Chrome, ScrollBarsKeepTheirMinimumSizesAndShowTheirStates)
{
    struct Case {
        const char* skin;
        QSizeF minimum;
    };
    // Each skin comes with its smallest width and height; the horizontal bar has those of the
    // vertical one exchanged.
    for (const Case& bar :
         {Case{"VerticalScrollBarSkin", {10, 35}}, Case{"HorizontalScrollBarSkin", {35, 10}},
          Case{"GreyVerticalScrollBarSkin", {15, 35}}}) {
        auto scrollBar = make(bar.skin, {{"size", 0.5}});
        ASSERT_TRUE(scrollBar);
        // Shrinks the implicit size to 1 by 1, so that whatever size remains is due to the skin's
        // minimum.
        scrollBar->setProperty("implicitWidth", 1);
        scrollBar->setProperty("implicitHeight", 1);
        EXPECT_GE(scrollBar->width(), bar.minimum.width()) << bar.skin;
        EXPECT_GE(scrollBar->height(), bar.minimum.height()) << bar.skin;
        EXPECT_EQ(scrollBar->state(), "normal");

        // For the track the loader's item is wanted at once. The thumb and the button are kept
        // themselves, because their visibility and enabled state are checked apart from those of
        // their skins.
        auto* track = skinOf(scrollBar->findChild<QQuickItem*>("track"));
        auto* thumb = scrollBar->findChild<QQuickItem*>("thumb");
        auto* increment = scrollBar->findChild<QQuickItem*>("incrementButton");
        ASSERT_TRUE(track && thumb && increment);
        ASSERT_TRUE(skinOf(thumb) && skinOf(increment)) << bar.skin;
        EXPECT_TRUE(skinOf(increment)->findChild<QQuickItem*>("labelDisplay"));
        for (QQuickItem* part : {track, skinOf(thumb), skinOf(increment)})
            EXPECT_EQ(part->state(), "up");
        EXPECT_EQ(skinOf(increment)->opacity(), 1);

        scrollBar->setEnabled(false);
        EXPECT_EQ(scrollBar->state(), "disabled");
        EXPECT_EQ(scrollBar->opacity(), 0.5);
        // isVisible() is also false when a parent is hidden, so a hidden thumb is accepted only if
        // the whole bar is hidden.
        EXPECT_TRUE(thumb->isVisible() || !scrollBar->isVisible());
        EXPECT_EQ(skinOf(thumb)->state(), "disabled");

        // Enabled again first, so that the next state can come only from the size.
        scrollBar->setEnabled(true);
        // A size of 1 means that all of the content is in view. With nothing to scroll, the thumb
        // disappears and the arrows are disabled, although the bar itself is still enabled.
        scrollBar->setProperty("size", 1.0);
        EXPECT_EQ(scrollBar->state(), "inactive");
        EXPECT_EQ(scrollBar->opacity(), 0.5);
        EXPECT_FALSE(thumb->property("visible").toBool());
        EXPECT_FALSE(increment->isEnabled());
        EXPECT_EQ(skinOf(increment)->state(), "disabled");
        EXPECT_EQ(skinOf(increment)->opacity(), 0.5);
    }
}

TEST_F(Chrome, TheArrowsScrollAndTheGreyThumbNamesItsFill)
{
    // A quarter of the content is in view, which leaves room for the position to move.
    auto scrollBar = make("GreyVerticalScrollBarSkin", {{"size", 0.25}, {"height", 200}});
    ASSERT_TRUE(scrollBar);
    auto* thumb = skinOf(scrollBar->findChild<QQuickItem*>("thumb"));
    ASSERT_TRUE(thumb);
    EXPECT_TRUE(thumb->findChild<QObject*>("rectFill"));

    auto* increment = skinOf(scrollBar->findChild<QQuickItem*>("incrementButton"));
    ASSERT_TRUE(increment);
    // Emits the signal of the button's skin directly, so the test covers the connection from the
    // skin to the scrolling and not the handling of a tap. The position starts at 0, and any step
    // forward will do.
    QMetaObject::invokeMethod(increment, "clicked");
    EXPECT_GT(scrollBar->property("position").toReal(), 0);
}

} // namespace vindemar::test
