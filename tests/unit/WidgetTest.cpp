/*
 * Checks the widgets themselves, without mediators: what they read from their XML element, which
 * signals they send, and how they look under the tablet and browser skins. The Widgets fixture
 * parses one course for each test, and a change made through element() is noticed by the widget
 * that was given that element. ShownWidgets puts widgets on a test screen, where parts such as the
 * player or the upload bar come from the skin, so its tests show a widget and settle before they
 * look at them.
 */
#include "app/Skins.h"
#include "media/NewWebViewVideoPlayer.h"
#include "platform/xml/Parser.h"
#include "tests/support/QmlWarnings.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screen.h"
#include "unit/WidgetKinds.h"
#include "unit/WidgetList.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace vindemar::test {

namespace {

// The first element has an id and a full place, the second has no id, and the third has neither a
// source nor a place, so the tests can also reach the defaults.
const QString Course = R"(<course id="12"><unit id="3">
    <widget id="7" type="image" caption="Cat" span="1" column="0" ypos="120.7" src="Pics/Cat.PNG"/>
    <widget type="pdf" src="httpd-guide.pdf"/>
    <widget id="9" type="text"/>
</unit></course>)";

/// Widgets over the elements of one unit of one course.
class Widgets : public Sandbox {
protected:
    // Gives a handle on the shared tree, not a copy: an attribute set through one call reaches a
    // widget that took the element through another.
    xml::Node element(int index) const { return root.child("unit").childElements().value(index); }

    xml::Node root = xml::parse(Course);
};

} // namespace

TEST_F(Widgets, EveryAttributeChangeIsAnnouncedAndOnlyTheGridPlaceAsksForANewLayout)
{
    ImageWidget widget;
    widget.setXml(element(0));
    QSignalSpy attributes(&widget, &AbstractWidget::attributeChanged);
    QSignalSpy layouts(&widget, &AbstractWidget::layoutChanged);
    QSignalSpy sources(&widget, &MediaWidget::srcAttrChanged);

    // A new top is announced but asks for no layout; span and column below ask for one each.
    element(0).setAttribute("ypos", "300");
    EXPECT_EQ(layouts.count(), 0);
    element(0).setAttribute("span", "2");
    EXPECT_EQ(layouts.count(), 1);
    element(0).setAttribute("column", "1");
    EXPECT_EQ(layouts.count(), 2);
    element(0).removeAttribute("src");
    element(0).setAttribute("tempid", "upload-1");
    // A child is not an attribute, so it adds nothing to the types listed below.
    element(0).appendChild(xml::Node::element("note"));

    QStringList types;
    for (const QList<QVariant>& call : attributes)
        types << call.at(0).toString();
    EXPECT_THAT(types, testing::ElementsAre("yposAttrChanged", "spanAttrChanged", "columnAttrChanged",
                                            "srcAttrChanged", "tempidAttrChanged"));
    EXPECT_EQ(sources.count(), 1);
    EXPECT_FALSE(widget.hasSrc());
    EXPECT_EQ(widget.imageUrl(), QUrl());
}

TEST_F(Widgets, ReadTheirPlaceFromTheElementWithFractionsCut)
{
    TextWidget widget;
    widget.setXml(element(0));
    EXPECT_EQ(widget.ypos(), 120u);
    EXPECT_EQ(widget.span(), 1u);
    widget.setXml(element(2));
    EXPECT_EQ(widget.column(), 0u);
    EXPECT_EQ(widget.ypos(), 0u);
}

TEST_F(Widgets, AreIdentifiedInScoresByTheirCourseUnitAndOwnId)
{
    TextWidget widget;
    EXPECT_EQ(widget.quilloryUID(), "54.0.0.0");
    widget.setXml(element(0));
    EXPECT_EQ(widget.quilloryUID(), "54.12.3.7");
    widget.setXml(element(1));
    EXPECT_EQ(widget.quilloryUID(), "54.0.0.0");
}

