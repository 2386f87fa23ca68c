#include "media/AudioPlayer.h"

#include "platform/sound/Wav.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/Ear.h"
#include "tests/support/OwnProcess.h"
#include "tools/service/StandIn.h"

#include <QFile>
#include <QQmlComponent>
#include <QTcpServer>
#include <QTcpSocket>

namespace vindemar::test {

namespace {

/// A player as a skin would hold it, with its protected controls in reach.
class Player : public AudioPlayer {
public:
    // Source and controls are set while the player has neither a window nor a QML context, so a
    // test still has to pass it to showAll before its controls can be found.
    explicit Player(const QUrl& clip, const QString& mode = "full")
    {
        setSrc(clip.toString());
        setControls(mode);
    }

    using AudioPlayer::pause;
    using AudioPlayer::play;
    using AudioPlayer::seek;
};

/// A web server of one clip that sends its first quarter at once and holds the rest back until released.
class HeldBackClip {
public:
    // A file that cannot be read leaves the clip empty and raises no error here, so tests assert
    // isReady before they go on. The system picks the port, which lets tests that run at the same
    // time have a server each.
    explicit HeldBackClip(const QString& file)
    {
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            m_clip = source.readAll();
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = m_server.nextPendingConnection();
            // A socket belongs to the server and may be deleted before release runs; the QPointer
            // is null by then.
            m_clients.emplace_back(client);
            // The request is read and dropped, since the answer is the clip whatever was asked
            // for. Content-Length names the full size although only a quarter follows, so the
            // client knows that more is to come: of 90,000 bytes it gets 22,500 now. A request
            // that arrives after the release gets the whole clip.
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
                client->readAll();
                client->write("HTTP/1.1 200 OK\r\nContent-Type: audio/mpeg\r\nContent-Length: "
                              + QByteArray::number(m_clip.size()) + "\r\n\r\n"
                              + (m_released ? m_clip : m_clip.left(m_clip.size() / 4)));
            });
        });
    }

    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/clip.mp3").arg(m_server.serverPort())); }
    bool isReady() const { return !m_clip.isEmpty() && m_server.isListening(); }

    // Sends the rest to the clients that are still connected. It starts at the same size / 4 at
    // which the constructor's answer stopped, so no byte is lost or doubled: of 10 bytes, 2 go out
    // at first and the rest starts at index 2.
    void release()
    {
        m_released = true;
        for (const QPointer<QTcpSocket>& client : m_clients) {
            if (client)
                client->write(m_clip.mid(m_clip.size() / 4));
        }
    }

private:
    QByteArray m_clip;
    QTcpServer m_server;
    std::vector<QPointer<QTcpSocket>> m_clients;
    bool m_released = false;
};

} // namespace

class AudioPlayerTest : public MediaScreen {
protected:
    /// Shows players side by side in the window.
    void showAll(std::initializer_list<Player*> players)
    {
        // Players are 300 wide and stand 310 apart, so those of one call do not overlap. A second
        // call begins at the left edge again and puts its players on top of the earlier ones.
        double left = 0;
        for (Player* player : players) {
            // A player made in C++ has no QML context of its own, so it is given the engine's root
            // context before it enters the window.
            QQmlEngine::setContextForObject(player, engine.rootContext());
            player->setParentItem(window.contentItem());
            player->setPosition({left, 0});
            player->setSize({300, 44});
            left += 310;
        }
        settle();
    }

    // Polls, because the server's count follows play and stop with a delay. Without a server the
    // count is -1, which never equals the number wanted, so callers skip before they come here.
    bool waitForSound(int streams)
    {
        return waitFor([&] { return soundingStreams() == streams; });
    }

    // A clip can sound on after its player is gone, so destroying a test's players is not enough
    // to leave silence for the next test.
    ~AudioPlayerTest() override { AudioPlayer::stopAllAudio(); }
};

