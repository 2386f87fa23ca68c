/*
 * Drives one RichEditableText through a real window with synthetic mouse, touch, key and input
 * method events, then checks its flow, its selection and its signals. The points to click are
 * worked out from the composition, so a test loads its markup with showMarkup() first and asks for
 * points afterwards. The scrolling tests note the composition and paint counters once the text has
 * settled and compare them after the movement.
 */
#include "platform/textflow/RichEditableText.h"

#include "tests/support/Footprint.h"
#include "tests/support/Screen.h"

#include <QInputMethodEvent>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace vindemar::test {

using textflow::Flow;
using textflow::RichEditableText;

class RichText : public Screen {
protected:
    RichText()
    {
        QFont font("Inter");
        font.setPixelSize(18);
        text = new RichEditableText(&ground);
        text->setFont(font);
        // The offset makes item and window coordinates differ, so a point that skipped
        // mapToScene() would land in the wrong place.
        text->setPosition({40, 30});
        text->setWidth(400);
        text->setHeight(300);
        show(ground);
    }

    // Runs before the members are destroyed, so the text goes while `ground` still exists.
    ~RichText() override { delete text; }

    void showMarkup(const QString& markup)
    {
        text->setFlow(Flow::fromMarkup(markup));
        settle();
    }

    /// A point of the window over a position of the text.
    QPoint at(int position) const
    {
        // The caret stands between two characters, so at(5) in "hello world" is the edge between
        // "o" and the space.
        return text->mapToScene(text->composition().caretRect(position).center()).toPoint();
    }

    // Gives the centre of the whole leaf that holds the position, not of one character. In "Read
    // the guide", over(10) and over(11) are therefore the same point in the middle of the link.
    QPoint over(int position) const
    {
        const auto* leaf = text->flow().leafAt(position);
        return text->mapToScene(text->composition().boundsOf(leaf).center()).toPoint();
    }

    QQuickItem ground;
    RichEditableText* text;
};

TEST_F(RichText, OpensALinkThatIsTapped)
{
    // "Read the " fills positions 0 to 8 and the link starts at 9, so over(2) is plain text and
    // over(10) is the link.
    showMarkup(
        R"(<r><p><span>Read the </span><a href="https://example.org/guide" target="_blank"><span>guide</span></a></p></r>)");
    EXPECT_EQ(text->implicitHeight(), std::ceil(text->composition().height()));

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, over(2));
    settle();
    EXPECT_TRUE(browser.shown.isEmpty());

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, over(10));
    settle();
    EXPECT_EQ(browser.shown, QStringList{"https://example.org/guide"});

    // A press that slides off the link, as a flick would, opens nothing.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, over(10));
    // The text is a single line at 18 pixels, so 60 pixels down is well clear of the link.
    QTest::mouseMove(&window, over(10) + QPoint(0, 60));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, over(10) + QPoint(0, 60));
    settle();
    EXPECT_EQ(browser.shown.size(), 1);

    // A finger opens it as well.
    static QPointingDevice* finger = QTest::createTouchDevice();
    // Each touch sequence is sent when its temporary dies at the end of the statement, so press
    // and release arrive as separate events.
    QTest::touchEvent(&window, finger).press(0, over(11));
    QTest::touchEvent(&window, finger).release(0, over(11));
    settle();
    EXPECT_EQ(browser.shown.size(), 2);
}

TEST_F(RichText, EditsByKeysAndMouse)
{
    showMarkup("<r><p><span>hello world</span></p></r>");
    text->setEditable(true);
    QSignalSpy committed(text, &RichEditableText::valueCommitted);
    QSignalSpy focusIn(text, &RichEditableText::focusIn);
    QSignalSpy focusOut(text, &RichEditableText::focusOut);

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(5));
    settle();
    EXPECT_TRUE(text->hasActiveFocus());
    EXPECT_EQ(focusIn.count(), 1);
    EXPECT_EQ(text->activePosition(), 5);

    // Looping over a QByteArray instead of the bare literal leaves out the closing null character.
    // The three backspaces below take back "xyz" and leave the comma.
    for (const char key : QByteArray(",xyz"))
        QTest::keyClick(&window, key);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(text->text(), "hello, world");
    // An input method shows the word it is making, then replaces it with the word it commits.
    QInputMethodEvent making(u"e"_qs, {});
    QCoreApplication::sendEvent(text, &making);
    // The unfinished word is already part of text(), before anything is committed.
    EXPECT_EQ(text->text(), u"hello,e world"_qs);
    QInputMethodEvent composed;
    composed.setCommitString(u"\u00e9"_qs);
    QCoreApplication::sendEvent(text, &composed);
    EXPECT_EQ(text->text(), u"hello,\u00e9 world"_qs);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Return);
    // Backspace removes the accented letter and Return splits the paragraph at 6. The break counts
    // as one position, so the caret is at 7, before the space, and "world" runs from 8 to 13.
    EXPECT_EQ(text->text(), "hello,\n world");
    EXPECT_EQ(text->activePosition(), 7);

    // A drag over "world" selects it; a bold key makes it bold.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at(8));
    QTest::mouseMove(&window, at(13));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at(13));
    settle();
    EXPECT_EQ(text->anchorPosition(), 8);
    EXPECT_EQ(text->activePosition(), 13);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    // Only the selected part of the span " world" changes, so it is split in two and the space
    // keeps its plain span.
    EXPECT_EQ(
        text->flow().toMarkup(),
        R"(<r><p><span>hello,</span></p><p><span> </span><span fontWeight="bold">world</span></p></r>)");

    pressKey(Qt::Key_Left, Qt::ShiftModifier); // the selection shrinks from its active end
    EXPECT_EQ(text->activePosition(), 12);
    // Typing, splitting and styling commit nothing; the one commit comes when the focus leaves.
    EXPECT_EQ(committed.count(), 0);

    text->setFocus(false);
    settle();
    EXPECT_EQ(focusOut.count(), 1);
    EXPECT_EQ(committed.count(), 1);
}

