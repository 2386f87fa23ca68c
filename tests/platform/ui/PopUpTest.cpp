/*
 * Opens pop-ups over one shared ground item and checks their size, place, corners, pixels, key
 * focus and taps as a user would meet them. The usual path is open(), which builds a window, gives
 * it to the layer, centres it and settles; a test then changes a style, resizes the screen or
 * sends input, settles again and reads the result. Settling between a change and its check
 * matters, because layout and skin parts are read after it rather than at the call. The sums take
 * the screen as 1024 by 768 until a test resizes it. Parts inside a skin are reached by object
 * name, so renaming one in a skin breaks the tests that look for it.
 */
#include "platform/ui/Alert.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "tests/support/Screen.h"

#include <QPointingDevice>
#include <QQuickItemGrabResult>
#include <QTest>

namespace vindemar::test {

namespace {

/// A small content element with one control to tap.
QQuickItem* smallContent(QQmlEngine& engine)
{
    // The markup is compiled from a string, so no file is needed. A markup error is reported
    // through EXPECT_NE, which does not stop the test: the null item is still returned and handed
    // on to setContent().
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                      "Item { implicitWidth: 120; implicitHeight: 40\n"
                      "  Button { objectName: 'inner'; text: 'Inner'; width: 100; height: 44 } }",
                      QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    return item;
}

} // namespace

// Puts the ground on the screen before the test body runs. Googletest builds a new fixture for
// each test, so pop-ups and focus from one test do not carry over to the next.
class PopUps : public Screen {
protected:
    PopUps() { show(ground); }

    /// A popUp over the ground, as the pop-ups' openers make them.
    TitleWindow* open(const QString& styleName, bool modal = true, QQuickItem* content = nullptr)
    {
        // Style name and content are set before the window joins the layer, and centring comes
        // after both, since it depends on the size they give. Passing null as content selects the
        // small element with the button named inner, which several tests look up.
        auto* popUp = new TitleWindow;
        popUp->setStyleName(styleName);
        popUp->setContent(content ? content : smallContent(engine));
        layer()->addPopUp(popUp, modal);
        layer()->centrePopUp(popUp);
        settle();
        return popUp;
    }
    PopUpLayer* layer() { return PopUpLayer::of(&ground); }
    /// The element of that name in the window, shown or hidden, or null.
    QQuickItem* present(const QString& objectName) { return itemNamed(window.contentItem(), objectName); }

