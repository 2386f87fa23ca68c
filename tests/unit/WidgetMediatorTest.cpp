/*
 * Checks the mediators that tie widgets, the unit board and its header to the rest of the
 * application. A press on a widget opens a document in the browser or sends a notification through
 * the facade, and presses that count as study time also write a score to the test service. In the
 * other direction, notifications format text or start a rename on the selected widget.
 * WidgetMediation works without a screen, TextMediation adds skins and a screen, and UnitMediation
 * sets the board and header over the course proxy.
 */
#include "unit/WidgetMediator.h"

#include "app/Skins.h"
#include "platform/xml/Parser.h"
#include "services/course/CourseProxy.h"
#include "services/notifications/VindemarNotifications.h"
#include "services/records/OrvelError.h"
#include "shell/commands/ScoreCommands.h"
#include "tests/services/Services.h"
#include "tests/support/Screen.h"
#include "unit/UnitMediators.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"

#include <QPointer>

namespace vindemar::test {

namespace {

using namespace VindemarNotifications;

/// Widgets of one unit with their mediators, for a learner whose session has started, so that scores
/// reach the stand-in.
class WidgetMediation : public Services {
protected:
    WidgetMediation()
    {
        // This command turns a SCORE_WRITE into the writeScore call that writtenScores() counts.
        facade->registerCommands({commandFor<ScoreWriteCommand>(SCORE_WRITE)});
        startSession();
    }

    // The id is the element's place counted from 1: "3" takes index 2, the element a3. The
    // mediator gets a plain pointer, so the caller keeps the widget alive by holding on to the
    // result.
    template <typename W>
    std::unique_ptr<W> mediated(const QString& id)
    {
        auto widget = std::make_unique<W>();
        widget->setXml(course.child("unit").childElements().value(id.toInt() - 1));
        facade->registerMediator<WidgetMediator>("WidgetMediator" + id, widget.get());
        return widget;
    }

    /// How many records the stand-in was asked to write, and the duration and identifier of the last.
    QString writtenScores() const
    {
        const qsizetype count = service.operations().count("writeScore");
        if (count == 0)
            return "none";
        const amf::Value mark = service.argumentsOf("writeScore").back();
        return QString("%1: %2 s %3").arg(count).arg(mark["duration"].toNumber()).arg(mark["UID"].toText());
    }

