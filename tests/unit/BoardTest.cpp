/*
 * Shows a unit of XML widgets on a board in a window and checks where each widget lands, what
 * scrolling draws, how drags, touches and renames act, and what becomes of clips and pictures. The
 * tests share one way in: they change the parsed unit's elements where they need to, then
 * showUnit() hands the list made from them to the view. What an editable board changes is read
 * back from the same XML. Layout and skin states are read after the window has settled.
 */
#include "app/Skins.h"
#include "media/AudioPlayer.h"
#include "platform/xml/Parser.h"
#include "tests/support/Footprint.h"
#include "tests/support/QmlWarnings.h"
#include "tests/support/Screen.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

#include <QPointer>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cmath>

namespace vindemar::test {

namespace {

// Seven elements make six widgets, because the kind "Text" with a capital is not known. The ids
// run one ahead of the indices: id 3 is childElements().at(2).
const QString Unit = R"(<unit id="u1" caption="At the station">
    <widget id="1" type="text" caption="Welcome" column="0" span="2" ypos="0"><text><![CDATA[<flow><p><span>Trains leave from</span> <span>platform four.</span></p></flow>]]></text></widget>
    <widget id="2" type="image" caption="The hall" column="2" span="1" ypos="0" src="missing.png"/>
    <widget id="3" type="audio" caption="Listen" column="0" span="1" ypos="320" src="clip.mp3"/>
    <widget id="4" type="video" caption="Watch" column="1" span="2" ypos="320" src="arrival.mp4"/>
    <widget id="5" type="pdf" caption="Timetable" column="0" span="1" ypos="700" src="times.pdf"/>
    <widget id="6" type="Text" caption="Not a kind"/>
    <widget id="7" type="exercise" caption="Practice" column="1" span="2" ypos="700" contentuid="1.2.3.4" exercisetitle="Buying a ticket"/>
</unit>)";

class Board : public Screen {
protected:
    Board() { registerSkins(engine); }

    void showUnit(bool editable = false)
    {
        show(view);
        view.widgetList->setEditable(editable);
        view.setWidgetCollection(widgets.get());
        settle();
    }

    // Searches by the id in the XML, not by index, and gives null for an element without a widget,
    // such as id 6. Look a widget up again after a drag, since the board may have put another
    // object in its place.
    AbstractWidget* widgetOf(const QString& id) const
    {
        for (AbstractWidget* widget : view.widgetList->widgets()) {
            if (widget->xml().attribute("id") == id)
                return widget;
        }
        return nullptr;
    }