    // The layer is found through this item, and tests hang the controls that lie beneath a pop-up
    // on it.
    QQuickItem ground;
};

TEST_F(PopUps, FramesKeepTheirMinimumSizesAndAreCentred)
{
    // The small content needs less room than these frames, so the sizes seen are the frames'
    // minimums. For 458 by 155 the place is x = (1024 - 458) / 2 = 283 and y = (768 - 155) / 2 =
    // 306.5, rounded to 307.
    const struct {
        const char* styleName;
        QSizeF minimum;
    } cases[] = {
        {"errorTitleWindow", {458, 155}},
        {"warningTitleWindow", {280, 155}},
        {"RecorderTitleWindow", {280, 155}},
    };
    for (const auto& row : cases) {
        TitleWindow* popUp = open(row.styleName);
        EXPECT_EQ(popUp->size(), row.minimum) << row.styleName;
        EXPECT_EQ(popUp->position(),
                  QPointF((1024 - row.minimum.width()) / 2, std::round((768 - row.minimum.height()) / 2)))
            << row.styleName;
        // Taken away before the next row opens its own, because a second pop-up would put this one
        // in its inactive state.
        layer()->removePopUp(popUp);
    }
}

TEST_F(PopUps, AWindowNarrowerThanAPopUpsContentKeepsThePopUpInsideIt)
{
    QQmlComponent component(&engine);
    // 900 fits in the first screen width of 1024 but not in 768, so the resize below has to narrow
    // the pop-up and not just move it.
    component.setData("import QtQuick\nItem { implicitWidth: 900; implicitHeight: 200 }", QUrl());
    TitleWindow* popUp = open("RecorderTitleWindow", true, qobject_cast<QQuickItem*>(component.create()));
    const qreal wanted = popUp->width();
    // If the natural width were 768 or less, the narrowing below would prove nothing, so the test
    // stops here.
    ASSERT_GT(wanted, 768);

    window.resize(768, 1024);
    settle();
    // A margin of 8 stays free on both sides: in 768 the pop-up may be at most 752 wide and must
    // lie between 8 and 760.
    EXPECT_LE(popUp->width(), 768 - 16);
    EXPECT_GE(popUp->x(), 8);
    EXPECT_LE(popUp->x() + popUp->width(), 768 - 8);

    window.resize(1280, 800);
    settle();
    // The width comes back in full, so narrowing must not overwrite the width the content asked
    // for. The pop-up is also centred anew without another call to centrePopUp().
    EXPECT_EQ(popUp->width(), wanted);
    EXPECT_EQ(popUp->x(), std::round((1280 - wanted) / 2));
}

TEST_F(PopUps, TopCornersStayRoundAndOnlyAChangedRadiusReachesTheBottomOnes)
{
    TitleWindow* popUp = open("feedbackTitleWindow", false);
    // Set while there is no control bar. The value is kept, as the mask shows later, but the
    // frame's corners do not take it up.
    popUp->setStyle("cornerRadius", 4);
    settle();
    EXPECT_EQ(popUp->topRadius(), 12);
    EXPECT_EQ(popUp->bottomRadius(), 12) << "without a control bar every corner stays 12";
    EXPECT_EQ(find("background")->property("bottomRadius").toReal(), 12);

    auto* bar = new QQuickItem;
    popUp->setControlBarContent(bar);
    settle();
    // Giving the window a bar is what switches its skin state; the test sets no state itself.
    EXPECT_EQ(popUp->skinState(), "normalWithControlBar");
    EXPECT_EQ(popUp->bottomRadius(), 12) << "the same radius again leaves the frame's corners as they were";
    // The mask and the frame part ways here: the mask takes the style's 4 while the frame stays at
    // 12.
    EXPECT_EQ(popUp->bottomMaskRadius(), 4);

    // The 4 was already in force when the bar came, so it counted as no change. 20 differs from it
    // and arrives while the bar is there, so it reaches the bottom corners of the frame and of its
    // background; the top ones stay at 12.
    popUp->setStyle("cornerRadius", 20);
    settle();
    EXPECT_EQ(popUp->topRadius(), 12);
    EXPECT_EQ(popUp->bottomRadius(), 20);
    EXPECT_EQ(find("background")->property("bottomRadius").toReal(), 20);
    EXPECT_EQ(find("background")->property("topRadius").toReal(), 12);
}

TEST_F(PopUps, TheControlBarAndItsMaskExistOnlyWhileThereIsABar)
{
    TitleWindow* popUp = open("feedbackTitleWindow", false);
    popUp->setStyle("cornerRadius", 4);
    settle();
    // The upper mask does not depend on the bar, unlike the four parts checked next.
    EXPECT_TRUE(present("topGroupMask") && present("topMaskRect"));
    for (const char* name : {"bottomGroup", "controlBarGroup", "bottomGroupMask", "bottomMaskRect"})
        EXPECT_FALSE(present(name)) << name;

    auto* bar = new QQuickItem(popUp);
    // The second round shows that the parts are made again after they were dropped, and that the
    // same bar item can be put back into them.
    for (int round = 0; round < 2; ++round) {
        popUp->setControlBarContent(bar);
        settle();
        ASSERT_TRUE(present("bottomGroup") && present("bottomGroupMask"));
        // The bar was created as a child of the window itself, so this shows that it is moved into
        // the group of the skin.
        EXPECT_EQ(bar->parentItem(), present("controlBarGroup")) << "round " << round;
        EXPECT_EQ(present("bottomMaskRect")->property("topRadius").toReal(), 12);
        EXPECT_EQ(present("bottomMaskRect")->property("bottomRadius").toReal(), 4);

        popUp->setControlBarContent(nullptr);
        settle();
        // present() also finds hidden elements, so a null here means that the part is gone and not
        // merely invisible.
        EXPECT_FALSE(present("bottomGroup"));
        EXPECT_FALSE(present("bottomMaskRect"));
    }
}

TEST_F(PopUps, BorderAndShadowFollowTheirStyles)
{
    TitleWindow* popUp = open("markingTitleWindow", false);
    // The inset goes from 0 with the border to 1 without it. The background then starts at (1, 1),
    // so hiding the border does not let it spread to the left and top edges.
    EXPECT_EQ(popUp->frameInset(), 0);
    EXPECT_TRUE(find("dropShadow"));

    popUp->setStyle("borderVisible", false);
    popUp->setStyle("dropShadowVisible", false);
    settle();
    EXPECT_EQ(popUp->frameInset(), 1);
    EXPECT_EQ(find("background")->position(), QPointF(1, 1));
    EXPECT_FALSE(popUp->isDropShadowShown());

    // A second pop-up puts the first in its inactive state, still without a shadow.
    open("markingTitleWindow", false);
    EXPECT_EQ(popUp->skinState(), "inactive");
    EXPECT_FALSE(popUp->isDropShadowShown());
}

TEST_F(PopUps, AFadedWindowIsDrawnAsOneSheet)
{
    // White makes the expected blend easy to work out: a channel at half strength over white is
    // (channel + 255) / 2.
    window.setColor(Qt::white);
    TitleWindow* popUp = open("feedbackTitleWindow", false);
    popUp->setTitle("Feedback");
    popUp->setStyle("dropShadowVisible", true);
    settle();
    // Measures from the bottom right corner of the part and answers in scene coordinates. The
    // stored points are not worked out again, so the window must stay where it is until the last
    // check.
    const auto inside = [this](const char* name, qreal fromRight, qreal fromBottom) {
        QQuickItem* item = find(name);
        return item->mapToScene({item->width() - fromRight, item->height() - fromBottom}).toPoint();
    };
    // Where the title area lies over the card and the card over the shadow.
    const QList<QPoint> points{inside("tbFill", 70, 28), inside("background", 12, 12)};
    // One grab serves both points, so they come from the same frame. Scene points are used
    // directly as pixel positions, which holds at a device pixel ratio of 1.
    const auto colours = [&] {
        const QImage shot = window.grabWindow();
        QList<QColor> colours;
        for (const QPoint& point : points)
            colours << shot.pixelColor(point);
        return colours;
    };
    // Taken before any fade, as the base from which the faded colours are worked out.
    const QList<QColor> opaque = colours();

    const std::vector<std::pair<const char*, std::function<void()>>> fades{
        {"at half opacity", [&] { popUp->setOpacity(0.5); }},
        {"disabled",
         [&] {
             // Full opacity comes back first; otherwise the fade of the disabled state would be
             // multiplied by the half left from the case before.
             popUp->setOpacity(1);
             popUp->setEnabled(false);
         }},
    };
    for (const auto& [how, fade] : fades) {
        fade();
        settle();
        const QList<QColor> seen = colours();
        for (qsizetype i = 0; i < points.size(); ++i) {
            // Fading the layers one by one would let the lower ones show through. Black over black
            // over white should give 127.5 as one sheet, but two layers at half strength each
            // would give 63.75. The tolerance of 3 leaves room for rounding, not for that.
            for (const auto& [channel, value] : {std::pair{opaque[i].red(), seen[i].red()},
                                                 {opaque[i].green(), seen[i].green()},
                                                 {opaque[i].blue(), seen[i].blue()}})
                EXPECT_NEAR(value, (channel + 255) / 2.0, 3) << how << ", point " << i;
        }
    }

    // A faded title area is as faded at its middle as near its top.
    popUp->setEnabled(true);
    popUp->setStyle("popUpBarAlpha", 0.5);
    settle();
    const QImage shot = window.grabWindow();
    // Both points lie 70 from the right edge of the fill, one 48 and the other 28 above its
    // bottom. Equal colours mean that the alpha does not vary between these heights.
    EXPECT_EQ(shot.pixelColor(inside("tbFill", 70, 48)), shot.pixelColor(points[0]));
}

TEST_F(PopUps, AModalPopUpBlocksTapsAndKeepsTheKeyboard)
{
    QQmlComponent component(&engine);
    // The button counts its own clicks, so a tap that gets through can be read as a number.
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                      "Button { objectName: 'beneath'; property int taps: 0; onClicked: taps++; "
                      "width: 200; height: 60 }",
                      QUrl());
    auto* beneath = qobject_cast<QQuickItem*>(component.create());
    beneath->setParentItem(&ground);
    // Focus starts beneath the pop-up, so that opening it has something to take over.
    beneath->forceActiveFocus();