    xml::Node course = xml::parse(R"(<course id="c1"><unit id="u1">
        <widget id="a1" type="pdf" src="httpd-guide.pdf"/>
        <widget id="a2" type="pdf" src="HTTPS://documents.example/guide.pdf"/>
        <widget id="a3" type="audio" src="clip.mp3"/>
        <widget id="a4" type="audio" src="other.mp3"/>
        <widget id="a5" type="exercise" contentuid="1.2.3.4"/>
        <widget id="a6" type="video" src="arrival.mp4"/>
        <widget id="a7" type="text"><text><![CDATA[<flow><p><span>Harbour lights</span></p></flow>]]></text></widget>
    </unit></course>)");
};

} // namespace

TEST_F(WidgetMediation, GivesEachWidgetItsMediaFolderThumbnailServiceAndPrompt)
{
    auto widget = mediated<PDFWidget>("1");
    EXPECT_EQ(widget->mediaFolder(), config().paths.content + "/media/");
    EXPECT_EQ(widget->thumbnailScript(), config().remoteGateway + "services/thumbnail.php");
    EXPECT_EQ(widget->placeholder(), the<CopyProxy>().getCopyForId("widgetPlaceholderText"));

    // The path is emptied before the second mediator is registered. The folder is then "media/"
    // with no leading slash, which keeps it a relative address.
    config().paths.content.clear();
    auto bare = mediated<PDFWidget>("2");
    EXPECT_EQ(bare->mediaFolder(), "media/");
}

TEST_F(WidgetMediation, OpensADocumentInTheBrowserAndCountsTwoMinutesEachTime)
{
    auto file = mediated<PDFWidget>("1");
    auto web = mediated<PDFWidget>("2");
    file->openDocument();
    web->openDocument();
    web->openDocument();
    settle();

    // The first name begins with "http" but has no scheme, so it is taken from the media folder.
    // The second is a web address and is opened as it is, with its scheme in lower case.
    EXPECT_THAT(browser.shown,
                ElementsAre(config().paths.content + "/media/httpd-guide.pdf",
                            "https://documents.example/guide.pdf", "https://documents.example/guide.pdf"));
    const ExerciseMarkPtr mark = facade->last(SCORE_WRITE);
    EXPECT_EQ(mark->duration(), 120);
    // The identifier joins 54 with the ids of the course, the unit and the widget.
    EXPECT_EQ(mark->UID(), "54.c1.u1.a2");
    EXPECT_EQ(mark->correctPercent(), -1);
    // Ten characters reach only the first digit of the identifier, so the check does not depend on
    // which of the three records arrived last.
    EXPECT_EQ(writtenScores().left(10), "3: 120 s 5");
}

TEST_F(WidgetMediation, CountsAMinuteForEveryPressOfPlayAndTheFirstPressOnAVideo)
{
    auto clip = mediated<AudioWidget>("3");
    auto other = mediated<AudioWidget>("4");
    auto video = mediated<VideoWidget>("6");
    // Three presses on the clip, one counted press on the video and one on the other clip make
    // five records.
    for (int press = 0; press < 3; ++press)
        clip->onPlayClicked();
    video->onPlayerPressed();
    video->onPlayerPressed();
    other->onPlayClicked();
    settle();

    // The calls travel side by side, so the stand-in may take them in any order.
    EXPECT_EQ(writtenScores().left(9), "5: 60 s 5");
    // Notifications keep the order of sending, so the last one belongs to the clip pressed last,
    // whatever order the records arrive in.
    EXPECT_EQ(facade->last(SCORE_WRITE)->UID(), "54.c1.u1.a4");
    EXPECT_EQ(facade->last(SCORE_WRITE)->duration(), 60);
}

TEST_F(WidgetMediation, OpensAnExerciseOffATabletAndWarnsOnOne)
{
    auto exercise = mediated<ExerciseWidget>("5");
    struct Case {
        QString platform;
        bool blocked;
    };
    // One widget and one mediator serve all the cases, so the platform has to be read at each
    // press. Letter case does not matter: "TABLET|iPad" blocks just as "tablet|Android" does.
    for (const Case& test :
         std::vector<Case>{{"desktop", false}, {"TABLET|iPad", true}, {"tablet|Android", true}}) {
        config().platform = test.platform;
        // Drops what was sent earlier, so that the list below holds only what this press causes.
        facade->takeSent();
        exercise->openExercise();
        const QStringList sent = facade->takeSent();
        if (test.blocked) {
            EXPECT_THAT(sent, ElementsAre(CONTENT_BLOCKED_ON_TABLET.text)) << test.platform.toStdString();
            const OrvelErrorPtr error = facade->last(CONTENT_BLOCKED_ON_TABLET);
            EXPECT_FALSE(error->isFatal());
            EXPECT_EQ(error->errorNumber(), 0u);
            EXPECT_EQ(error->errorContext(), the<CopyProxy>().getCopyForId("contentBlockedWarning"));
        } else {
            EXPECT_THAT(sent, ElementsAre(CONTENT_OPEN.text));
            EXPECT_EQ(facade->last(CONTENT_OPEN), "1.2.3.4");
        }
    }
    EXPECT_EQ(writtenScores(), "none");
}

/// A widget under its skin, so that its text part is there.
class TextMediation : public WidgetMediation, public ScreenDriver {
protected:
    TextMediation() { registerSkins(engine); }
};

TEST_F(TextMediation, FormatsOnlyTheSelectedWidgetsTextAndTellsWhatIsSelected)
{
    auto widget = mediated<TextWidget>("7");
    show(*widget);
    // The qualified name picks the settle() that lets the screen catch up, after which the skin's
    // text part is there to use.
    ScreenDriver::settle();
    textflow::RichEditableText* editor = widget->widgetText->richEditableText();
    // Selecting text in the editor is enough to send both notifications. "Harbour" is characters 0
    // to 7 and "lights" 8 to 14.
    editor->selectRange(0, 7);
    EXPECT_EQ(facade->last(CAPTION_SELECTED).caption, "Harbour");
    EXPECT_EQ(facade->last(CAPTION_SELECTED).urlString, "");
    EXPECT_TRUE(facade->last(TEXT_SELECTED).value("fontWeight").isEmpty());

    const textflow::Format bold{{"fontWeight", "bold"}};
    facade->send(Notification(TEXT_FORMAT, bold));
    EXPECT_TRUE(editor->formatOf(0, 7).value("fontWeight").isEmpty()) << "not selected on the board";

    // Selecting text is not selecting the widget: a format is applied only once the widget itself
    // is selected.
    widget->setSelected(true);
    facade->send(Notification(TEXT_FORMAT, bold));
    EXPECT_EQ(editor->formatOf(0, 7).value("fontWeight"), "bold");
    EXPECT_EQ(editor->formatOf(8, 14).value("fontWeight"), "");
    EXPECT_EQ(std::pair(editor->anchorPosition(), editor->activePosition()), std::pair(0, 7))
        << "kept selected";
}

TEST_F(TextMediation, ARenameActsOnTheWidgetSelectedByATapOnTheBoard)
{
    xml::Node unit = xml::parse(R"(<unit id="u2">
        <widget id="b1" type="text" caption="Left" column="0" span="1" ypos="0"/>
        <widget id="b2" type="text" caption="Right" column="1" span="1" ypos="0"/></unit>)");
    auto widgets = ElementList::childrenOf(unit);
    UnitView board;
    show(board);
    board.widgetList->setEditable(true);
    board.setWidgetCollection(widgets.get());
    ScreenDriver::settle();
    const std::vector<AbstractWidget*> shown = board.widgetList->widgets();
    ASSERT_EQ(shown.size(), 2u);
    // The board makes its own widgets a frame after it gets the collection, so their mediators can
    // be registered only after settling.
    for (AbstractWidget* widget : shown)
        facade->registerMediator<WidgetMediator>("WidgetMediator" + widget->xml().attribute("id"), widget);

    facade->send(Notification(WIDGET_RENAME));
    EXPECT_FALSE(shown[0]->widgetChrome->captionInput()->isVisible()) << "nothing is selected yet";

    // The tap selects the widget, which gives the rename something to act on: the caption's input
    // then takes the place of its label.
    tap(shown[1]->widgetChrome->captionLabel()->item());
    facade->send(Notification(WIDGET_RENAME));
    EXPECT_FALSE(shown[0]->widgetChrome->captionInput()->isVisible());
    EXPECT_TRUE(shown[1]->widgetChrome->captionInput()->isVisible());
    EXPECT_FALSE(shown[1]->widgetChrome->captionLabel()->isVisible());
}

/// The unit screen's two views with their mediators, over the open course's model.
class UnitMediation : public Services, public ScreenDriver {
protected:
    UnitMediation()
    {
        registerSkins(engine);
        course = &facade->registerProxy<CourseProxy>();
        loadCopy();
    }

