#include "media/AudioPlayer.h"

#include "tests/media/MediaFixture.h"

#include <QQmlComponent>

namespace vindemar::test {

namespace {

/// A player as a skin would hold it, with its protected controls in reach.
class Player : public AudioPlayer {
public:
    explicit Player(const QUrl& clip, const QString& mode = "full")
    {
        setSrc(clip.toString());
        setControls(mode);
    }

    using AudioPlayer::pause;
    using AudioPlayer::play;
    using AudioPlayer::seek;
};

} // namespace

class AudioPlayerTest : public MediaScreen {
protected:
    /// Shows players side by side in the window.
    void showAll(std::initializer_list<Player*> players)
    {
        double left = 0;
        for (Player* player : players) {
            QQmlEngine::setContextForObject(player, engine.rootContext());
            player->setParentItem(window.contentItem());
            player->setPosition({left, 0});
            player->setSize({300, 44});
            left += 310;
        }
        settle();
    }

    bool waitForSound(int streams)
    {
        return waitFor([&] { return soundingStreams() == streams; });
    }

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

    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(waitForSound(1));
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
    ASSERT_TRUE(waitFor([] { return soundingStreams() == 1 || soundingStreams() < 0; }));
    second.play();
    settle();

    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(first.skinState(), "played_full");
    EXPECT_EQ(second.soundStatus(), "playing");
    if (soundingStreams() >= 0) {
        EXPECT_TRUE(waitForSound(1));
        QTest::qWait(300);
        EXPECT_EQ(soundingStreams(), 1) << "one clip at a time";
    }
}

TEST_F(AudioPlayerTest, APausedClipThatIsSilencedStartsAgainFromTheBeginning)
{
    Player first(sample("welcome.mp3"));
    Player second(sample("gulls.mp3"));
    showAll({&first, &second});
    first.seek(2);
    EXPECT_EQ(first.soundStatus(), "paused");

    second.play();
    EXPECT_EQ(first.soundStatus(), "paused") << "a player that owns no sound is left alone";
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
    AudioPlayer::stopAllAudio();
    EXPECT_EQ(first.soundStatus(), "stopped");

    first.play();
    AudioPlayer::stopAllAudio();

    EXPECT_EQ(first.soundStatus(), "played");
    EXPECT_EQ(second.soundStatus(), "stopped");
    if (soundingStreams() >= 0) {
        EXPECT_TRUE(waitForSound(0));
    }
}

TEST_F(AudioPlayerTest, AClipSoundsOnAfterItsPlayerHasGoneUntilAnotherSilencesIt)
{
    auto first = std::make_unique<Player>(sample("welcome.mp3"));
    auto paused = std::make_unique<Player>(sample("gulls.mp3"));
    showAll({first.get(), paused.get()});
    paused->play();
    paused->pause();
    paused.reset();
    first->play();
    ASSERT_TRUE(waitFor([] { return AudioPlayer::isAudioPlaying(); }));

    first.reset();
    settle();
    EXPECT_TRUE(AudioPlayer::isAudioPlaying());
    if (soundingStreams() >= 0) {
        EXPECT_TRUE(waitForSound(1));
    }

    Player second(sample("gulls.mp3"));
    showAll({&second});
    EXPECT_FALSE(AudioPlayer::isAudioPlaying()) << "a player shown silences the clip of one that has gone";
    second.play();
    EXPECT_TRUE(waitFor([] { return AudioPlayer::isAudioPlaying(); }));
    if (soundingStreams() >= 0) {
        EXPECT_TRUE(waitForSound(1));
        QTest::qWait(300);
        EXPECT_EQ(soundingStreams(), 1) << "one clip at a time";
    }

    // A clip whose player has gone is silenced when the course is left.
    auto third = std::make_unique<Player>(sample("welcome.mp3"));
    showAll({third.get()});
    third->play();
    third.reset();
    AudioPlayer::stopAllAudio();
    EXPECT_FALSE(AudioPlayer::isAudioPlaying());
    EXPECT_EQ(second.soundStatus(), "played");
    if (soundingStreams() >= 0) {
        EXPECT_TRUE(waitForSound(0));
    }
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
    broken.play();
    EXPECT_EQ(broken.soundStatus(), "stopped");

    good.play();
    EXPECT_EQ(good.soundStatus(), "playing");
    EXPECT_FALSE(good.isUnavailable());
}

TEST_F(AudioPlayerTest, WithNoAudioDeviceNothingCrashes)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/socket");
    Player player(sample("welcome.mp3"));
    showAll({&player});

    tap(find("playComponent"));
    QTest::qWait(1500);
    AudioPlayer::stopAllAudio();

    EXPECT_NE(player.soundStatus(), "playing");
}

} // namespace vindemar::test

namespace vindemar::test {

class AudioWidgetContent : public MediaScreen {};

TEST_F(AudioWidgetContent, PlaysTheWidgetsClipAndTellsOfEachPressOnPlay)
{
    QQmlComponent widget(&engine);
    widget.setData("import QtQuick\nQtObject { property url audioUrl }", QUrl());
    std::unique_ptr<QObject> host(widget.create());
    host->setProperty("audioUrl", sample("gulls.mp3"));
    QQmlComponent component(&engine, QUrl("qrc:/Vindemar/Media/skins/AudioWidgetContent.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"host", QVariant::fromValue(host.get())}})));
    ASSERT_TRUE(content) << component.errorString().toStdString();
    content->setParentItem(window.contentItem());
    content->setWidth(400);
    settle();
    auto* player = content->findChild<AudioPlayer*>("audioPlayer");
    ASSERT_TRUE(player);
    int presses = 0;
    QObject::connect(player, &AudioPlayer::playClicked, [&] { ++presses; });

    tap(find("playComponent"));
    tap(find("pauseComponent"));
    tap(find("playComponent"));

    EXPECT_EQ(presses, 2);
    EXPECT_EQ(player->soundStatus(), "playing");
    EXPECT_EQ(player->src(), sample("gulls.mp3").toString());
    AudioPlayer::stopAllAudio();
}

} // namespace vindemar::test
