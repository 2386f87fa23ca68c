/*
 * Shows items in a real window, sends it mouse and key events, and lets events, layout and drawing
 * catch up before the test looks again. Input goes to the window, not to the item, so positions
 * are mapped to the scene and focus is set before typing. The free functions read back what is
 * shown: colours from a grabbed image, texts from the item tree.
 */
#include "tests/support/Screen.h"

#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QTest>

namespace vindemar::test {

ScreenDriver::ScreenDriver()
{
    registerUiTypes(engine);
    window.resize(1024, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        ADD_FAILURE() << "The window did not appear";
}

ScreenDriver::~ScreenDriver()
{
    // childItems() returns a list of its own, so detaching items during the loop skips none.
    for (QQuickItem* child : window.contentItem()->childItems())
        child->setParentItem(nullptr);
}

void ScreenDriver::show(QQuickItem& item)
{
    QQmlEngine::setContextForObject(&item, engine.rootContext());
    item.setSize(window.size());
    item.setParentItem(window.contentItem());
    settle();
}

void ScreenDriver::settle()
{
    // One round may make work for the next: a posted call changes an item, which then needs layout
    // and another frame.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        window.update();
        QTest::qWait(20);
    }
}

void ScreenDriver::tap(QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    settle();
}

void ScreenDriver::typeInto(QQuickItem* item, const QString& text)
{
    ASSERT_NE(item, nullptr);
    item->forceActiveFocus();
    for (const QChar character : text)
        QTest::keyClick(&window, character.toLatin1());
    settle();
}

void ScreenDriver::dragKnob(QQuickItem* slider, double share)
{
    ASSERT_NE(slider, nullptr);
    const auto at = [&](double x) { return slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint(); };
    // With a width of 200, a visualPosition of 0.25 and a share of 0.75, the knob goes from 50 to
    // 150 by way of 70, 90, 110 and 130.
    const double knob = slider->property("visualPosition").toDouble() * slider->width();
    const double target = share * slider->width();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at(knob));
    // In steps, as a finger moves, so that the slider takes it for a drag.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&window, at(knob + (target - knob) * step / 5), 20);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at(target));
}

void ScreenDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window, key, modifiers);
    settle();
}

QQuickItem* ScreenDriver::find(const QString& objectName) const
{
    // An item that exists but is hidden counts as missing. The failure does not stop the test, and
    // null is returned.
    QQuickItem* found = itemNamed(window.contentItem(), objectName, Among::ShownItems);
    EXPECT_NE(found, nullptr) << "Nothing on the screen is named " << objectName.toStdString();
    return found;
}

QQuickItem* ScreenDriver::shown(const QString& objectName) const
{
    return itemNamed(window.contentItem(), objectName, Among::ShownItems);
}

int coloursIn(QQuickWindow& window, const QRectF& area)
{
    const QImage image = window.grabWindow();
    QSet<QRgb> colours;
    // Rounded outwards and cut to the image, so that no pixel outside it is read; an area wholly
    // outside gives 0.
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y < pixels.bottom(); y += 3) {
        for (int x = pixels.left(); x < pixels.right(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

QQuickItem* scrollerAround(QQuickItem* item)
{
    QQuickItem* scroller = item ? item->parentItem() : nullptr;
    while (scroller && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    EXPECT_NE(scroller, nullptr) << "Nothing scrolls the item";
    return scroller;
}

VINDEMAR_WALKS_EVERY_ITEM QStringList textsShownIn(const QQuickItem* root, EmptyTexts empty)
{
    QStringList texts;
    // An item that is hidden or fully transparent hides what is below it too, so the walk stops
    // here.
    if (!root || !root->isVisible() || root->opacity() == 0)
        return texts;
    if (const QVariant text = root->property("text");
        text.typeId() == QMetaType::QString && (empty == EmptyTexts::Kept || !text.toString().isEmpty()))
        texts << text.toString();
    for (const QQuickItem* child : root->childItems())
        texts << textsShownIn(child, empty);
    return texts;
}

} // namespace vindemar::test