    QPoint centreOf(QQuickItem* item) const
    {
        // Scene coordinates are what QTest's mouse and touch calls take for a window, rounded here
        // to whole pixels.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The unit's picture is missing on purpose, and the picture prints why it is unavailable.
    AllowQmlWarnings missingPicture;
    // The order of these three counts: the list is made from the unit, and the view, declared
    // last, is destroyed first, before the list it was given.
    xml::Node unit = xml::parse(Unit);
    std::unique_ptr<ElementList> widgets = ElementList::childrenOf(unit);
    UnitView view;
};

} // namespace

TEST_F(Board, ShowsEachKindWhereTheLayoutPutsIt)
{
    showUnit();
    ASSERT_EQ(view.widgetList->count(), 6);
    EXPECT_EQ(log.count("Unsupported widget type Text"), 1);

    const double width = view.widgetList->width();
    // Three columns share the width with two gaps of 2 between them. A width of 1024 gives columns
    // of 340, which start at 0, 342 and 684, and a span of two is 340 + 2 + 340 = 682 wide.
    const double column = (width - 4) / 3;
    for (AbstractWidget* widget : view.widgetList->widgets()) {
        const xml::Node element = widget->xml();
        const double expectedX = std::floor(widget->column() * column + 2 * widget->column());
        SCOPED_TRACE(element.attribute("type").toStdString());
        EXPECT_EQ(widget->x(), expectedX);
        EXPECT_EQ(widget->y(), element.numberAttribute("ypos"));
        EXPECT_NEAR(widget->width(), widget->span() * column + 2 * (widget->span() - 1), 1e-6);
        EXPECT_GE(widget->height(), 80);
        // The board writes the height it gave each widget back into the XML, rounded down.
        EXPECT_EQ(element.numberAttribute("layoutheight"), std::floor(widget->height()));
        EXPECT_TRUE(widget->isVisible());
    }
    EXPECT_GE(widgetOf("1")->height(), 150);
    // The lowest widgets start at 700, so the board is at least 975 high, and higher when the
    // exercise widget takes more than 275.
    EXPECT_EQ(view.widgetList->height(), std::max(700 + 275.0, 700 + widgetOf("7")->height()));
    EXPECT_EQ(widgetOf("2")->skinState(), "normal");
}

TEST_F(Board, AStillBoardDrawsNothingAndScrollingLaysNothingOut)
{
    // Lower than the unit, so that the board has something to scroll.
    window.resize(1024, 500);
    showUnit();
    view.setSize(window.size());
    settle();

    // A window beside the board's that draws whenever it can: while it draws frames, the board's window
    // could have drawn whatever it was asked to, however busy the machine is.
    QQuickWindow witness;
    witness.setGeometry(window.width() + 10, 0, 40, 40);
    witness.show();
    int witnessed = 0;
    QObject::connect(&witness, &QQuickWindow::frameSwapped, &witness, [&] {
        // Each frame asks for the next one, so the witness never comes to rest.
        ++witnessed;
        witness.update();
    });
    witness.update();
    // Starts the count afresh and waits for that many frames of the witness; false when they do
    // not come within 20 seconds.
    const auto letFramesPass = [&](int count) {
        witnessed = 0;
        return QTest::qWaitFor([&] { return witnessed >= count; }, 20000);
    };

    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    int passes = 0;
    // Connected once the unit is laid out, so that only later layouts count.
    QObject::connect(view.widgetList.get(), &WidgetList::laidOut, &window, [&passes] { ++passes; });
    // A busy machine may still be drawing the last change; a board that animates draws in every span.
    for (int span = 0; span < 5; ++span) {
        frames = 0;
        // The first span of 60 witness frames in which the board draws nothing ends the loop. If
        // the board still draws in the fifth, the count stays above zero and the check below
        // fails.
        ASSERT_TRUE(letFramesPass(60));
        if (frames == 0)
            break;
    }
    EXPECT_EQ(frames, 0);

    auto* scroller = scrollerAround(view.widgetList.get());
    const double textHeight = widgetOf("1")->height();
    const textflow::RichEditableText* text = widgetOf("1")->widgetText->richEditableText();
    const int compositions = text->compositionCount();
    ASSERT_EQ(text->text(), "Trains leave from platform four.");
    // Each step is drawn; a layout that the scrolling asked for would run before its frame, or while the
    // witness draws as many frames after it as a still board is given.
    for (int step = 1; step <= 5; ++step) {
        frames = 0;
        // The steps go from 60 to 300, and a board at least 975 high in a window of 500 can scroll
        // that far, so each step moves the board and calls for a new frame.
        scroller->setProperty("contentY", step * 60);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; })) << "the scrolled board is drawn";
    }
    ASSERT_TRUE(letFramesPass(60));
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(text->compositionCount(), compositions) << "the text is not set into lines again";
    EXPECT_EQ(widgetOf("1")->height(), textHeight);
}

TEST_F(Board, ATopAboveOrFarBelowTheBoardIsKeptOnIt)
{
    // One top lies above the board and the other beyond the range of a 32-bit integer. The nodes
    // are handles: what is set through them reaches the unit and the list made from it before the
    // test began.
    for (const xml::Node& element : unit.children()) {
        if (element.attribute("id") == "5")
            element.setAttribute("ypos", "-40");
        else if (element.attribute("id") == "7")
            element.setAttribute("ypos", "1e12");
    }
    showUnit();

    EXPECT_EQ(widgetOf("5")->y(), 0) << "at the top, not four billion pixels down";
    EXPECT_EQ(widgetOf("7")->y(), FreeUnitLayout::MaximumTop);
    const double height = scrollerAround(view.widgetList.get())->property("contentHeight").toDouble();
    // The lowest widget still has its reserved height below the greatest top, so it can be
    // scrolled into view.
    EXPECT_GE(height, FreeUnitLayout::MaximumTop + FreeUnitLayout::MinimumReservedHeight);
    EXPECT_LT(height, FreeUnitLayout::MaximumTop + 2000);
}