    TitleWindow* popUp = open("errorTitleWindow");
    QQuickItem* inner = find("inner");
    EXPECT_TRUE(inner->hasActiveFocus());

    // The button covers 200 by 60 at the top left, while the centred frame starts at x = 283, so
    // this tap meets the shade and not the pop-up.
    tap(beneath);
    EXPECT_EQ(beneath->property("taps").toInt(), 0);
    ASSERT_NE(window.findChild<ModalShade*>(), nullptr);
    EXPECT_NE(window.findChild<ModalShade*>()->skinRoot(), nullptr) << "the shade is drawn";

    // Tab goes round the popUp's own controls: the close button and the content's button.
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(find("closeButton")->hasActiveFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(inner->hasActiveFocus());
    pressKey(Qt::Key_Backtab);
    EXPECT_TRUE(find("closeButton")->hasActiveFocus());
    // Focus set from code must not stay beneath the pop-up either, not just focus moved by Tab.
    beneath->forceActiveFocus();
    settle();
    EXPECT_FALSE(beneath->hasActiveFocus());

    int closes = 0;
    // The signal is a request: the close button raises it, and the pop-up stays in the layer until
    // removePopUp() is called. Escape does not raise it.
    QObject::connect(popUp, &TitleWindow::closeRequested, [&] { ++closes; });
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closes, 0);
    tap(find("closeButton"));
    EXPECT_EQ(closes, 1);