TEST_F(AudioPlayerTest, ATapOnPlayMakesSoundReachTheSoundServer)
{
    if (soundingStreams() < 0)
        GTEST_SKIP() << "No sound server to listen to";
    Player player(sample("welcome.mp3"));
    int handled = 0;
    QObject::connect(&player, &AudioPlayer::playClicked, [&] {
        EXPECT_EQ(player.soundStatus(), "playing") << "the player's own handling comes first";
        ++handled;
    });
    showAll({&player});
    EXPECT_EQ(player.skinState(), "stopped_full");

    tap(find("playComponent"));

    EXPECT_TRUE(waitForSound(1));
    EXPECT_TRUE(waitFor([&] { return handled == 1; })) << "the press counts once the clip sounds";
    EXPECT_EQ(player.skinState(), "playing_full");
    EXPECT_TRUE(waitFor([&] { return find("scrubBar")->property("to").toDouble() > 5; }))
        << "the bar spans the clip's six seconds";
}

TEST_F(AudioPlayerTest, ASecondClipSilencesTheFirst)
{
    Player first(sample("welcome.mp3"));
    Player second(sample("gulls.mp3"));
    showAll({&first, &second});

    first.play();
    // The -1 of a machine without a sound server ends this wait too, so the status checks below
    // run there as well and only the stream count is skipped.
    ASSERT_TRUE(waitFor([] { return soundingStreams() == 1 || soundingStreams() < 0; }));
    second.play();
    settle();

    // A silenced clip reports played, the same status as one that ran to its end. A player that
    // has not sounded yet reports stopped.
    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(first.skinState(), "played_full");
    EXPECT_EQ(second.soundStatus(), "playing");
    if (soundingStreams() < 0)
        GTEST_SKIP() << "No sound server to listen to";
    // Once the second clip has sounded for a while, a first one left sounding would be mixed beside it.
    EXPECT_TRUE(waitFor([&] {
        return itemNamed(second.skinRoot(), QString("scrubBar"))->property("value").toDouble() > 0.5;
    }));
    EXPECT_EQ(soundingStreams(), 1) << "one clip at a time";
}

TEST_F(AudioPlayerTest, APausedClipThatIsSilencedStartsAgainFromTheBeginning)
{
    Player first(sample("welcome.mp3"));
    Player second(sample("gulls.mp3"));
    showAll({&first, &second});
    // Seeking before any play leaves the player paused at 2 s but does not make it the owner of
    // the sound, so the next player's start does not touch it.
    first.seek(2);
    EXPECT_EQ(first.soundStatus(), "paused");

    second.play();
    EXPECT_EQ(first.soundStatus(), "paused") << "a player that owns no sound is left alone";
    // Playing and pausing makes this player the owner although it is silent again. This time the
    // second player takes the sound over, and the status goes from paused to played.
    first.play();
    first.pause();
    second.play();

    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(second.soundStatus(), "playing");
}

TEST_F(AudioPlayerTest, StopAllAudioSilencesTheLastPlayerOnly)
{
    AudioPlayer::stopAllAudio();
    Player first(sample("welcome.mp3"));
    Player second(sample("gulls.mp3"));
    showAll({&first, &second});
    // Neither player has sounded yet, so there is nothing to silence and the status stays stopped.
    // The same call after a play leaves played.
    AudioPlayer::stopAllAudio();
    EXPECT_EQ(first.soundStatus(), "stopped");

    first.play();
    AudioPlayer::stopAllAudio();

    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(second.soundStatus(), "stopped");
    if (soundingStreams() < 0)
        GTEST_SKIP() << "No sound server to listen to";
    EXPECT_TRUE(waitForSound(0));
}