TEST_F(Widgets, FindTheirMediaInTheMediaFolderUnlessGivenAWebAddress)
{
    // A web address needs its whole scheme, in either letter case. "httpd-guide.pdf" and
    // "httpbin.org/cat.png" only begin with the same letters, so they go to the media folder.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Pics/Cat.PNG", "http://host/course/media/Pics/Cat.PNG"},
        {"HTTP://pictures.example/cat.png", "HTTP://pictures.example/cat.png"},
        {"https://pictures.example/cat.png", "https://pictures.example/cat.png"},
        {"httpd-guide.pdf", "http://host/course/media/httpd-guide.pdf"},
        {"httpbin.org/cat.png", "http://host/course/media/httpbin.org/cat.png"},
    };
    ImageWidget image;
    AudioWidget audio;
    image.setMediaFolder("http://host/course/media/");
    audio.setMediaFolder("http://host/course/media/");
    image.setXml(element(0));
    audio.setXml(element(0));
    for (const auto& [source, address] : cases) {
        // Both widgets hold this element, so one change moves the image and the audio address
        // together.
        element(0).setAttribute("src", source);
        EXPECT_EQ(image.imageUrl(), QUrl(address));
        EXPECT_EQ(audio.audioUrl(), QUrl(address));
    }

    PDFWidget pdf;
    pdf.setThumbnailScript("http://host/services/thumbnail.php");
    pdf.setXml(element(1));
    // The script is asked for a kind of document, not for the file. For an exercise it is asked by
    // identifier, and the second argument, 5, leaves no trace in the address.
    EXPECT_EQ(pdf.thumbnailUrl().toString(), "http://host/services/thumbnail.php?type=pdf");
    ExerciseWidget exercise;
    exercise.setThumbnailScript("http://host/services/thumbnail.php");
    EXPECT_EQ(exercise.getThumbnailForUid("1.2.3.4", 5), "http://host/services/thumbnail.php?uid=1.2.3.4");
}

TEST_F(Widgets, KeepAPictureAtItsSizeWhileItFitsItsColumnsAndFitItToTheWidgetOtherwise)
{
    struct Case {
        double width;
        quint32 span;
        QSizeF natural;
        QSizeF shown;
    };
    // A picture no wider than the widget keeps its size: 332 in 332 stays, while 333 is fitted to
    // 332 - 2 = 330. A span of 4 is outside the grid and is fitted whatever the picture's size, so
    // the one 10 wide grows to 498.
    const std::vector<Case> cases = {
        {332, 1, {332, 200}, {332, 200}},    {332, 1, {333, 333}, {330, 332}},
        {1000, 3, {1000, 500}, {1000, 500}}, {1000, 3, {1001, 1001}, {998, 1000}},
        {668, 2, {668, 100}, {668, 100}},    {668, 2, {669, 669}, {666, 668}},
        {500, 4, {10, 10}, {498, 500}},
    };
    for (const Case& test : cases) {
        const QSizeF shown = ImageWidget::pictureSize(test.width, test.span, test.natural);
        EXPECT_NEAR(shown.width(), test.shown.width(), 1e-9) << test.width << " " << test.natural.width();
        EXPECT_NEAR(shown.height(), test.shown.height(), 1e-9) << test.width << " " << test.natural.width();
    }
}

TEST_F(Widgets, StoreTheirTextInOneSectionOfATextChildThatTheyAddWhenMissing)
{
    TextWidget widget;
    widget.setXml(element(2));
    EXPECT_EQ(widget.text(), "");
    QSignalSpy changes(&widget, &AbstractWidget::textChanged);

    const QString markup = R"(<flow><p><span>One</span> <span>two</span></p></flow>)";
    widget.setText(markup);
    // Storing the same markup again still announces a change, but it reuses the text child instead
    // of adding a second.
    widget.setText(markup);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(widget.text(), markup);
    EXPECT_EQ(element(2).children("text").size(), 1);

    // The characters "]]>" end a CDATA section, so a text that contains them needs special care to
    // read back whole.
    widget.setText("a ]]> b");
    EXPECT_EQ(widget.text(), "a ]]> b");
}

TEST_F(Widgets, CountOnlyTheFirstPressOnAVideoAndEveryPressOnPlay)
{
    VideoWidget video;
    QSignalSpy videoPlays(&video, &AbstractWidget::playVideo);
    video.onPlayerPressed();
    video.onPlayerPressed();
    EXPECT_EQ(videoPlays.count(), 1);
    // The first press is remembered by each widget on its own, so a second video counts again.
    VideoWidget again;
    QSignalSpy againPlays(&again, &AbstractWidget::playVideo);
    again.onPlayerPressed();
    EXPECT_EQ(againPlays.count(), 1);

    AudioWidget audio;
    QSignalSpy audioPlays(&audio, &AbstractWidget::playAudio);
    for (int press = 0; press < 3; ++press)
        audio.onPlayClicked();
    EXPECT_EQ(audioPlays.count(), 3);
}

TEST_F(Widgets, OpenNothingWithoutASourceOrAContentIdentifier)
{
    PDFWidget pdf;
    // The third element has neither src nor contentuid, so each press logs a message and sends no
    // signal.
    pdf.setXml(element(2));
    QSignalSpy opened(&pdf, &AbstractWidget::openMedia);
    pdf.openDocument();
    ExerciseWidget exercise;
    exercise.setXml(element(2));
    QSignalSpy contents(&exercise, &AbstractWidget::openContent);
    exercise.openExercise();
    EXPECT_EQ(opened.count() + contents.count(), 0);
    EXPECT_EQ(log.count("The user managed to click on a PDF image when no src attribute was set"), 1);
    EXPECT_EQ(log.count("We shouldn't be able to get here..."), 1);

    pdf.setXml(element(1));
    pdf.openDocument();
    ASSERT_EQ(opened.count(), 1);
    // The signal carries the source as written; the media folder is not joined to it here.
    EXPECT_EQ(opened.at(0).at(0).toString(), "httpd-guide.pdf");
}