    layer()->removePopUp(popUp);
    settle();
    // The same tap as before now counts, which shows that the shade went with the pop-up. The
    // total of 1 also confirms that the blocked tap was not delivered late.
    tap(beneath);
    EXPECT_EQ(beneath->property("taps").toInt(), 1);
    EXPECT_TRUE(beneath->hasActiveFocus());
}

TEST_F(PopUps, ContentAsksItsWindowToCloseAndTheMoveAreaDragsIt)
{
    TitleWindow* popUp = open("feedbackTitleWindow", false);
    popUp->setTitle("Feedback");
    settle();
    int closes = 0;
    QObject::connect(popUp, &TitleWindow::closeRequested, [&] { ++closes; });
    // For an element inside the content the window is found and asks once to be closed. The ground
    // lies in no title window, so there the answer is false and nothing is raised.
    EXPECT_TRUE(TitleWindow::requestCloseFrom(find("inner")));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(TitleWindow::requestCloseFrom(&ground));

    // The listener keeps the popUp from going above the top of the popUp.
    QObject::connect(popUp, &TitleWindow::moving,
                     [](QRectF& bounds) { bounds.moveTop(std::max(0.0, bounds.top())); });
    QQuickItem* area = find("moveArea");
    const QPointF from = area->mapToScene(QPointF(20, area->height() / 2));
    const QPointF start = popUp->position();
    // Offsets count from the press and do not add up: after moves to 30 and then 60 the window
    // stands 60 to the right, not 90. Going up by 2000 would put its top above 0, and the
    // listener, which changes the bounds by reference, holds it at 0.
    QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(&window, (from + QPointF(30, 10)).toPoint());
    QTest::mouseMove(&window, (from + QPointF(60, -2000)).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, (from + QPointF(60, -2000)).toPoint());
    settle();
    EXPECT_EQ(popUp->position(), QPointF(start.x() + 60, 0));
}

TEST_F(PopUps, AFingerDragsTheMoveAreaAsTheMouseDoes)
{
    TitleWindow* popUp = open("feedbackTitleWindow", false);
    popUp->setTitle("Feedback");
    settle();
    QQuickItem* area = find("moveArea");
    const QPoint from = area->mapToScene(QPointF(20, area->height() / 2)).toPoint();
    const QPointF start = popUp->position();
    QPointingDevice* finger = QTest::createTouchDevice();
    // Each of these statements sends its own event, because a touch sequence is delivered when the
    // temporary object ends. Joined into one statement, the steps would not arrive as separate
    // moves.
    QTest::touchEvent(&window, finger).press(0, from, &window);
    QTest::touchEvent(&window, finger).move(0, from + QPoint(15, 5), &window);
    QTest::touchEvent(&window, finger).move(0, from + QPoint(30, 10), &window);
    QTest::touchEvent(&window, finger).release(0, from + QPoint(30, 10), &window);
    settle();
    EXPECT_EQ(popUp->position(), start + QPointF(30, 10));
}

