/*
 * Runs drags through the shared DragManager in a window with three rectangles: the source, a
 * target that takes "text" and a target that refuses everything. start() begins a drag, the tests
 * then move and release a mouse or a finger, and the callbacks record the outcome in `dropped`,
 * `completions` and `endedOn`.
 */
#include "platform/ui/DragManager.h"

#include "tests/support/Screen.h"

#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

using namespace vindemar;

namespace {

class Drags : public test::Screen {
protected:
    Drags()
    {
        // The rectangles are 100 wide and start at 0, 200 and 400, so the gaps between them belong
        // to no target.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {"
                          " Rectangle { objectName: 'source'; width: 100; height: 40 }"
                          " Rectangle { objectName: 'taker'; x: 200; width: 100; height: 40;"
                          "  property bool dragOver: false }"
                          " Rectangle { objectName: 'refuser'; x: 400; width: 100; height: 40 } }",
                          QUrl());
        page.reset(qobject_cast<QQuickItem*>(component.create()));
        show(*page);
        source = page->findChild<QQuickItem*>("source");
        taker = page->findChild<QQuickItem*>("taker");
        refuser = page->findChild<QQuickItem*>("refuser");
        // The first function says whether the data is welcome, the second receives the drop.
        // any_cast throws unless the value is exactly a QString, which is why start() wraps its
        // word in one.
        DragManager::instance().addTarget(
            taker, {[](const DragData& data) { return data.contains("text"); },
                    [this](const DragData& data) { dropped = std::any_cast<QString>(data.value("text")); }});
        // If the manager dropped here in spite of the refusal, `dropped` would read "refused" and
        // give it away.
        DragManager::instance().addTarget(refuser, {[](const DragData&) { return false; },
                                                    [this](const DragData&) { dropped = "refused"; }});
    }

    void start()
    {
        DragManager::instance().doDrag(source, {{"text", QString("word")}},
                                       QImage(20, 10, QImage::Format_ARGB32), [this](QQuickItem* target) {
                                           // Counting shows a completion that is missing as well
                                           // as one that comes twice.
                                           ++completions;
                                           endedOn = target;
                                       });
    }

    // Half of 100 by 40, the size shared by all three rectangles.
    static QPoint centreOf(QQuickItem* item) { return item->mapToScene(QPointF(50, 20)).toPoint(); }

    std::unique_ptr<QQuickItem> page;
    QQuickItem* source = nullptr;
    QQuickItem* taker = nullptr;
    QQuickItem* refuser = nullptr;
    QString dropped;
    int completions = 0;
    QQuickItem* endedOn = nullptr;
};

} // namespace

TEST_F(Drags, AMouseDragShowsWhereItWouldBeTakenAndDropsThere)
{
    // No mouse press comes first: the call alone starts the drag, and the moves that follow steer
    // it.
    start();
    QTest::mouseMove(&window, centreOf(taker));
    EXPECT_EQ(DragManager::instance().over(), taker);
    EXPECT_TRUE(taker->property("dragOver").toBool());
    QTest::mouseMove(&window, centreOf(refuser)); // refuses the text: no feedback
    EXPECT_EQ(DragManager::instance().over(), nullptr);
    EXPECT_FALSE(taker->property("dragOver").toBool());
    QTest::mouseMove(&window, centreOf(source)); // nor over where it started
    EXPECT_EQ(DragManager::instance().over(), nullptr);

    // Returns to the taker after a refusal, which must not have spoiled it as a target.
    QTest::mouseMove(&window, centreOf(taker));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(taker));
    EXPECT_EQ(dropped, "word");
    EXPECT_EQ(endedOn, taker);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(taker->property("dragOver").toBool());
    EXPECT_FALSE(DragManager::instance().isDragging());
}

TEST_F(Drags, ATouchDragEndsWhereTheFingerLifts)
{
    QPointingDevice* finger = QTest::createTouchDevice();
    struct Case {
        QQuickItem* liftedOver;
        QString dropped;
        QQuickItem* endedOn;
    };
    // Only the taker yields the word; lifting over the refuser or the source ends the drag with no
    // drop and a null target.
    for (const Case& each :
         {Case{taker, "word", taker}, Case{refuser, "", nullptr}, Case{source, "", nullptr}}) {
        // A round without a drop writes nothing here, so the last word must be cleared. `endedOn`
        // needs no clearing, as the completion overwrites it, with null if need be.
        dropped.clear();
        // The finger is already down when the drag starts, so the manager has to take over a touch
        // in progress.
        QTest::touchEvent(&window, finger).press(0, centreOf(source));
        start();
        QTest::touchEvent(&window, finger).move(0, centreOf(each.liftedOver));
        QTest::touchEvent(&window, finger).release(0, centreOf(each.liftedOver));
        EXPECT_EQ(dropped, each.dropped) << each.liftedOver->objectName().toStdString();
        EXPECT_EQ(endedOn, each.endedOn) << each.liftedOver->objectName().toStdString();
        EXPECT_FALSE(DragManager::instance().isDragging());
    }
    // One for each round, including the two that dropped nothing.
    EXPECT_EQ(completions, 3);
}