TEST_F(RichText, SelectsAWordByADoubleTapAndTypesOverIt)
{
    showMarkup("<r><p><span>one two three</span></p></r>");
    text->setEditable(true);
    // The text is a single leaf, so this is the centre of the whole line, which falls in "two".
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, over(5));
    settle();
    // Either end may be the active one; only the range from 4 to 7 matters.
    EXPECT_EQ(std::minmax(text->anchorPosition(), text->activePosition()), std::minmax(4, 7));
    typeInto(text, "2");
    EXPECT_EQ(text->text(), "one 2 three");
}

TEST_F(RichText, ReadOnlyTextTakesNoKeysAndNoCaret)
{
    // Nothing here calls setEditable(), and an active position of -1 stands for no caret.
    showMarkup("<r><p><span>fixed</span></p></r>");
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(2));
    QTest::keyClick(&window, 'x');
    settle();
    EXPECT_EQ(text->text(), "fixed");
    EXPECT_EQ(text->activePosition(), -1);
}

TEST_F(RichText, AWordTooLongForALineIsShownAcrossLinesAtOnce)
{
    // Made before the markup is shown, so that parsing, composing and drawing all count towards
    // the time.
    const Footprint footprint;
    showMarkup("<r><p><span fontSize=\"72\">" + QString(200'000, u'W') + "</span></p></r>");
    EXPECT_LT(footprint.milliseconds(), 5000 * Footprint::slack());

    // Ink in each of the first rows of the box, none of them wider than the box.
    const QRectF box(text->mapToScene(QPointF(0, 0)), text->size());
    // The top of the second line serves as the height of a row. A zero here would make the strips
    // sampled below empty, hence the ASSERT.
    const qreal row = text->composition().lineRect(1).top();
    ASSERT_GT(row, 0);
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(coloursIn(window, QRectF(box.left(), box.top() + line * row, box.width(), row)), 1) << line;
    EXPECT_LE(text->composition().contentWidth(), 400);

    showMarkup("<r><p><span>after</span></p></r>");
    EXPECT_EQ(text->text(), "after");
}

TEST_F(RichText, AFlickOverALinkScrollsAndOpensNothing)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nFlickable { width: 500; height: 200; contentHeight: 2000 }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* flickable = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(flickable, nullptr);
    flickable->setParentItem(&ground);
    // A Flickable moves its contentItem, so the text has to be a child of that item to scroll.
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    text->setParentItem(content);
    QString markup = "<r>";
    for (int i = 0; i < 30; ++i)
        markup +=
            QString(
                R"(<p><span>Line %1 with a </span><a href="https://example.org/%1"><span>link</span></a></p>)")
                .arg(i);
    showMarkup(markup + "</r>");
    const int compositions = text->compositionCount();
    const int paints = text->paintCount();

    const QPoint from = over(10);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        // Ten steps of 12 pixels, 16 ms apart, make a drag of 120 pixels that the Flickable can
        // take for its own.
        QTest::mouseMove(&window, from - QPoint(0, step * 12), 16);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 120), 16);
    settle();
    EXPECT_GT(flickable->property("contentY").toDouble(), 20);
    EXPECT_TRUE(browser.shown.isEmpty());
    EXPECT_EQ(text->compositionCount(), compositions);
    EXPECT_EQ(text->paintCount(), paints);
    // Moves the text back before `made` destroys the Flickable at the end of the scope.
    text->setParentItem(&ground);
}

TEST_F(RichText, CanBePlacedByASkin)
{
    // The import in the QML below is resolved against this engine, so the types must be registered
    // first.
    textflow::registerTextFlowTypes(engine);
    QQmlComponent component(&engine);
    component.setData("import Vindemar.TextFlow\nRichEditableText { width: 200; editable: true }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* placed = qobject_cast<RichEditableText*>(made.get());
    ASSERT_NE(placed, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(placed->isEditable());
}

TEST_F(RichText, ScrollingNeitherComposesNorDraws)
{
    QString markup = "<r>";
    for (int i = 0; i < 40; ++i)
        markup += QString("<p><span>Paragraph %1 of a long text that scrolls.</span></p>").arg(i);
    showMarkup(markup + "</r>");
    const int compositions = text->compositionCount();
    const int paints = text->paintCount();
    // Shows that the counter works, so that the equal counts below are not merely two zeros.
    EXPECT_GT(paints, 0);

    settle();
    EXPECT_EQ(text->paintCount(), paints); // a still text draws nothing
    for (int step = 1; step <= 10; ++step) {
        // Moves the parent by 20 pixels a step, 200 in all; the text's own size and flow stay as
        // they are.
        ground.setY(-step * 20.0);
        settle();
    }
    EXPECT_EQ(text->compositionCount(), compositions);
    EXPECT_EQ(text->paintCount(), paints);

    text->setWidth(200);
    settle();
    // A new width moves the line breaks, which costs exactly one composition.
    EXPECT_EQ(text->compositionCount(), compositions + 1);
}

} // namespace vindemar::test
