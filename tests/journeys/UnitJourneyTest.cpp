#include "media/NewWebViewVideoPlayer.h"
#include "tests/journeys/Road.h"
#include "tests/support/Ear.h"
#include "tests/support/OwnProcess.h"

#include <QTest>

#include <cmath>

namespace vindemar::test {

namespace {

// A negative count is taken as having no sound server, so a test checks for that before it
// compares the count with a number of clips.
int soundingStreams()
{
    return Ear::soundingStreams();
}

} // namespace

/// A learner in the units of the sample travel course, on the real window against the stand-in, which
/// also plays the outside video service. The media play in real time.
class UnitJourney : public Road {
protected:
    /// A tap on a unit of the list, which leaves the widgets to come in their own time.
    void tapUnit(int index)
    {
        // The index is the row in the list, counted from 0. Callers wait for the board themselves,
        // which lets a test act while the widgets are still loading.
        tap(row("unitList", index));
        pass();
    }

    // Gives the window and the player the same size, then leaves 300 ms for the layout to follow
    // before anything reads a position.
    void resize(QSize size)
    {
        window.resize(size);
        player->setSize(size);
        pass(300ms);
    }

    // Opens the course itself and expects that nothing has been scored or shown in the browser so
    // far, so it needs a newly started player on the given tablet.
    void showTheBlockedWarningOverTheVideo(Device::Tablet tablet);
    /// Each widget of the board where the free layout puts it, whole, and clear of the others.
    void expectTheBoardAsLaidOut();

    /// Drags the knob of a clip's position bar to that share of its length.
    void dragBar(const QString& id, double share)
    {
        // The share runs from 0 at the start to 1 at the end, so 0.5 drops the knob in the middle
        // of the clip.
        dragKnob(partOf(widget(id), "scrubBar"), share);
        pass(100ms);
    }
    /// Where a clip's bar shows it, in seconds.
    double barPosition(const QString& id)
    {
        return partOf(widget(id), "scrubBar")->property("value").toDouble();
    }

    /// The duration and identifier of the last score written.
    QString lastScore() const
    {
        // Needs at least one writeScore to have arrived, as back() has no element to give on an
        // empty list; callers wait for the count first. A duration of 60 for 54.1001.1100.1103
        // reads "60 s 54.1001.1100.1103".
        const amf::Value mark = service.argumentsOf("writeScore").back();
        return QString("%1 s %2").arg(mark["duration"].toNumber()).arg(mark["UID"].toText());
    }
};

TEST_F(UnitJourney, WidgetsStandWhereTheLayoutPutsThemAtEachWindowSize)
{
    openTheTravelCourse();
    auto* header = qobject_cast<UnitHeaderView*>(find("unitHeader"));
    ASSERT_TRUE(header && header->editButton);
    EXPECT_FALSE(header->editButton->isVisible()) << "a learner does not rename units";
    EXPECT_EQ(find("unitCaptionLabel")->property("text").toString(), "At the station");
    // A caption that two lines hold at no size that the head bar allows, in a clip widget one column wide.
    widget("1103")->xml().setAttribute("caption",
                                       "Gulls over the harbour wall at low tide in the early morning");
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(768, 1024)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // The station unit, row 0, is the one open at the start, so going to row 1 first makes
        // every tap a real change of unit at the new size.
        for (int unit : {1, 0}) {
            resize(size);
            tapUnit(unit);
            ASSERT_TRUE(waitFor([&] { return board()->count() > 0; }));
            // One widget is enough to end the wait above, so this pause gives the others time to
            // arrive and take their places before they are measured.
            pass(500ms);
            shoot(unit == 0 ? "station" : "hotel");
            expectTheBoardAsLaidOut();
        }
    }