TEST_F(Board, AnEditableBoardDragsAWidgetByItsHandleOnly)
{
    showUnit(true);
    AbstractWidget* text = widgetOf("1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->skinState(), "editing_normal");

    // A press on the caption starts nothing.
    QQuickItem* caption = text->widgetChrome->captionLabel()->item();
    QTest::mousePress(&window, Qt::LeftButton, {}, centreOf(caption));
    QTest::mouseMove(&window, centreOf(caption) + QPoint(400, 200));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(caption) + QPoint(400, 200));
    EXPECT_EQ(unit.childElements().at(0).attribute("column"), "0");
    EXPECT_EQ(unit.childElements().at(0).attribute("ypos"), "0");

    const QPoint handle = centreOf(text->widgetChrome->dragArea());
    const QPointF boardOrigin = view.widgetList->mapToScene({0, 0});
    QTest::mousePress(&window, Qt::LeftButton, {}, handle);
    // Five pixels inside the board's right edge and 250 below its top.
    const QPoint target(int(boardOrigin.x() + view.widgetList->width() - 5), int(boardOrigin.y() + 250));
    int changes = 0;
    // Connected after the press, so only what the move does is counted.
    QObject::connect(view.widgetList.get(), &WidgetList::countChanged, [&changes] { ++changes; });
    QTest::mouseMove(&window, target);
    EXPECT_EQ(changes, 1) << "the move is one change of the board";

    // The first move puts a copy of the element last; the others keep their order.
    const xml::NodeList after = unit.childElements();
    // Still seven, the unknown kind included: the original left the unit as its copy came in.
    ASSERT_EQ(after.size(), 7);
    EXPECT_EQ(after.last().attribute("id"), "1");
    EXPECT_EQ(after.at(0).attribute("id"), "2");
    EXPECT_EQ(after.at(1).attribute("id"), "3");
    // A span of two at the right edge can go no further than the middle column.
    EXPECT_EQ(after.last().attribute("column"), "1");
    // The top follows the pointer's height on the board, 250, whatever part of the handle was
    // taken hold of.
    EXPECT_EQ(after.last().attribute("ypos"), "250");
    AbstractWidget* dragged = widgetOf("1");
    ASSERT_NE(dragged, nullptr);
    settle();
    EXPECT_EQ(dragged->skinState(), "dragging");

    // The element of an unknown kind counts among the board's indices: the copy stays where it is.
    QTest::mouseMove(&window, target + QPoint(-view.widgetList->width() + 10, 50));
    EXPECT_EQ(unit.childElements().last(), after.last());
    // A further move keeps the same widget, so the drag is not cut off by its own changes to the
    // board.
    EXPECT_EQ(widgetOf("1"), dragged);
    EXPECT_EQ(changes, 1);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, target + QPoint(-view.widgetList->width() + 10, 50));
    settle();
    EXPECT_EQ(unit.childElements().last().attribute("column"), "0");
    EXPECT_EQ(unit.childElements().last().attribute("ypos"), "300");
    AbstractWidget* moved = widgetOf("1");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->position(), QPointF(0, 300));
    EXPECT_EQ(moved->skinState(), "editing_selected") << "a dragged widget stays selected";
}