TEST_F(PopUps, AGreyedControlOfAWindowTakesATapThatWouldOtherwiseReachTheScreenBeneath)
{
    QQmlComponent component(&engine);
    // As large as the screen, so a tap that slips through at any point of the window is counted.
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                      "Button { property int taps: 0; onClicked: taps++; width: 1024; height: 768 }",
                      QUrl());
    auto* beneath = qobject_cast<QQuickItem*>(component.create());
    beneath->setParentItem(&ground);
    QPointingDevice* finger = QTest::createTouchDevice();

    for (const char* styleName : {"feedbackTitleWindow", "markingTitleWindow", "RecorderTitleWindow"}) {
        SCOPED_TRACE(styleName);
        TitleWindow* popUp = open(styleName, false);
        QQuickItem* inner = find("inner");
        // Qt Quick does not deliver taps to a disabled item but offers them to what lies below, so
        // the window itself has to stop them.
        inner->setEnabled(false);
        settle();
        const QPoint onInner = inner->mapToScene(QPointF(inner->width() / 2, inner->height() / 2)).toPoint();
        // A spot 20 in from the bottom right corner, on the frame rather than on the control.
        const QPoint onSurface =
            popUp->mapToScene(QPointF(popUp->width() - 20, popUp->height() - 20)).toPoint();
        for (const QPoint at : {onInner, onSurface}) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, at);
            QTest::touchEvent(&window, finger).press(0, at, &window);
            QTest::touchEvent(&window, finger).release(0, at, &window);
            settle();
        }
        EXPECT_EQ(beneath->property("taps").toInt(), 0);

        // Beside the window, the screen beneath still answers: the window is not modal.
        const QPoint beside = popUp->mapToScene(QPointF(-20, popUp->height() / 2)).toPoint();
        // The count going to exactly 1 also proves that the zero above was not due to a button
        // that cannot be tapped.
        QTest::mouseClick(&window, Qt::LeftButton, {}, beside);
        settle();
        EXPECT_EQ(beneath->property("taps").toInt(), 1);
        // Set back because the next frame's check expects to start from 0.
        beneath->setProperty("taps", 0);
        layer()->removePopUp(popUp);
        settle();
    }
}

TEST_F(PopUps, AMovedWindowStaysWholeInsideTheApplicationWhenItTurnsOrShrinks)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { implicitWidth: 600; implicitHeight: 200 }", QUrl());
    TitleWindow* popUp = open("RecorderTitleWindow", false, qobject_cast<QQuickItem*>(component.create()));
    popUp->setTitle("Recorder");
    settle();
    // Dragged by its title to the bottom right corner.
    QQuickItem* area = find("moveArea");
    const QPoint from = area->mapToScene(QPointF(20, area->height() / 2)).toPoint();
    // The way from the window's bottom right corner to that of the screen. With the corner at
    // (820, 500) it is (204, 268), and dragging by that much puts the corner at (1024, 768).
    const QPoint to =
        from + (QPoint(1024, 768) - popUp->mapToScene(QPointF(popUp->width(), popUp->height())).toPoint());
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, (from + to) / 2);
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    settle();
    // The resizes below mean something only from this corner, so the test ends if the drag missed
    // it.
    ASSERT_EQ(popUp->position(), QPointF(1024 - popUp->width(), 768 - popUp->height()));

    QPointF turned;
    // Turns the screen, turns it back, makes it narrower than the 600 the content asks for, then
    // gives more room than at first. At 500 moving is not enough; the window must shrink as well.
    for (const QSize size : {QSize(768, 1024), QSize(1024, 768), QSize(500, 400), QSize(1280, 800)}) {
        window.resize(size);
        settle();
        if (size == QSize(768, 1024))
            turned = popUp->position();
        // Where there is room again, it stays where the turn left it.
        if (size == QSize(1024, 768)) {
            // Turning to 768 wide pulls the window to the left, while its height still fits above
            // 768. Turned back, nothing sticks out, so there is no reason to move it again.
            EXPECT_EQ(popUp->position(), turned);
        }
        // The whole frame is compared in scene coordinates. A frame that touches the edge still
        // counts as inside.
        const QRectF frame = popUp->mapRectToScene(popUp->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(size)).contains(frame))
            << size.width() << "x" << size.height() << ": " << frame.x() << "," << frame.y() << " "
            << frame.width() << "x" << frame.height();
    }
}

TEST_F(PopUps, AnAlertAnswersAndClosesItself)
{
    // Starts empty, so the comparison with Alert::No below fails both for a wrong answer and for
    // none.
    std::optional<Alert::Choice> answer;
    Alert::show(&ground, "Delete this recording?", "Recorder", Alert::Yes | Alert::No,
                [&](Alert::Choice choice) { answer = choice; });
    settle();
    // The button is part of the alert although it was not asked for; it is hidden rather than left
    // out.
    EXPECT_FALSE(window.findChild<QQuickItem*>("okButton")->isVisible());
    tap(find("noButton"));
    EXPECT_EQ(answer, Alert::No);
    settle();
    // The test does not remove the alert, so an empty layer shows that the answer closed it.
    EXPECT_TRUE(layer()->popUps().isEmpty());
}

} // namespace vindemar::test