    // The sample course of short recordings.
    backToCourses();
    openCourse(3);
    ASSERT_EQ(find("unitCaptionLabel")->property("text").toString(), "Set 1: Greetings");
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(768, 1024)}) {
        SCOPED_TRACE(QString("Listening Skills %1x%2").arg(size.width()).arg(size.height()).toStdString());
        for (int unit : {0, 1, 2}) {
            resize(size);
            tapUnit(unit);
            ASSERT_TRUE(waitFor([&] { return board()->count() > 0; }));
            pass(500ms);
            shoot(QString("listening-%1").arg(unit));
            expectTheBoardAsLaidOut();
        }
    }
}

// Works out the expected places from the board's width and each widget's column and span, then
// compares all pairs for overlap. A missing caption ends only this method, before the overlap
// check, and the caller goes on to its next size or unit.
void UnitJourney::expectTheBoardAsLaidOut()
{
    // Three columns share the width left by two gaps of 2. A board 1024 wide gives (1024 - 4) / 3
    // = 340 for each column, so the columns start at 0, 342 and 684.
    const double column = (board()->width() - 2 * 2) / 3;
    std::vector<QRectF> places;
    for (AbstractWidget* shown : board()->widgets()) {
        SCOPED_TRACE(shown->xml().attribute("id").toStdString());
        const quint32 span = shown->span();
        // The left edge is rounded down but the width is not. On a board 768 wide a column is
        // 254.67, so column 1 starts at 256 and ends at 510.67, still clear of column 2 at 513.
        EXPECT_EQ(shown->x(), std::floor(shown->column() * (column + 2)));
        EXPECT_EQ(shown->y(), shown->ypos());
        // A wide widget also covers the gaps it spans: with columns of 340, a span of 2 is 680 + 2
        // = 682. The span is unsigned, so the sum holds from 1 upwards.
        EXPECT_NEAR(shown->width(), span * column + 2 * (span - 1), 1e-6);
        EXPECT_GE(shown->height(), 80);
        places.emplace_back(shown->position(), shown->size());
        QQuickItem* caption = partOf(shown, "widgetCaptionLabel");
        ASSERT_TRUE(caption);
        const QString text = caption->property("text").toString();
        EXPECT_FALSE(caption->property("truncated").toBool())
            << "the caption shows whole: " << text.toStdString();
        // Two lines at most, unless two cannot hold it at the smallest size.
        if (caption->property("font").value<QFont>().pixelSize() > 13) {
            EXPECT_LE(caption->property("lineCount").toInt(), 2) << text.toStdString();
        }
        // The caption and the head bar each have their own coordinates, so both are mapped to the
        // scene before they are compared.
        const QRectF head = caption->parentItem()->mapRectToScene(caption->parentItem()->boundingRect());
        // Takes the height of the lines as set, not that of the item, because text can run past
        // the bottom of its item and the item's rectangle would not show it.
        const QRectF lines = caption->mapRectToScene(
            QRectF(0, 0, caption->width(), caption->property("contentHeight").toDouble()));
        EXPECT_TRUE(head.contains(lines)) << "its last line is in the head bar: " << text.toStdString();
        // Only widgets with a position bar are held to the width for a finger; for the others
        // partOf gives null and the check is passed over.
        if (QQuickItem* bar = partOf(shown, "scrubBar")) {
            EXPECT_GE(bar->width(), 2 * 44) << "a finger can move the bar";
        }
    }
    // Each pair is compared once. Rectangles that merely share an edge do not count as
    // intersecting.
    for (size_t a = 0; a < places.size(); ++a) {
        for (size_t b = a + 1; b < places.size(); ++b)
            EXPECT_FALSE(places[a].intersects(places[b]))
                << "widgets " << a << " and " << b
                << " overlap: " << QDebug::toString(places[a]).toStdString() << " "
                << QDebug::toString(places[b]).toStdString();
    }
}