TEST_F(AudioPlayerTest, AClipSoundsOnAfterItsPlayerHasGoneUntilAnotherSilencesIt)
{
    auto first = std::make_unique<Player>(sample("welcome.mp3"));
    auto paused = std::make_unique<Player>(sample("gulls.mp3"));
    showAll({first.get(), paused.get()});
    // This player goes while its clip is paused; the clip must not turn up later among the streams
    // that are counted.
    paused->play();
    paused->pause();
    paused.reset();
    first->play();
    ASSERT_TRUE(waitFor([] { return AudioPlayer::isAudioPlaying(); }));

    first.reset();
    settle();
    EXPECT_TRUE(AudioPlayer::isAudioPlaying());
    if (soundingStreams() < 0)
        GTEST_SKIP() << "No sound server to listen to";
    EXPECT_TRUE(waitForSound(1));

    Player second(sample("gulls.mp3"));
    showAll({&second});
    EXPECT_FALSE(AudioPlayer::isAudioPlaying()) << "a player shown silences the clip of one that has gone";
    second.play();
    EXPECT_TRUE(waitFor([] { return AudioPlayer::isAudioPlaying(); }));
    // Once this clip has sounded for a while, the one of the player that has gone would be mixed beside it.
    EXPECT_TRUE(waitFor([&] {
        return itemNamed(second.skinRoot(), QString("scrubBar"))->property("value").toDouble() > 0.5;
    }));
    EXPECT_EQ(soundingStreams(), 1) << "one clip at a time";

    // A clip whose player has gone is silenced when the course is left.
    auto third = std::make_unique<Player>(sample("welcome.mp3"));
    showAll({third.get()});
    // There is no wait between play and reset, so the clip may still be loading when its player
    // goes. stopAllAudio has to reach it all the same.
    third->play();
    third.reset();
    AudioPlayer::stopAllAudio();
    EXPECT_FALSE(AudioPlayer::isAudioPlaying());
    EXPECT_EQ(second.soundStatus(), "played");
    EXPECT_TRUE(waitForSound(0));
}

TEST_F(AudioPlayerTest, AShownPlayerSilencesWhatPlays)
{
    Player first(sample("welcome.mp3"));
    showAll({&first});
    first.play();

    Player feedback(sample("gulls.mp3"));
    showAll({&feedback});

    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(feedback.soundStatus(), "stopped");
}

TEST_F(AudioPlayerTest, ACompactPlayerStopsOnATapAndPlaysAgainOnTheNext)
{
    Player player(sample("welcome.mp3"), "compact");
    showAll({&player});
    // One control serves both actions, so the same item is tapped three times. The second tap ends
    // in played and not in paused, so the compact form has no resuming.
    QQuickItem* control = find("compactComponent");

    tap(control);
    EXPECT_EQ(player.skinState(), "playing_compact");
    tap(control);
    EXPECT_EQ(player.skinState(), "played_compact");
    tap(control);
    EXPECT_EQ(player.skinState(), "playing_compact");
}

TEST_F(AudioPlayerTest, WithoutControlsItShowsNothingAndStillPlaysByItself)
{
    Player quiet(sample("gulls.mp3"), "");
    quiet.setAutoplay(true);
    Player feedback(sample("welcome.mp3"), "");
    feedback.setAutoplay(true);
    // This setting is the only one besides the clip in which the two players differ. Had the quiet
    // one started, the other would have silenced it and left it at played, so its stopped status
    // shows that it did not start.
    feedback.setPlayComponentEnable(true);

    showAll({&quiet, &feedback});

    EXPECT_EQ(quiet.skinState(), "hidden");
    EXPECT_EQ(quiet.soundStatus(), "stopped") << "autoplay counts only with the play control enabled";
    EXPECT_EQ(feedback.soundStatus(), "playing");
    EXPECT_FALSE(feedback.skinRoot()->isVisible());
}

TEST_F(AudioPlayerTest, AClipThatCannotLoadIsUnavailableAndTheOthersPlay)
{
    Player broken(sample("broken.mp3"));
    Player missing(QUrl::fromLocalFile(folder.filePath("absent.mp3")));
    Player good(sample("gulls.mp3"));
    showAll({&broken, &missing, &good});

    EXPECT_TRUE(waitFor([&] { return broken.isUnavailable() && missing.isUnavailable(); }));
    EXPECT_EQ(broken.skinState(), "unavailable_full");
    EXPECT_EQ(itemNamed(broken.skinRoot(), QString("scrubBar"), Among::ShownItems), nullptr)
        << "no knob to move where nothing can play";
    // An unavailable player ignores play, so its status does not change.
    broken.play();
    EXPECT_EQ(broken.soundStatus(), "stopped");

    good.play();
    EXPECT_EQ(good.soundStatus(), "playing");
    EXPECT_FALSE(good.isUnavailable());
}

