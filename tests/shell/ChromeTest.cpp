#include "platform/ui/ActionBar.h"
#include "tests/support/Screen.h"

#include <QQmlComponent>

namespace vindemar::test {

namespace {

QUrl chrome(const QString& name)
{
    return QUrl("qrc:/chrome/" + name + ".qml");
}

} // namespace

class Chrome : public Screen {
protected:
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
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            item->setParentItem(window.contentItem());
        }
        return std::unique_ptr<QQuickItem>(item);
    }
};

TEST_F(Chrome, TheActionBarTakesItsButtonSpacingOnceAndOnlyWhenItIsANumberOtherThanZero)
{
    for (const auto& [spacing, expected] : std::vector<std::pair<QVariant, double>>{
             {QVariant(), 8}, {QVariant(0), 8}, {QVariant(14), 14}, {QVariant("junk"), 8}}) {
        ActionBar bar;
        bar.setSkin(chrome("PaddedActionBar"));
        bar.setButtonSpacing(spacing);
        bar.ensureSkin();
        EXPECT_EQ(bar.navigationGroup->property("spacing").toDouble(), expected)
            << spacing.toString().toStdString();
        EXPECT_EQ(bar.actionGroup->property("spacing").toDouble(), expected);

        bar.setButtonSpacing(30);
        EXPECT_EQ(bar.actionGroup->property("spacing").toDouble(), expected) << "read once";
    }
}

TEST_F(Chrome, ScrollBarsKeepTheirMinimumSizesAndShowTheirStates)
{
    struct Case {
        const char* skin;
        QSizeF minimum;
    };
    for (const Case& bar : {Case{"VerticalScrollBar", {10, 35}}, Case{"HorizontalScrollBar", {35, 10}},
                            Case{"GreyVerticalScrollBar", {15, 35}}}) {
        auto scrollBar = make(bar.skin, {{"size", 0.5}});
        ASSERT_TRUE(scrollBar);
        scrollBar->setProperty("implicitWidth", 1);
        scrollBar->setProperty("implicitHeight", 1);
        EXPECT_GE(scrollBar->width(), bar.minimum.width()) << bar.skin;
        EXPECT_GE(scrollBar->height(), bar.minimum.height()) << bar.skin;
        EXPECT_EQ(scrollBar->state(), "normal");

        auto* thumb = scrollBar->findChild<QQuickItem*>("thumb");
        auto* increment = scrollBar->findChild<QQuickItem*>("incrementButton");
        ASSERT_TRUE(thumb && increment);
        scrollBar->setEnabled(false);
        EXPECT_EQ(scrollBar->state(), "disabled");
        EXPECT_EQ(scrollBar->opacity(), 0.5);
        EXPECT_TRUE(thumb->isVisible() || !scrollBar->isVisible());

        scrollBar->setEnabled(true);
        scrollBar->setProperty("size", 1.0);
        EXPECT_EQ(scrollBar->state(), "inactive");
        EXPECT_EQ(scrollBar->opacity(), 0.5);
        EXPECT_FALSE(thumb->property("visible").toBool());
        EXPECT_FALSE(increment->isEnabled());
    }
}

} // namespace vindemar::test