TEST_F(UnitJourney, AClipSoundsAndCountsAMinuteASecondSilencesItAndLeavingTheCourseStopsIt)
{
    if (soundingStreams() < 0)
        GTEST_SKIP() << "No sound server to listen to";
    openTheTravelCourse();
    const int scores = sent("writeScore");

    playClip("1103");
    EXPECT_TRUE(waitFor([] { return soundingStreams() == 1; }));
    EXPECT_TRUE(waitFor([&] { return sent("writeScore") == scores + 1; })) << "once the clip sounds";
    EXPECT_EQ(lastScore(), "60 s 54.1001.1100.1103");

    // The first clip's player is fetched before the second clip starts, so that its status can be
    // read right after the switch.
    auto* first = qobject_cast<AudioPlayer*>(partOf(widget("1103"), "audioPlayer"));
    playClip("1104");
    EXPECT_EQ(first->soundStatus(), "played");
    // The second clip's mark is written once it sounds, beside the first if that went on.
    EXPECT_TRUE(waitFor([&] { return sent("writeScore") == scores + 2; }));
    // Counted only after the second score is in. Before the second clip sounds, a count of 1 could
    // just as well be the first clip still playing.
    EXPECT_EQ(soundingStreams(), 1) << "one clip at a time";
    EXPECT_EQ(lastScore(), "60 s 54.1001.1100.1104");

    backToCourses();
    EXPECT_TRUE(waitFor([] { return soundingStreams() == 0; }));
    // Leaving the course stops the clip but must not write a score of its own.
    EXPECT_EQ(sent("writeScore"), scores + 2);
}

TEST_F(UnitJourney, ALearnerPausesAClipPlaysAnotherComesBackAndDragsTheBarAndHearsEach)
{
    Ear ear;
    if (!ear.canHear())
        GTEST_SKIP() << "No sound server to listen to";
    openTheTravelCourse();
    const int scores = sent("writeScore");
    // A learner reads the unit before listening, and by then the clips have loaded.
    QTest::qWait(3000);

    // Tapping from one clip to the next before either has played to its end.
    playClip("1103");
    EXPECT_TRUE(ear.hearsSound()) << "An announcement";
    playClip("1104");
    EXPECT_TRUE(ear.hearsSound()) << "At the window";
    playClip("1103");
    EXPECT_TRUE(ear.hearsSound()) << "An announcement again";
    tap(partOf(widget("1103"), "pauseComponent"));
    EXPECT_TRUE(ear.hearsSilence()) << "paused";
    playClip("1104");
    EXPECT_TRUE(ear.hearsSound()) << "At the window";
    playClip("1103");
    // Read straight after the press, before the ear listens, because the bar moves on while the
    // clip sounds.
    EXPECT_LT(barPosition("1103"), 0.5) << "from the beginning, as another clip played in between";
    EXPECT_TRUE(ear.hearsSound()) << "An announcement after the pause";
    EXPECT_TRUE(waitFor([&] { return barPosition("1103") > 0.4; })) << "its bar moves";

    dragBar("1103", 0.5);
    EXPECT_TRUE(ear.hearsSound()) << "from the middle";
    EXPECT_TRUE(waitFor([&] { return barPosition("1103") > 2.5; })) << "the bar spans the whole clip";

    // Play was pressed five times, in the order 1103, 1104, 1103, 1104, 1103. The pause and the
    // drag add no score, and the last one belongs to 1103.
    EXPECT_TRUE(waitFor([&] { return sent("writeScore") == scores + 5; }))
        << "one score for each press on play";
    EXPECT_EQ(lastScore(), "60 s 54.1001.1100.1103");
    backToCourses();
    EXPECT_TRUE(ear.hearsSilence());
    EXPECT_EQ(sent("writeScore"), scores + 5);
}

TEST_F(UnitJourney, ATapOnADocumentOpensItAndCountsTwoMinutes)
{
    openTheTravelCourse();
    QQuickItem* thumbnail = partOf(widget("1105"), "thumbnailImage");
    ASSERT_TRUE(waitFor([&] { return thumbnail->property("status").toInt() == 1; }))
        << "the service's picture";
    const int scores = sent("writeScore");

    tap(thumbnail);
    pass();
    // Fatal if it fails, because the next line reads the last address and needs one to be there.
    ASSERT_EQ(browser.shown.size(), 1);
    EXPECT_TRUE(browser.shown.back().endsWith("/Content/harbour/media/harbour-line-timetable.pdf"))
        << browser.shown.back().toStdString();
    EXPECT_EQ(sent("writeScore"), scores + 1);
    EXPECT_EQ(lastScore(), "120 s 54.1001.1100.1105");
}