TEST_F(AudioPlayerTest, WithNoAudioDeviceNothingCrashesAndTheClipDoesNotSeemToPlayWhileStuck)
{
    // The variable names a socket that does not exist, so no sound server is found. It has to be
    // in place before the media backend first looks for one, hence the separate process.
    inOwnProcess({{"PULSE_SERVER", "unix:/nonexistent/socket"}}, [&] {
        Player player(sample("welcome.mp3"));
        showAll({&player});

        tap(find("playComponent"));
        // The backend either refuses the clip or plays it into a sink of its own choosing.
        EXPECT_TRUE(waitFor([&] {
            return player.isUnavailable() || find("scrubBar")->property("value").toDouble() > 0.4;
        })) << "a clip that neither plays nor fails shows as playing though nothing happens";
        AudioPlayer::stopAllAudio();
        settle();
        EXPECT_NE(player.skinState(), "playing_full");
    });
}

/// The learner's fingers on one of several players, and what comes out of the speaker.
class AudioPlayerHeard : public AudioPlayerTest {
protected:
    // A skip in SetUp keeps the test body from running, so the tests of this class can listen
    // without asking again whether there is a server.
    void SetUp() override
    {
        if (!ear.canHear())
            GTEST_SKIP() << "No sound server to listen to";
    }

    QQuickItem* partOf(Player& player, const char* name)
    {
        // Looking among shown items only means that a part which the present state hides comes
        // back as null, which press reports as a failure.
        return itemNamed(player.skinRoot(), QString(name), Among::ShownItems);
    }
    void press(Player& player, const char* name)
    {
        // A failed ASSERT_NE leaves this helper only: the test is marked as failed but goes on
        // with its next line.
        QQuickItem* control = partOf(player, name);
        ASSERT_NE(control, nullptr) << name << " is not shown";
        tap(control);
    }
    /// Drags the knob of the player's bar to that share of its length.
    void drag(Player& player, double share)
    {
        dragKnob(partOf(player, "scrubBar"), share);
        settle();
    }
    /// The bar's position, in seconds, as the learner sees it.
    double shownPosition(Player& player)
    {
        // Without a shown bar the answer is -1, which is below every point that movesPast is asked
        // for, so a missing bar cannot count as progress.
        QQuickItem* bar = partOf(player, "scrubBar");
        return bar ? bar->property("value").toDouble() : -1;
    }
    /// Waits until the bar shows the clip past that point.
    bool movesPast(Player& player, double seconds)
    {
        return waitFor([&] { return shownPosition(player) > seconds; }, 8000);
    }

    /// A clip of the sample courses, streamed as the content server streams it.
    QUrl served(const QString& name) const
    {
        return standIn.base().resolved(QUrl("/Content/harbour/media/" + name));
    }

    Ear ear;
    standin::StandIn standIn{
        {.contentFolder = sourcePath("samples/content"), .dataFolder = folder.filePath("data")}};
};