TEST_F(Board, ATouchOnAWidgetOfAnEditableBoardSelectsIt)
{
    static QPointingDevice* const finger = QTest::createTouchDevice();
    const auto touch = [this](QQuickItem* item) {
        const QPoint point = centreOf(item);
        // A sequence is sent when its temporary goes at the end of the statement, so the press and
        // the release arrive as two events.
        QTest::touchEvent(&window, finger).press(0, point);
        QTest::touchEvent(&window, finger).release(0, point);
        settle();
    };
    showUnit(true);
    AbstractWidget* text = widgetOf("1");
    AbstractWidget* picture = widgetOf("2");

    touch(picture->widgetChrome->captionLabel()->item());
    // Selection counts by index, so the widget with id 2 is number 1.
    EXPECT_EQ(view.widgetList->selectedIndex(), 1);
    EXPECT_TRUE(picture->isSelected());
    EXPECT_EQ(picture->skinState(), "editing_selected");
    EXPECT_TRUE(picture->widgetChrome->isSelected());

    // The text keeps the press it selects its widget with.
    textflow::RichEditableText* editor = text->widgetText->richEditableText();
    touch(editor);
    EXPECT_EQ(view.widgetList->selectedIndex(), 0);
    EXPECT_EQ(text->skinState(), "editing_selected");
    EXPECT_EQ(picture->skinState(), "editing_normal");
    EXPECT_FALSE(picture->widgetChrome->isSelected());
    EXPECT_TRUE(editor->hasActiveFocus());

    // Another unit starts with nothing selected.
    auto other = ElementList::childrenOf(unit);
    // A new list counts as another unit even over the same elements, so the selection does not
    // follow the element.
    view.setWidgetCollection(other.get());
    settle();
    EXPECT_EQ(view.widgetList->selectedIndex(), -1);
}

TEST_F(Board, APlayerBoardSelectsNothing)
{
    showUnit();
    // The same caption selects its widget on an editable board; here the press must change neither
    // the index nor the skin.
    tap(widgetOf("2")->widgetChrome->captionLabel()->item());
    EXPECT_EQ(view.widgetList->selectedIndex(), -1);
    EXPECT_EQ(widgetOf("2")->skinState(), "normal");
}

TEST_F(Board, APlayerBoardLetsAFlickOverAWidgetScrollIt)
{
    window.resize(1024, 500);
    showUnit();
    view.setSize(window.size());
    settle();
    AbstractWidget* video = widgetOf("4");
    const QPoint start = centreOf(video->widgetChrome.get());
    QTest::mousePress(&window, Qt::LeftButton, {}, start);
    // Ten moves of 20 pixels with a pause after each make a movement of 200 pixels that takes
    // time, as a finger's does; a single jump would have no course to follow.
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&window, start - QPoint(0, step * 20));
        QTest::qWait(10);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, start - QPoint(0, 200));
    // Only a lower bound, since the scroller takes over after the drag threshold and may coast on
    // after the release.
    EXPECT_GT(scrollerAround(view.widgetList.get())->property("contentY").toDouble(), 50);
    // The flick began on the video, so an unchanged top shows that it was not taken as a drag of
    // the widget.
    EXPECT_EQ(unit.childElements().at(3).attribute("ypos"), "320");
}

TEST_F(Board, ARenameStoresTheCaptionWithoutBlanksAndShowsItAgain)
{
    showUnit(true);
    AbstractWidget* text = widgetOf("1");
    auto input = text->widgetChrome->captionInput();
    auto label = text->widgetChrome->captionLabel();
    ASSERT_TRUE(input && label);
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(label->text(), "Welcome");

    // Puts the input in the label's place by hand, as it stands during a rename. Return then has
    // to store the trimmed text, hide the input and bring the label back.
    label->setVisible(false);
    input->setVisible(true);
    input->focus();
    input->setText("  Intro  ");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_EQ(text->xml().attribute("caption"), "Intro");
    EXPECT_FALSE(input->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "Intro");
}

TEST_F(Board, AClipPlaysOnWhenTheUnitChangesAndStopsWhenTheBoardGoes)
{
    const QString clip = QUrl::fromLocalFile(sourcePath("samples/media/welcome.mp3")).toString();
    // Set before the unit is shown, so that the audio widget is built with a clip that exists.
    unit.childElements().at(2).setAttribute("src", clip);
    showUnit();
    AbstractWidget* audio = widgetOf("3");
    ASSERT_NE(audio, nullptr);
    tap(audio->findChild<QQuickItem*>("playComponent"));
    ASSERT_TRUE(QTest::qWaitFor([] { return AudioPlayer::isAudioPlaying(); }, 10000));

    // The next unit shows no clip of its own, which would silence this one when it is first shown.
    const QPointer<AbstractWidget> old = audio;
    const xml::Node quiet =
        xml::parse(R"(<unit id="u2"><widget id="8" type="text" caption="Quiet"/></unit>)");
    auto next = ElementList::childrenOf(quiet);
    view.setWidgetCollection(next.get());
    settle();
    // Carries out the deletions put off with deleteLater(). Processing events alone can leave
    // those waiting, and the check below would then still find the old widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the widget that started the clip has gone";
    EXPECT_TRUE(AudioPlayer::isAudioPlaying());

    // The clip has outlived the widget that started it, so it is stopped through the player
    // itself.
    AudioPlayer::stopAllAudio();
    EXPECT_FALSE(AudioPlayer::isAudioPlaying());
}