TEST_F(UnitJourney, ADocumentThatNoBrowserOpensCountsNothingAndTheLearnerIsTold)
{
    browser.refuses = true;
    openTheTravelCourse();
    QQuickItem* thumbnail = partOf(widget("1105"), "thumbnailImage");
    ASSERT_TRUE(waitFor([&] { return thumbnail->property("status").toInt() == 1; }));
    const int scores = sent("writeScore");

    tap(thumbnail);
    // A score that should not come gives nothing to wait for, so a fixed time is left in which a
    // stray one could still arrive.
    pass(500ms);
    EXPECT_EQ(shownError(), "This document could not be opened. Please try again later.");
    shoot("document-not-opened");
    EXPECT_EQ(sent("writeScore"), scores) << "the stand-in was given no score to store";
}

TEST_F(UnitJourney, WithNoAudioDeviceAClipPlaysNothingAndNothingCrashes)
{
    // PULSE_SERVER tells the PulseAudio client where its server is, and nothing listens at this
    // path. The setting is given to a process of its own, so the sound tests in this program keep
    // their server.
    inOwnProcess({{"PULSE_SERVER", "unix:/nonexistent/socket"}}, [&] {
        openTheTravelCourse();
        playClip("1103");
        QTest::qWait(1500);
        tapUnit(1);
        playClip("1203");
        QTest::qWait(500);
        backToCourses();
        // Reaching the course list shows that the player still answers after both clips and the
        // change of unit.
        EXPECT_EQ(player->currentState(), "title");
    });
}

TEST_F(UnitJourney, TheVideoShowsItsFramesAndItsViewFollowsScrolling)
{
    openTheTravelCourse();
    auto* video = qobject_cast<NewWebViewVideoPlayer*>(partOf(widget("1106"), "videoPlayer"));
    ASSERT_NE(video, nullptr);
    QQuickItem* scroller = scrollerAround(board());
    scroller->setProperty("contentY", 560);
    // A video out of sight has a view of 1 by 1, as the end of this test shows, so having a view
    // is not enough; a height above 100 means that it is really on screen.
    ASSERT_TRUE(waitFor([&] { return video->viewPort() && video->viewPort()->height() > 100; }));
    // A copy, because the view's rectangle changes with the scrolling below and the old place is
    // needed for comparison.
    const QRectF shown = *video->viewPort();
    EXPECT_EQ(shown.size(), video->size()) << "wholly in sight";
    // A plain or empty area has few colours; more than 20 tells that a picture is being drawn.
    ASSERT_TRUE(waitFor([&] { return coloursIn(window, shown) > 20; }, 20000)) << "the video's first frame";
    shoot("video");

    scroller->setProperty("contentY", 600);
    pass(300ms);
    // Scrolling from 560 to 600 moves the content up by 40, and the web view has to move by the
    // same amount.
    EXPECT_EQ(video->viewPort()->top(), shown.top() - 40);
    scroller->setProperty("contentY", 0);
    pass(300ms);
    EXPECT_EQ(video->viewPort(), QRectF(0, 0, 1, 1)) << "scrolled out of sight";
}