    CourseProxy* course = nullptr;
    xml::Node units = xml::parse(R"(<course id="c1"><unit id="u1" caption="Arrivals">
        <widget id="a" type="text"/><widget id="b" type="audio" src="b.mp3"/></unit>
        <unit id="u2" caption="Departures"/></course>)");
};

TEST_F(UnitMediation, TheBoardFollowsTheWidgetsOfEachUnitStartAndTheHeaderItsCaption)
{
    // Set before the mediators exist, so the board has to pick up the current list when its
    // mediator is registered.
    course->setCurrentUnit(units.childElements().at(0));
    UnitView board;
    UnitHeaderView header;
    show(board);
    facade->registerMediator<UnitMediator>("UnitMediator1", &board);
    facade->registerMediator<UnitHeaderMediator>("UnitHeaderMediator1", &header);
    ScreenDriver::settle();
    EXPECT_EQ(board.widgetCollection(), course->widgetCollection());
    EXPECT_EQ(board.widgetList->count(), 2);

    // The same unit again is a new list, so its widgets are made afresh.
    // An address can be taken again by the new widget, so watch the old one go.
    const QPointer<AbstractWidget> before = board.widgetList->widgets().front();
    course->setCurrentUnit(units.childElements().at(0));
    EXPECT_EQ(board.widgetCollection(), nullptr);
    ScreenDriver::settle();
    EXPECT_EQ(board.widgetList->count(), 2);
    EXPECT_TRUE(before.isNull());

    // The board follows the list that setCurrentUnit() replaces, while UNIT_STARTED carries the
    // unit itself for the header.
    course->setCurrentUnit(units.childElements().at(1));
    facade->sendNotification(UNIT_STARTED, units.childElements().at(1));
    ScreenDriver::settle();
    EXPECT_EQ(board.widgetList->count(), 0);
    EXPECT_EQ(header.unit(), units.childElements().at(1));

    int left = 0;
    // The callback is set on the class, not on one mediator, and refers to a local count, so it is
    // cleared again before the test returns.
    UnitMediator::setOnBoardLeaves([&left] { ++left; });
    facade->removeMediator("UnitMediator1");
    UnitMediator::setOnBoardLeaves({});
    EXPECT_EQ(left, 1);
}

} // namespace vindemar::test