TEST_F(Board, ChangingUnitsWhilePicturesLoadLeavesTheLastUnitOnly)
{
    unit.childElements().at(1).setAttribute("src", "file:///nonexistent/hall.png");
    showUnit();
    // The view is handed plain pointers, so the lists must be kept alive here while it may still
    // use them.
    std::vector<std::unique_ptr<ElementList>> lists;
    for (int change = 0; change < 5; ++change) {
        lists.push_back(ElementList::childrenOf(unit));
        view.setWidgetCollection(lists.back().get());
        // Waits of 0, 5, 10, 15 and 20 ms let the changes fall at different stages of the loading.
        QTest::qWait(change * 5);
    }
    // A list that goes before its frame leaves the board empty.
    auto gone = ElementList::childrenOf(unit);
    view.setWidgetCollection(gone.get());
    gone.reset();
    settle();
    // The view has let go of the destroyed list by itself and holds no dangling pointer.
    EXPECT_EQ(view.widgetCollection(), nullptr);
    EXPECT_EQ(view.widgetList->count(), 0);

    view.setWidgetCollection(lists.back().get());
    // Destroys the first four of the five lists while the last is on its way to the board. Moving
    // its unique_ptr to the front leaves the list at the same address, so the view's pointer stays
    // good.
    lists.erase(lists.begin(), lists.end() - 1);
    settle();
    EXPECT_EQ(view.widgetList->count(), 6);
}

TEST_F(Board, APictureTooLargeToFetchShowsAsUnavailable)
{
    // Eight hundred megabytes on loopback, sent for as long as the player reads them.
    QTcpServer server;
    // Must come before the address is put together, because the system picks the port as listening
    // starts.
    server.listen(QHostAddress::LocalHost);
    unit.childElements().at(1).setAttribute("src",
                                            QString("http://127.0.0.1:%1/hall.png").arg(server.serverPort()));
    const auto unavailable = [this] {
        for (const QQuickItem* item : widgetOf("2")->findChildren<QQuickItem*>()) {
            if (item->property("text") == "Picture unavailable" && item->isVisible())
                return true;
        }
        return false;
    };
    // Made before the unit is shown, so that the growth it measures takes in the fetching of the
    // picture.
    const Footprint footprint;
    showUnit();
    QTcpSocket* socket = nullptr;
    const QByteArray megabyte(1024 * 1024, 'x');
    qint64 sent = 0;
    ASSERT_TRUE(waitUntil([&] {
        if (!socket && server.hasPendingConnections()) {
            socket = server.nextPendingConnection();
            // There is no Content-Length, and the body lasts until the connection closes, so the
            // player cannot learn the size beforehand and has to stop by what it has received.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
        }
        // Adds a megabyte only while less than four are waiting, so the test's own buffer stays
        // small and the count runs only a little ahead of what the player takes.
        if (socket && socket->state() == QTcpSocket::ConnectedState
            && socket->bytesToWrite() < 4 * megabyte.size() && sent < 800 * megabyte.size())
            sent += socket->write(megabyte);
        return unavailable();
    }));
    settle();

    // Far below the 800 on offer, so the player must have stopped reading by itself.
    EXPECT_LT(sent, 200 * megabyte.size());
    EXPECT_LT(footprint.peakGrowthMiB(), 400 * Footprint::slack());
    EXPECT_EQ(view.widgetList->count(), 6) << "the rest of the unit is shown";
    if (const QString shots = qEnvironmentVariable("VINDEMAR_SHOTS"); !shots.isEmpty())
        window.grabWindow().save(shots + "/picture-unavailable.png");
}

} // namespace vindemar::test