TEST_F(UnitJourney, AnOddVideoSourceSaysSoWithinItsCard)
{
    // Read once before the loop, so that each case changes the untouched menu and not the one left
    // by the case before.
    const QString menu = readFile(folder.filePath("content/harbour/1001/menu.xml"));
    // One word of 3000 letters, which offers no space at which a line could break.
    const QString longest = "vimeo:" + QString(3000, u'w');
    const struct {
        const char* name;
        QString source;
        bool isOneColumn;
        Device::Tablet tablet;
    } cases[] = {
        {"vimeo", "vimeo:lighthouse", false, Device::Tablet::Android},
        {"long", longest, false, Device::Tablet::Android},
        {"markup", "&lt;h1 style='font-size:400px'&gt;big&lt;/h1&gt;&lt;script&gt;x()&lt;/script&gt;", false,
         Device::Tablet::Android},
        {"lines", QString("youtube:a&#10;").repeated(60), false, Device::Tablet::Android},
        {"script", "javascript:document.body.style.height='5000px'", false, Device::Tablet::Android},
        {"long-one-column", longest, true, Device::Tablet::iPad},
        {"lines-one-column", QString("line&#10;").repeated(60), true, Device::Tablet::iPad},
    };
    for (const auto& [name, source, isOneColumn, tablet] : cases) {
        SCOPED_TRACE(name);
        if (player)
            quitPlayer();
        device = Device::presentedAs(tablet);
        // The source lands inside an XML attribute, which is why the cases write markup and line
        // breaks as entities: a bare line break there would be read as a space.
        QString changed = QString(menu).replace(R"(src="youtube:lighthouse")", "src=\"" + source + "\"");
        if (isOneColumn)
            changed.replace(R"(id="1106" type="video" caption="The harbour at dawn" column="0" span="2")",
                            R"(id="1106" type="video" caption="The harbour at dawn" column="0" span="1")");
        // Written before the launch, so that the course opened below already carries this case's
        // source.
        writeFile("content/harbour/1001/menu.xml", changed.toUtf8());
        launchPlayer();
        resize({1280, 800});
        waitForState("login");
        logIn();
        tap(row("courseList", 0));
        pass();
        ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
        auto* video = qobject_cast<NewWebViewVideoPlayer*>(partOf(widget("1106"), "videoPlayer"));
        ASSERT_NE(video, nullptr);
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };

        // Two scroll positions put the card at different heights in the window, and the page must
        // keep within it at both.
        for (const int scrolled : {300, 560}) {
            SCOPED_TRACE(scrolled);
            scrollerAround(board())->setProperty("contentY", scrolled);
            // Whether the web view is shown is asked first, as the view's rectangle is read only
            // when there is one.
            ASSERT_TRUE(
                waitFor([&] { return video->isWebViewShown() && video->viewPort()->height() > 100; }));
            pass(300ms);
            const QRectF page = *video->viewPort();
            EXPECT_TRUE(sceneRect(widget("1106")).contains(page)) << QDebug::toString(page).toStdString();
            for (QQuickItem* words :
                 {partOf(widget("1106"), "widgetText"), partOf(widget("1107"), "widgetCaptionLabel")})
                EXPECT_FALSE(page.intersects(sceneRect(words))) << words->objectName().toStdString();
            // A flat background would give one or two colours, so more than two means that the
            // letters of the caption are painted and not covered.
            EXPECT_GT(coloursIn(window, sceneRect(partOf(widget("1107"), "widgetCaptionLabel"))), 2)
                << "the caption beside it shows";
            shoot(QString("odd-video-%1-%2").arg(name).arg(scrolled));
        }
    }
}

TEST_F(UnitJourney, OnEitherTabletAnExerciseShowsTheBlockedWarningAndTheVideoHidesUnderIt)
{
    for (const auto tablet : {Device::Tablet::Android, Device::Tablet::iPad}) {
        SCOPED_TRACE(tablet == Device::Tablet::iPad ? "iPad" : "Android");
        if (player)
            quitPlayer();
        device = Device::presentedAs(tablet);
        // A fatal failure inside the method returns here and not out of the test, so the second
        // tablet is still tried.
        showTheBlockedWarningOverTheVideo(tablet);
    }
}