TEST_F(AudioPlayerHeard, AClipSoundsAgainAfterEachWayOfStoppingIt)
{
    Player first(served("platform-four.mp3"));
    Player second(served("return-ticket.mp3"));
    // Counts the first player only. The five are the opening press, the press after the second
    // clip took over, the one after the pause, the one after the second clip took over again, and
    // the one after stopAllAudio. The drag adds nothing.
    int starts = 0;
    QObject::connect(&first, &AudioPlayer::playClicked, [&] { ++starts; });
    showAll({&first, &second});

    // As a learner who taps through the clips before any has played to its end.
    press(first, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
    press(second, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
    EXPECT_EQ(first.soundStatus(), "played");
    press(first, "playComponent");
    EXPECT_TRUE(ear.hearsSound()) << "silenced by another clip, then played again";
    EXPECT_TRUE(movesPast(first, 0.4));
    press(first, "pauseComponent");
    EXPECT_TRUE(ear.hearsSilence());
    // Read once silence is heard, so that the knob has come to rest and the value can serve as a
    // lower bound for the resumed clip.
    const double pausedAt = shownPosition(first);

    press(first, "playComponent");
    EXPECT_TRUE(ear.hearsSound()) << "resumed";
    EXPECT_TRUE(movesPast(first, pausedAt + 0.4));
    EXPECT_GE(shownPosition(first), pausedAt) << "from where it was paused";

    press(second, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
    EXPECT_EQ(first.soundStatus(), "played");

    press(first, "playComponent");
    EXPECT_TRUE(ear.hearsSound()) << "silenced by another clip, then played again";
    // A pause keeps the position, but being silenced by another clip gives it up, so the bar has
    // to fall back.
    EXPECT_TRUE(waitFor([&] { return shownPosition(first) < 1; })) << "from the beginning";
    EXPECT_TRUE(movesPast(first, 0.4));

    // The clip lasts about 5.64 s, so half of the bar is about 2.8 s, already beyond the 2.5 s
    // waited for below.
    drag(first, 0.5);
    EXPECT_TRUE(ear.hearsSound()) << "moved on its bar";
    EXPECT_TRUE(movesPast(first, 2.5)) << "the drag reaches the middle of the six seconds";

    AudioPlayer::stopAllAudio();
    EXPECT_TRUE(ear.hearsSilence());
    press(first, "playComponent");
    EXPECT_TRUE(ear.hearsSound()) << "stopped, then played again";
    EXPECT_EQ(starts, 5) << "each press on play whose clip sounded";
}

TEST_F(AudioPlayerTest, WhileAClipStillArrivesTheBarSpansTheWholeClip)
{
    HeldBackClip clip(sourcePath("samples/content/harbour/media/platform-four.mp3"));
    ASSERT_TRUE(clip.isReady());
    Player player(clip.url());
    showAll({&player});

    QQuickItem* bar = find("scrubBar");
    // Only a quarter of the clip has been sent. A bar that spanned just that part would end near
    // 1.4 s, so passing 5 takes a length scaled up to the whole file.
    EXPECT_TRUE(waitFor([&] { return bar->property("to").toDouble() > 5; }, 3000))
        << "an estimate from the part that has arrived";
    EXPECT_NEAR(bar->property("to").toDouble(), 5.64, 0.3);

    clip.release();
    tap(find("playComponent"));
    // A quarter of 5.64 s is 1.41 s, so a knob beyond 1.5 s has left the part that came first and
    // is playing what release sent.
    EXPECT_TRUE(waitFor([&] { return bar->property("value").toDouble() > 1.5; }))
        << "the knob moves past 1 s";
    AudioPlayer::stopAllAudio();
}

TEST_F(AudioPlayerHeard, AClipShownSecondsBeforeItsFirstPressSoundsFromThatPress)
{
    Player player(served("platform-four.mp3"));
    int presses = 0;
    QObject::connect(&player, &AudioPlayer::playClicked, [&] { ++presses; });
    showAll({&player});
    // A learner reads the unit before listening, and the clip has long loaded.
    QTest::qWait(3000);

    press(player, "playComponent");
    EXPECT_TRUE(ear.hearsSound(2000)) << "the first press sounds";
    EXPECT_TRUE(movesPast(player, 0.4)) << "its bar moves";
    EXPECT_EQ(presses, 1);
}

TEST_F(AudioPlayerHeard, ADragWhileStoppedMakesTheNextPlayStartThere)
{
    Player player(served("platform-four.mp3"));
    showAll({&player});
    press(player, "playComponent");
    ASSERT_TRUE(ear.hearsSound());
    press(player, "pauseComponent");

    // 0.6 of about 5.64 s is about 3.4 s, so the knob stands beyond the 3.3 s waited for below
    // before play is pressed again.
    drag(player, 0.6);
    EXPECT_TRUE(ear.hearsSilence());
    EXPECT_EQ(player.soundStatus(), "paused");
    press(player, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
    EXPECT_TRUE(movesPast(player, 3.3));
}

TEST_F(AudioPlayerHeard, AClipThatIsNoMp3FilePlaysAndSpansItsLength)
{
    // Two seconds of a tone, as a WAV file.
    Wav wav{.sampleRate = 22050, .channels = 1, .samples = {}};
    // A sine of 440 Hz at half of full scale, one float per frame since there is a single channel.
    // 44,100 frames at 22,050 a second make the two seconds that the bar has to show.
    for (int frame = 0; frame < 2 * 22050; ++frame) {
        const float sample = 0.5f * float(std::sin(2 * M_PI * 440 * frame / 22050.0));
        wav.samples.append(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    QFile file(folder.filePath("tone.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(wav.write()) > 0);
    // Closing writes out what is still buffered, so the player finds the complete file.
    file.close();
    Player player(QUrl::fromLocalFile(file.fileName()));
    showAll({&player});

    press(player, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
    EXPECT_NEAR(partOf(player, "scrubBar")->property("to").toDouble(), 2.0, 0.05);
    EXPECT_TRUE(waitFor([&] { return player.soundStatus() == AudioPlayer::PLAYED; }, 8000)) << "it ends";
}

TEST_F(AudioPlayerHeard, APressHeardFromWhereTheBarWasMovedBeforeItSoundedCountsOnce)
{
    HeldBackClip clip(sourcePath("samples/content/harbour/media/platform-four.mp3"));
    ASSERT_TRUE(clip.isReady());
    Player player(clip.url());
    int presses = 0;
    QObject::connect(&player, &AudioPlayer::playClicked, [&] { ++presses; });
    showAll({&player});

    // Play pressed while the clip still arrives, and the knob moved on before it sounds.
    press(player, "playComponent");
    drag(player, 0.5);
    // playClicked waits for the clip to sound, so the press does not count yet. The drag in
    // between must neither lose it nor make it count twice.
    EXPECT_EQ(presses, 0);
    clip.release();
    EXPECT_TRUE(ear.hearsSound());
    EXPECT_TRUE(movesPast(player, 3.3)) << "from the middle";
    EXPECT_EQ(presses, 1) << "the press was heard";
}

TEST_F(AudioPlayerHeard, AClipNamedAfterItsPlayerWasShownPlays)
{
    Player player{QUrl()};
    showAll({&player});
    EXPECT_TRUE(player.isUnavailable()) << "no clip yet";

    // Naming a clip has to undo the unavailable state that the empty address caused, or press
    // would find no play control to tap.
    player.setSrc(served("platform-four.mp3").toString());
    settle();
    EXPECT_FALSE(player.isUnavailable());
    EXPECT_EQ(player.skinState(), "stopped_full");
    press(player, "playComponent");
    EXPECT_TRUE(ear.hearsSound());
}

TEST_F(AudioPlayerHeard, ACompactPlayerStoppedAtOnceSoundsOnTheNextTap)
{
    Player player(served("platform-four.mp3"), "compact");
    showAll({&player});
    // With no wait between the two presses, the second may come while the clip is still on its
    // way. A late start must not break the silence, and the third press must sound nevertheless.
    press(player, "compactComponent");
    press(player, "compactComponent");
    EXPECT_TRUE(ear.hearsSilence());
    press(player, "compactComponent");
    EXPECT_TRUE(ear.hearsSound());
}

} // namespace vindemar::test

namespace vindemar::test {

class AudioWidgetContent : public MediaScreen {};

TEST_F(AudioWidgetContent, PlaysTheWidgetsClipAndTellsOfEachPressOnPlay)
{
    QQmlComponent component(&engine, QUrl("qrc:/Vindemar/Media/skins/AudioWidgetContent.qml"));
    // A component that did not load would create nothing, so its error text is reported here,
    // before the object is used.
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The src is set while the object is being created, so the player inside has its clip from the
    // start. The caller owns the result: setParentItem gives it a place in the window but no
    // owner.
    std::unique_ptr<QQuickItem> content(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"src", sample("gulls.mp3")}})));
    ASSERT_TRUE(content) << component.errorString().toStdString();
    content->setParentItem(window.contentItem());
    content->setWidth(400);
    settle();
    auto* player = content->findChild<AudioPlayer*>("audioPlayer");
    ASSERT_TRUE(player);
    int presses = 0;
    QObject::connect(player, &AudioPlayer::playClicked, [&] { ++presses; });

    tap(find("playComponent"));
    // The signal comes once the clip sounds, so pausing before the count has risen could leave the
    // first press uncounted.
    ASSERT_TRUE(waitFor([&] { return presses == 1; }));
    tap(find("pauseComponent"));
    tap(find("playComponent"));

    EXPECT_TRUE(waitFor([&] { return presses == 2; }));
    EXPECT_EQ(player->soundStatus(), "playing");
    EXPECT_EQ(player->src(), sample("gulls.mp3").toString());
    AudioPlayer::stopAllAudio();
}

} // namespace vindemar::test