TEST_F(Widgets, AreMadeByTheirExactType)
{
    for (const QString type : {"text", "pdf", "video", "image", "audio", "exercise"}) {
        // The caller owns the widget that createWidget() returns, and an unknown type gives null.
        // Letter case counts, so "Text" is unknown.
        std::unique_ptr<AbstractWidget> widget(WidgetList::createWidget(type));
        EXPECT_NE(widget, nullptr) << type.toStdString();
    }
    EXPECT_EQ(WidgetList::createWidget("Text"), nullptr);
    EXPECT_EQ(WidgetList::createWidget(""), nullptr);
}

} // namespace vindemar::test

namespace vindemar::test {

namespace {

/// Widgets on the screen under their skins; a video widget under either of its two.
class ShownWidgets : public Screen {
protected:
    ShownWidgets()
    {
        registerSkins(engine);
        // The host that moviePlayerAddress() builds its addresses on.
        settings.setValue("video", "webHost", "video.test");
    }

    void showWith(const char* skin)
    {
        // The skin is chosen before the widget is shown, so that the parts the tests look at come
        // from the skin they name.
        widget.setSkin(QUrl(QString("qrc:/Vindemar/Unit/%1/VideoWidgetSkin.qml").arg(skin)));
        widget.setXml(element);
        show(widget);
        widget.setLayoutBoundsSize(600);
        settle();
    }