void UnitJourney::showTheBlockedWarningOverTheVideo(Device::Tablet tablet)
{
    openTheTravelCourse();
    auto* video = qobject_cast<NewWebViewVideoPlayer*>(partOf(widget("1106"), "videoPlayer"));
    scrollerAround(board())->setProperty("contentY", 560);
    ASSERT_TRUE(waitFor([&] { return video->isWebViewShown(); }));
    // The page takes the keyboard, and has it back once the warning goes.
    QList<QQuickItem*> items{window.contentItem()};
    QQuickItem* page = nullptr;
    // Searches the item tree level by level. The list grows while it is walked, so it is read by
    // index; an iterator could be left dangling when the list makes room.
    for (qsizetype at = 0; at < items.size() && !page; ++at) {
        // Matching by class name also finds types derived from it and needs no header of the web
        // engine.
        if (items[at]->inherits("QQuickWebEngineView"))
            page = items[at];
        items << items[at]->childItems();
    }
    ASSERT_NE(page, nullptr);
    page->forceActiveFocus();
    const QQuickItem* pageFocus = window.activeFocusItem();
    // The focus may sit on an item inside the web view and not on the view itself, so either is
    // accepted. That exact item is remembered and must have the focus again after the pop-up
    // closes.
    ASSERT_TRUE(pageFocus == page || page->isAncestorOf(pageFocus));

    tap(partOf(widget("1107"), "exerciseImage"));
    pass();
    EXPECT_EQ(shownError(), "This exercise cannot be opened on a tablet. Please use a computer to do it.");
    EXPECT_FALSE(video->isWebViewShown()) << "the pop-up stands above the video";
    shoot(tablet == Device::Tablet::iPad ? "blocked-ipad" : "blocked-android");
    tap(find("closeButton"));
    pass();
    EXPECT_EQ(window.activeFocusItem(), pageFocus);
    EXPECT_TRUE(video->isWebViewShown());
    EXPECT_TRUE(browser.shown.isEmpty());
    // Compared with zero and not with an earlier count, as a refused exercise must score nothing
    // on either tablet.
    EXPECT_EQ(sent("writeScore"), 0);
}

TEST_F(UnitJourney, AVideoThatComesWhileAPopUpIsUpStaysUnderItUntilItCloses)
{
    openTheTravelCourse();
    tapUnit(1);
    // A score that fails once the learner has gone on to open the course again.
    service.hold("writeScore");
    service.fail("writeScore", "1", "The service broke down.");
    playClip("1203");
    ASSERT_TRUE(waitHolding([&] { return sent("writeScore") == 1; }));
    tap(find("myCoursesViewNavigatorTab"));
    ASSERT_TRUE(waitHolding([&] { return shown("courseList") && !board(); }));
    // The course's content is held back as well, so that the failed score and the new board are
    // both still outstanding when the release comes.
    service.hold("xhtmlLoad");
    tap(row("courseList", 0));
    passHolding(500ms);
    service.release();
    // Both have to be there before the video is looked at: the whole board of seven widgets and
    // the error pop-up.
    ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7 && !shownError().isEmpty(); }));
    auto* video = qobject_cast<NewWebViewVideoPlayer*>(partOf(widget("1106"), "videoPlayer"));
    scrollerAround(board())->setProperty("contentY", 560);
    pass();
    EXPECT_FALSE(video->isWebViewShown()) << "the pop-up stands above the video";

    tap(find("closeButton"));
    pass();
    // The video comes up from closing the pop-up alone, with no further scroll or tap.
    EXPECT_TRUE(video->isWebViewShown());
}

TEST_F(UnitJourney, ChangingUnitsWhileMediaLoadAndPlayIsSafe)
{
    openTheTravelCourse();
    // Each round leaves a unit straight after pressing play or a moment later, so that widgets go
    // away while their media may still be loading or sounding.
    for (int round = 0; round < 3; ++round) {
        playClip("1103");
        tapUnit(1);
        playClip("1203");
        QTest::qWait(200);
        tapUnit(0);
        QTest::qWait(100);
    }
    tapUnit(1);
    // The first unit has seven widgets and this one five, so a count of 5 shows that the last tap
    // won and that nothing from the earlier rounds stayed on the board.
    ASSERT_TRUE(waitFor([&] { return board()->count() == 5; }));
    EXPECT_EQ(widget("1201")->caption(), "Checking in");
}

} // namespace vindemar::test