    // The parser turns the escaped ampersand into a plain one, so the source reads "youtube:a
    // b&c".
    xml::Node element =
        xml::parse(R"(<widget id="1" type="video" caption="Harbour" src="youtube:a b&amp;c"/>)");
    VideoWidget widget;
};

} // namespace

TEST_F(ShownWidgets, OnATabletGiveTheirSourceToTheWebViewPlayerAndStopItWhenHidden)
{
    showWith("tablet");
    ASSERT_TRUE(widget.videoPlayer);
    auto* player = qobject_cast<NewWebViewVideoPlayer*>(widget.videoPlayer.get());
    EXPECT_EQ(player->source().toString(), "youtube:a b&c");
    // For a widget 600 wide the player is 600 - 16 = 584 wide, and what shows runs from 8 to 592.
    EXPECT_EQ(player->width(), widget.width() - 16);
    EXPECT_EQ(player->height(), widget.videoHolder->height() - 8);
    EXPECT_EQ(player->x(), 4);
    // What shows is within the card, and over the whole of its width.
    ASSERT_TRUE(player->viewPort());
    const QRectF shown = widget.mapRectFromScene(*player->viewPort());
    EXPECT_EQ(shown.left(), 8);
    EXPECT_EQ(shown.right(), widget.width() - 8);

    // A changed source reaches the player at once, with no settle() in between.
    element.setAttribute("src", "https://video.test/clip.mp4");
    EXPECT_EQ(player->source().toString(), "https://video.test/clip.mp4");
    widget.setMediaFolder("http://host/course/media/");
    element.setAttribute("src", "harbour/dawn.mp4");
    EXPECT_EQ(player->source().toString(), "http://host/course/media/harbour/dawn.mp4")
        << "a file of the media folder";
    element.removeAttribute("src");
    EXPECT_EQ(player->source().toString(), "http://host/course/media/harbour/dawn.mp4")
        << "it keeps what it showed";

    // Makes sure there is a web view first, since its absence after hiding would otherwise prove
    // nothing.
    ASSERT_TRUE(player->hasWebView());
    widget.setVisible(false);
    settle();
    EXPECT_FALSE(player->hasWebView());
}

TEST_F(ShownWidgets, InABrowserLoadTheOutsideServicesPlayerForTheVideoEscaped)
{
    // The part after the colon is the video, escaped for the path: a space becomes %20 and an
    // ampersand %26. "abc" has no such part, which leaves the path without a video, while nothing
    // before the colon gives no address at all.
    EXPECT_EQ(VideoWidget::moviePlayerAddress("youtube:a b&c").toString(QUrl::FullyEncoded),
              "http://video.test/v/a%20b%26c?version=3");
    EXPECT_EQ(VideoWidget::moviePlayerAddress("abc").toString(), "http://video.test/v/?version=3");
    EXPECT_TRUE(VideoWidget::moviePlayerAddress(":abc").isEmpty());

    showWith("widgets");
    ASSERT_TRUE(widget.kinetLoader);
    EXPECT_EQ(widget.kinetLoader->source().toString(QUrl::FullyEncoded),
              "http://video.test/v/a%20b%26c?version=3");
}

TEST_F(ShownWidgets, SizeAPictureOfASpanOutsideTheGridAsTheBoardLaysItOut)
{
    QImage picture(900, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString file = folder.filePath("wide.png");
    ASSERT_TRUE(picture.save(file));
    ImageWidget shown;
    // A span of 7 counts as three columns here. Taken as it stands it would be fitted to 998 wide,
    // as the span of 4 is in the pictureSize() cases.
    shown.setXml(xml::parse(
        QString(R"(<widget type="image" span="7" src="%1"/>)").arg(QUrl::fromLocalFile(file).toString())));
    show(shown);
    settle();
    ASSERT_TRUE(shown.image);
    QQuickItem* image = shown.image->item();
    // The picture may load in the background, so its own width is awaited before its size on the
    // board is judged.
    ASSERT_TRUE(QTest::qWaitFor([image] { return image->implicitWidth() == 900; }, 5000));

    // Three columns of a board 1000 wide hold the picture at its own size.
    shown.setLayoutBoundsSize(1000);
    EXPECT_EQ(image->size(), QSizeF(900, 300));
}

TEST_F(ShownWidgets, MarkTheMenuOpenBetweenTwoPressesOnItsButton)
{
    TextWidget shown;
    shown.setXml(xml::parse(R"(<widget type="text" caption="Notes"/>)"));
    shown.setEditable(true);
    show(shown);
    settle();
    // The chrome comes with the skin, so the spies are attached only after the widget has been
    // shown.
    QSignalSpy opened(shown.widgetChrome.get(), &WidgetChrome::menuShow);
    QSignalSpy closed(shown.widgetChrome.get(), &WidgetChrome::menuHide);
    QQuickItem* mark = find("menuMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->opacity(), 0);

    tap(find("menuButton"));
    EXPECT_EQ(shown.widgetChrome->menuState(), "open");
    EXPECT_EQ(mark->opacity(), 1);
    tap(find("menuButton"));
    EXPECT_EQ(shown.widgetChrome->menuState(), "closed");
    EXPECT_EQ(mark->opacity(), 0);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ShownWidgets, ATabletExerciseSkinKeepsItsChromeAndTextInReadingModeWhileEdited)
{
    xml::Node exercise = xml::parse(R"(<widget type="exercise" contentuid="1.2.3.4"/>)");
    for (const char* skin : {"tablet", "widgets"}) {
        ExerciseWidget shown;
        shown.setSkin(QUrl(QString("qrc:/Vindemar/Unit/%1/ExerciseWidgetSkin.qml").arg(skin)));
        shown.setXml(exercise);
        shown.setEditable(true);
        show(shown);
        settle();
        // The skin name is a plain C string, and comparing two of those with == would compare
        // addresses, so it is wrapped first.
        EXPECT_EQ(shown.widgetText->isEditing(), QLatin1String(skin) == "widgets") << skin;
        EXPECT_EQ(shown.widgetChrome->property("editing").toBool(), QLatin1String(skin) == "widgets") << skin;
    }
}

TEST_F(ShownWidgets, OnlyAnEditedPictureDocumentOrClipHasAnUploadBarHiddenUntilAnUploadStarts)
{
    // The picture "a.png" is not there to load, so QML warnings are allowed during this test.
    const AllowQmlWarnings missingPicture;
    xml::Node picture = xml::parse(R"(<widget type="image" src="a.png"/>)");
    ImageWidget shown;
    shown.setXml(picture);
    show(shown);
    settle();
    EXPECT_FALSE(shown.progressRange);

    shown.setEditable(true);
    shown.setSelected(true);
    settle();
    // Editing creates the bar but leaves it hidden until setUploading(); 30 of 120 then reads as
    // 25 percent.
    ASSERT_TRUE(shown.progressRange);
    EXPECT_FALSE(shown.progressRange->isVisible());
    EXPECT_TRUE(shown.widgetChrome->property("selected").toBool());
    shown.setUploading(true);
    shown.setProgress(30, 120);
    EXPECT_TRUE(shown.progressRange->isVisible());
    EXPECT_EQ(shown.progressRange->object()->property("value").toDouble(), 25);

    // Ending the edit removes the bar and also takes the selected mark off the chrome, though
    // setSelected(false) is not called.
    shown.setEditable(false);
    settle();
    EXPECT_FALSE(shown.progressRange);
    EXPECT_FALSE(shown.widgetChrome->property("selected").toBool());

    TextWidget text;
    text.setXml(xml::parse(R"(<widget type="text"/>)"));
    text.setEditable(true);
    show(text);
    settle();
    EXPECT_FALSE(text.progressRange);
    // Even an empty text asks for a height of at least 150 while it is edited.
    EXPECT_GE(text.implicitHeight(), 150);
}

} // namespace vindemar::test
