/*
 * Drives the recorder window through its buttons and checks the result from outside: pixels of the
 * grabbed window, streams held by the sound server, sound captured from the speaker and decoded
 * MP3 bytes. A test registers the proxies, usually opens the window with a notification, and then
 * works on the record panel through the fixture's helpers. The record and model proxies hold the
 * sample buffers that the panels show, so a test may fill a buffer directly or read it back after
 * a click. Devices must be overridden before the proxies are registered if the start is to see the
 * override. Sound runs in real time and is waited for with runUntil or runFor, while the delay
 * before encoding is passed by advancing the test clock.
 */
#include "platform/sound/SoundDevices.h"
#include "platform/ui/Alert.h"
#include "platform/ui/TitleWindow.h"
#include "recorder/RecorderView.h"
#include "services/data/DataProxy.h"
#include "services/notifications/JXNotifications.h"
#include "tests/recorder/Recording.h"

#include <QMediaDevices>

#include <cstdio>
#include <future>
#include <thread>

namespace vindemar::test {

using namespace RecorderNotifications;
using namespace std::chrono_literals;

/// The recorder window as the learner uses it, over the real sound server.
class RecorderWindow : public Recording {
protected:
    // Call it after registerProxies(). It can be called again once a window has been closed, and
    // then points recorder at the new view. A failed assertion here returns from this helper only,
    // not from the test that called it.
    void open()
    {
        facade.sendNotification(JXNotifications::RECORDER_SHOW);
        settle();
        recorder = findView<RecorderView>();
        ASSERT_NE(recorder, nullptr);
    }

    // Looks through the open pop-ups from the front and returns the first title window content of
    // the wanted class, or null when there is none. Pop-ups of other kinds, such as an alert, fail
    // the cast and are passed over.
    template <typename V>
    V* findView() const
    {
        for (QQuickItem* popUp : PopUpLayer::forApplication()->popUps())
            if (auto* window = qobject_cast<TitleWindow*>(popUp))
                if (auto* view = qobject_cast<V*>(window->content()))
                    return view;
        return nullptr;
    }

    /// The message of the alert that is open, if any.
    QString alertMessage() const
    {
        // The first alert in the list wins, so a test that raises several must remove each one
        // before it reads the next.
        for (QQuickItem* popUp : PopUpLayer::forApplication()->popUps())
            if (auto* alert = qobject_cast<Alert*>(popUp))
                return alert->message();
        return {};
    }

    /// What reaches the speaker while the action runs, and a little after.
    QByteArray listenTo(const std::function<void()>& action)
    {
        // The listener records the monitor of the output device in a process of its own, as raw
        // stereo floats: 8 bytes a frame, 352800 bytes a second. This is the layout of the
        // proxies' samples, so the same pitch and loudness helpers can measure both.
        QProcess listener;
        listener.start(
            "parec", {"--device=out.monitor", "--raw", "--format=float32le", "--channels=2", "--rate=44100"});
        // The wait lasts until more than 8820 frames of 8 bytes have come in, which is 0.2 s of
        // sound. Without it the start of a short tone could be lost while parec is still
        // connecting, and a measured length would come out too small.
        EXPECT_TRUE(listener.waitForStarted());
        // Listening, before anything plays.
        EXPECT_TRUE(runUntil([&] { return listener.bytesAvailable() > 8820 * 8; }));
        action();
        // The extra 300 ms lets sound that is still on its way through the server reach the
        // listener before it is ended.
        runFor(300);
        listener.terminate();
        listener.waitForFinished();
        return listener.readAllStandardOutput();
    }

    // Valid only while the window is open, since it goes through recorder, which is null before
    // open() and after the view is destroyed.
    WaveformView& recordPanel() const { return *recorder->recordWaveformView; }
    // Finds a record panel button by its part name. The result is null both for a name that is not
    // in the list and for a part that holds no button at the moment, so callers must check it.
    QQuickItem* button(const char* name) const
    {
        Part<Button>* parts[] = {
            &recordPanel().recordButton,  &recordPanel().playButton, &recordPanel().pauseButton,
            &recordPanel().stopButton,    &recordPanel().saveButton, &recordPanel().newButton,
            &recordPanel().compareButton, &recordPanel().maxButton,  &recordPanel().minButton};
        for (Part<Button>* part : parts)
            if (QString(part->name()) == name)
                return *part ? (*part)->item() : nullptr;
        return nullptr;
    }
    /// Clicks a button of the record panel as its control does.
    void press(const char* name)
    {
        QQuickItem* item = button(name);
        ASSERT_NE(item, nullptr) << name;
        // The click below is emitted straight on the item and would get through even to a disabled
        // or hidden button. These checks make sure that the learner could have pressed it.
        ASSERT_TRUE(item->isEnabled() && item->isVisible()) << name;
        QMetaObject::invokeMethod(item, "clicked");
        settle();
    }
    bool isEnabled(const char* name) const { return button(name) && button(name)->isEnabled(); }

    /// Encodes as the Save button does, past the half-second wait.
    void save()
    {
        // The order matters: the first text is shown only until the test clock passes 500 ms, so
        // it has to be checked before the clock is advanced.
        press("saveButton");
        EXPECT_EQ(recorder->currentState(), "progress");
        EXPECT_EQ(recorder->progressText(), "Processing data...");
        EXPECT_TRUE(recorder->progressIndeterminate());
        clock.advance(500ms);
        EXPECT_EQ(recorder->progressText(), "Preparing MP3...");
        EXPECT_FALSE(recorder->progressIndeterminate());
        // The wait ends as soon as anything has been saved, so it is meaningful only for the first
        // save of a test.
        ASSERT_TRUE(runUntil([&] { return !adaptor.saved.isEmpty(); }));
    }

    /// The window's picture of an item, as the learner sees it.
    QImage pictureOf(const QQuickItem& item)
    {
        settle();
        // The rectangle is rounded outwards to whole pixels, so an item at a fractional position
        // keeps its edge pixels. The cut is taken from the whole window, so anything drawn over
        // the item is in the picture too.
        return window.grabWindow().copy(item.mapRectToScene(item.boundingRect()).toAlignedRect());
    }

    /// The pixels of a picture that have this colour, give or take a little.
    static int pixelsOf(const QImage& picture, QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Each channel may differ by up to 7, which allows for blending at edges. For a
                // wanted red of 200, a pixel with 207 still counts and one with 208 does not.
                // Alpha is ignored.
                count += std::abs(qRed(pixel) - qRed(colour)) < 8
                         && std::abs(qGreen(pixel) - qGreen(colour)) < 8
                         && std::abs(qBlue(pixel) - qBlue(colour)) < 8;
            }
        }
        return count;
    }

    /// The share of a level meter's picture that its yellow to green bar lights.
    static double litShareOf(const QImage& meter)
    {
        int lit = 0;
        for (int y = 0; y < meter.height(); ++y) {
            for (int x = 0; x < meter.width(); ++x) {
                const QRgb pixel = meter.pixel(x, y);
                // Strong green with little blue takes in yellow (255, 255, 0) and green (0, 255,
                // 0), but leaves out white, whose blue is 255, and dark or grey pixels.
                lit += qGreen(pixel) > 140 && qBlue(pixel) < 110;
            }
        }
        // A null picture gives 0 instead of a division by zero.
        return meter.isNull() ? 0 : double(lit) / (meter.width() * meter.height());
    }

    /// The items of a class in the window that a person can see.
    template <typename T>
    QList<T*> visibleItemsOf() const
    {
        QList<T*> found;
        QList<QQuickItem*> pending{window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            // Skipping the item here also skips everything below it. That matters for opacity: a
            // child of a fully transparent item still reports its own opacity as 1, though nobody
            // can see it.
            if (!item->isVisible() || item->opacity() == 0)
                continue;
            if (auto* match = qobject_cast<T*>(item))
                found << match;
            pending << item->childItems();
        }
        return found;
    }

    /// A picture of the window for a person to look at, when VINDEMAR_SHOTS names a folder.
    void shoot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("VINDEMAR_SHOTS");
        if (!shots.isEmpty())
            window.grabWindow().save(QString("%1/recorder-%2-%3x%4.png")
                                         .arg(shots, name)
                                         .arg(window.width())
                                         .arg(window.height()));
    }

    /// The streams of this program of that kind ("source-outputs", "sink-inputs") that the sound server
    /// holds and that are not paused.
    static int openStreams(const QString& kind)
    {
        QProcess pactl;
        pactl.start("pactl", {"list", kind});
        // The -1 differs from every count a test expects, so a sound server that does not answer
        // fails the check and is not taken for "no streams".
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return -1;
        const QString ours =
            QString("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
        int streams = 0;
        // The listing has one block for each stream, divided by blank lines. The closing quote in
        // the searched text keeps process 123 from matching a stream of process 1234.
        for (const QString& stream : QString::fromUtf8(pactl.readAllStandardOutput()).split("\n\n"))
            streams += stream.contains(ours) && !stream.contains("Corked: yes");
        return streams;
    }

    // Takes the front pop-up, so it needs at least one open pop-up and expects the recorder to
    // have been opened before any alert. With something else in front the cast gives null.
    TitleWindow* frame() const
    {
        return qobject_cast<TitleWindow*>(PopUpLayer::forApplication()->popUps().front());
    }

    /// Whether a visible text of the window says this.
    bool isShown(const QString& text) const
    {
        // The text must match exactly and must not be empty: an item without a text property reads
        // as an empty string and would match.
        for (QQuickItem* item : visibleItemsOf<QQuickItem>())
            if (item->property("text").toString() == text && item->width() > 0 && item->height() > 0)
                return true;
        return false;
    }

    /// Record, with a microphone back, records from it without the warning; then the window closes.
    void recordsWithoutTheWarning(const QString& warning)
    {
        press("recordButton");
        EXPECT_TRUE(record->isRecording());
        EXPECT_FALSE(isShown(warning));
        // The stream opens a little after the click, so the count is waited for instead of being
        // read once.
        EXPECT_TRUE(runUntil([] { return openStreams("source-outputs") == 1; }));
        press("stopButton");
        frame()->requestClose();
        settle();
    }

    // Becomes null by itself when the window's view is destroyed, so a closed window leaves no
    // dangling pointer behind.
    QPointer<RecorderView> recorder;
};

TEST_F(RecorderWindow, AToneIntoTheMicrophoneIsRecordedDrawnCutAndSavedAsAnMp3OfThatPitchAndLength)
{
    registerProxies();
    open();
    EXPECT_EQ(recorder->currentState(), "minimized");
    EXPECT_EQ(recordPanel().skinState(), "record_minimized");
    press("maxButton");
    EXPECT_EQ(recorder->currentState(), "full");
    EXPECT_EQ(recordPanel().skinState(), "record_full");

    press("recordButton");
    ASSERT_TRUE(record->isRecording()) << log.lines().join("\n").toStdString();
    EXPECT_FALSE(isEnabled("playButton"));
    EXPECT_FALSE(isEnabled("saveButton"));
    EXPECT_EQ(recordPanel().mp3FileSizeText(), "Recording...");
    speak(stereoTone(523.25, 1.2));
    runFor(300);
    press("stopButton");
    EXPECT_FALSE(record->isRecording());
    clock.advance(100ms);
    EXPECT_TRUE(isEnabled("playButton"));
    EXPECT_TRUE(isEnabled("saveButton"));

    // A copy of the recording as it is now. The cut further down changes the proxy's buffer, while
    // this copy, and the pointer later taken into it, keep the full tone.
    const QByteArray recorded = *record->samples;
    EXPECT_NEAR(pitchOf(recorded), 523.25, 4);
    EXPECT_NEAR(loudSecondsOf(recorded), 1.2, 0.1);
    EXPECT_EQ(recordPanel().durationText(),
              QString("Duration %1s").arg(double(recorded.size()) / 352800, 0, 'f', 1));

    // Drawn in the recorded colour where the tone is, and flat where there was silence before it.
    WaveformRenderer& renderer = *recordPanel().waveformRenderer;
    // The whole recording is spread over 600 columns, and row 20 of 100 is reached only where the
    // wave is loud. The share of coloured columns is therefore the tone's share of the time: with
    // 1.5 s recorded, 1.2 s of tone should colour about 480 columns.
    renderer.showAll();
    const QImage drawn = renderer.renderWaveform(QSize(600, 100));
    int loudColumns = 0;
    for (int x = 0; x < 600; ++x)
        loudColumns += drawn.pixel(x, 20) == WaveformRenderer::RECORDED_COLOUR;
    const double recordedSeconds = double(recorded.size()) / 352800;
    EXPECT_NEAR(loudColumns / 600.0, 1.2 / recordedSeconds, 0.1);

    // Cut the first half of the tone away.
    const auto* values = reinterpret_cast<const float*>(recorded.constData());
    // Steps through the left channel, one frame at a time, to the first value of at least 0.05,
    // since the silence before the tone varies in length from run to run.
    qsizetype onset = 0;
    while (std::abs(values[onset * 2]) < 0.05f)
        ++onset;
    // Positions given to cut count single float values, two to a frame, not frames or bytes. 26460
    // frames are 0.6 s, so with the tone starting at frame 10000 the cut ends at value 72920 and
    // about 0.6 s of the 1.2 s tone is left.
    const double cutTo = double(onset + 26460) * 2;
    emit recordPanel().cut(0, cutTo);
    EXPECT_NEAR(loudSecondsOf(*record->samples), 0.6, 0.1);
    const QByteArray kept = *record->samples;

    save();
    EXPECT_EQ(recorder->currentState(), "full");
    EXPECT_EQ(adaptor.names, QStringList({QString()}));
    const QByteArray decoded = decode(adaptor.saved.front());
    EXPECT_NEAR(pitchOf(decoded), 523.25, 4);
    // MP3 stores whole frames of 1152 samples, about 26 ms at 44100 Hz, so the decoded length
    // cannot match exactly. The tolerance covers a little more than two such frames.
    EXPECT_NEAR(double(decoded.size()) / 352800, double(kept.size()) / 352800, 0.06);
    EXPECT_EQ(*record->samples, kept) << "Encoding leaves the recording as it was";
}

TEST_F(RecorderWindow, TheMeterThatShowsRisesWhileSoundReachesTheMicrophoneAtEitherSize)
{
    registerProxies();
    open();
    press("recordButton");
    ASSERT_TRUE(record->isRecording());
    for (const char* size : {"minimized", "full"}) {
        if (QString(size) == "full")
            press("maxButton");
        const QList<LevelMeter*> meters = visibleItemsOf<LevelMeter>();
        // Exactly one meter may be visible at either size, and the next check makes sure it is the
        // one the panel currently holds, not one left from the other size.
        ASSERT_EQ(meters.size(), 1) << size;
        const LevelMeter& meter = *meters.front();
        EXPECT_EQ(&meter, recordPanel().levelMeter.get()) << size;
        if (QString(size) == "full") {
            EXPECT_GT(meter.height(), 120) << "Beside the waveform";
        }

        // A second of a tone is played into the microphone while the window is watched.
        const QString path = writeFile("spoken.wav", Wav{44100, 2, stereoTone(440, 1.5)}.write());
        // The tone plays from a separate process, so this loop is free to keep the window running
        // and to grab it every 100 ms.
        QProcess speaker;
        speaker.start("paplay", {"--device=voice", path});
        ASSERT_TRUE(speaker.waitForStarted());
        double mostLit = 0;
        // The bar moves with the sound, so the brightest picture decides. The loop ends early once
        // enough is lit, and at the latest when the tone is over.
        while (speaker.state() != QProcess::NotRunning && mostLit < 0.3) {
            runFor(100);
            mostLit = std::max(mostLit, litShareOf(pictureOf(meter)));
        }
        // The loop may leave while the tone is still playing. Waiting for its end keeps the
        // leftover from lighting the meter in the round for the next size.
        speaker.waitForFinished();
        EXPECT_GT(mostLit, 0.3) << size;
    }
    press("stopButton");
}

TEST_F(RecorderWindow, SaveOnceNewHasClearedTheRecordingSavesNothingAndRaisesNoError)
{
    registerProxies();
    open();
    press("maxButton");
    press("recordButton");
    runFor(300);
    press("stopButton");
    clock.advance(100ms);
    press("newButton");
    ASSERT_TRUE(record->samples->isEmpty());

    // Save can still be pressed with an empty recording, since press() insists on an enabled
    // button. The empty case therefore has to be handled after the click.
    press("saveButton");
    clock.advance(500ms);
    // Gives an encoding that had been started time to deliver its file, so that the empty list
    // below means something.
    runFor(300);
    EXPECT_TRUE(adaptor.saved.empty());
    EXPECT_EQ(recorder->currentState(), "full");
}

TEST_F(RecorderWindow, PlaybackReachesTheSpeaker)
{
    registerProxies();
    *record->samples = stereoTone(330, 1.0);
    // Played through the proxy without a window. The action waits for the completion message, and
    // listenTo goes on for only 300 ms after it, so a message sent well before the end of the tone
    // would show as a shorter sound.
    const QByteArray heard = listenTo([&] {
        record->play();
        EXPECT_TRUE(record->isPlaying());
        EXPECT_TRUE(runUntil(
            [&] { return journal->entries.contains("recorder/playing_complete recorder/record_proxy"); }));
    });
    EXPECT_NEAR(pitchOf(heard), 330, 3);
    // All of it, the end included, was heard before the playback reported that it was over.
    EXPECT_NEAR(loudSecondsOf(heard), 1.0, 0.03);
    EXPECT_FALSE(record->isPlaying());
}

TEST_F(RecorderWindow, ARangeIsHeardToItsEnd)
{
    registerProxies();
    *record->samples = stereoTone(440, 1.0);
    // Five requests' worth, from 0.2 s on: the last request ends where the range does.
    const double left = 0.2 * 44100 * 2;
    // Positions count float values: the range starts at value 17640, which is frame 8820. The 1.0
    // s buffer has 35280 frames after that, so five requests fit only while FramesPerRequest is at
    // most 7056.
    const double right = left + 5 * AudioProxy::FramesPerRequest * 2;
    const QByteArray heard = listenTo([&] {
        record->play(left, right);
        // Waits on the playing state because no completion message is sent when a range ends, as
        // the last check of this test confirms.
        EXPECT_TRUE(runUntil([&] { return !record->isPlaying(); }));
    });
    EXPECT_NEAR(pitchOf(heard), 440, 3);
    EXPECT_NEAR(loudSecondsOf(heard), (right - left) / 2 / 44100, 0.03);
    EXPECT_FALSE(journal->entries.contains("recorder/playing_complete recorder/record_proxy"))
        << "A range ends as a stop does";
}

TEST_F(RecorderWindow, AComparisonLoadsTheModelBelowTheRecordingAndComesBackToCompare)
{
    registerProxies();
    open();
    press("maxButton");
    EXPECT_FALSE(recordPanel().isCompareEnabled());
    const QString url = QUrl::fromLocalFile(sourcePath("samples/media/model-recording.mp3")).toString();
    facade.sendNotification(JXNotifications::AUDIO_PLAYED, url);
    EXPECT_TRUE(recordPanel().isCompareEnabled());

    press("compareButton");
    EXPECT_EQ(recorder->currentState(), "progress");
    EXPECT_EQ(recorder->progressText(), "Loading MP3...");
    ASSERT_TRUE(runUntil([&] { return recorder->currentState() != "progress"; }));
    settle();
    EXPECT_EQ(recorder->currentState(), "compare");
    EXPECT_TRUE(journal->entries.contains("recorder/compare_to"));
    ASSERT_TRUE(recorder->compareWaveformView);
    WaveformView& comparison = *recorder->compareWaveformView;
    EXPECT_EQ(comparison.skinState(), "playback_full");
    // More than three seconds of decoded sound, at 352800 bytes a second.
    EXPECT_GT(comparison.samples()->size(), 3 * 352800);
    // Compares the pointers, not the bytes: the panel shows the model proxy's own buffer, not a
    // copy of it.
    EXPECT_EQ(comparison.samples(), model->samples);
    EXPECT_GT(comparison.mapToScene({0, 0}).y(), recordPanel().mapToScene({0, 0}).y())
        << "The model comes below the learner's recording";

    // The model is drawn in its own colour, not in the learner's.
    const QImage drawn = pictureOf(*comparison.waveformRenderer);
    // On average more than four pixels of the model's colour in each column, which a flat, thin
    // line would not give.
    EXPECT_GT(pixelsOf(drawn, WaveformRenderer::MODEL_COLOUR), drawn.width() * 4);
    EXPECT_EQ(pixelsOf(drawn, WaveformRenderer::RECORDED_COLOUR), 0);
    EXPECT_EQ(pixelsOf(drawn, WaveformRenderer::RECORDING_COLOUR), 0);

    // An exercise that starts forgets the model.
    facade.sendNotification(JXNotifications::EXERCISE_STARTED);
    EXPECT_FALSE(recordPanel().isCompareEnabled());
}

TEST_F(RecorderWindow, EveryStateFitsTheWindowAtEachSizeAndTheModelOffersNoWindowButtons)
{
    registerProxies();
    *record->samples = stereoTone(440, 10);
    // This text hides the fixture's model proxy inside this test.
    const QString model = QUrl::fromLocalFile(sourcePath("samples/media/model-recording.mp3")).toString();
    const auto visibleButtons = [](WaveformView& panel) {
        QStringList names;
        // The names come out in this order, and the list compared further down depends on it.
        for (Part<Button>* part : {&panel.minButton, &panel.maxButton, &panel.helpButton})
            if (*part && (*part)->item()->isVisible())
                names << part->name();
        return names;
    };
    for (const QSize size : {QSize(1024, 768), QSize(1280, 800), QSize(768, 1024)}) {
        window.resize(size);
        open();
        // Brings the window into a state from the one before it in the list, so the order of that
        // list matters. A newly opened window is already minimized and needs no click, while the
        // second "minimized" comes from "full" and uses the button. "progress" and "nomic" are set
        // off by sending the proxies' notifications, with no real load or missing device behind
        // them.
        const auto enter = [&](const QString& state) {
            if (state == "full")
                press("maxButton");
            else if (state == "minimized" && recorder->currentState() == "full")
                press("minButton");
            else if (state == "compare") {
                facade.proxy<DataProxy>().set(LAST_PLAYED_AUDIO_KEY, model);
                press("compareButton");
                // A failure here leaves only the lambda. The comparison of the state after enter()
                // is what ends the test.
                ASSERT_TRUE(runUntil([&] { return recorder->currentState() != "progress"; }));
            } else if (state == "progress")
                facade.sendNotification(MP3_LOAD_START, {}, MODEL_PROXY_NAME);
            else if (state == "nomic")
                facade.sendNotification(NO_MICROPHONE, {}, RECORD_PROXY_NAME);
            settle();
        };
        for (const QString state :
             {"minimized", "full", "minimized", "full", "compare", "progress", "nomic"}) {
            enter(state);
            ASSERT_EQ(recorder->currentState(), state);
            shoot(state);
            const QString where = state + QString(" at %1x%2").arg(size.width()).arg(size.height());
            const QRectF screen(QPointF(0, 0), size);
            const QQuickItem* frame = PopUpLayer::forApplication()->popUps().front();
            EXPECT_TRUE(screen.contains(frame->mapRectToScene(frame->boundingRect()))) << where.toStdString();
            // Each part lies whole inside the screen and inside the panel that holds it.
            QList<std::pair<QQuickItem*, QRectF>> pending{{recorder.data(), screen}};
            while (!pending.isEmpty()) {
                // The room is the area in window coordinates that an item must not leave. It
                // starts as the screen, is handed down unchanged, and is narrowed to a panel's own
                // rectangle for everything inside a WaveformView. A button at the panel's edge can
                // thus fail even though it is well inside 1024 x 768.
                const auto [item, room] = pending.takeFirst();
                if (!item->isVisible() || item->opacity() == 0 || item->width() == 0)
                    continue;
                const QRectF place = item->mapRectToScene(item->boundingRect());
                // Unnamed items are not checked themselves, but the walk still goes through them
                // to their children.
                if (!item->objectName().isEmpty()) {
                    EXPECT_TRUE(screen.contains(place) && room.contains(place))
                        << item->objectName().toStdString() << " in " << where.toStdString();
                }
                if (item->objectName() == "richText") {
                    // A text that was cut short stays inside its bounds, so the geometry checks
                    // above cannot notice it.
                    EXPECT_FALSE(item->property("truncated").toBool()) << where.toStdString();
                }
                for (QQuickItem* child : item->childItems())
                    pending.append({child, qobject_cast<WaveformView*>(item) ? place : room});
            }
            if (state == "compare") {
                ASSERT_TRUE(recorder->compareWaveformView);
                EXPECT_EQ(visibleButtons(*recorder->compareWaveformView), QStringList())
                    << "The window hears only the record panel's size and help";
                EXPECT_EQ(visibleButtons(recordPanel()), QStringList({"minButton", "helpButton"}));
            }
        }
        // Each size needs a window of its own: the next round expects to begin minimized, with its
        // frame as the front pop-up.
        qobject_cast<TitleWindow*>(PopUpLayer::forApplication()->popUps().front())->requestClose();
        settle();
    }
}

TEST_F(RecorderWindow, AModelThatIsMissingOrNotAnMp3IsReportedAndTheWindowGoesBack)
{
    registerProxies();
    open();
    // One path names a file that was never written, the other a file that exists but holds plain
    // text, so reading and decoding each get their turn to fail.
    const QString cases[] = {folder.filePath("gone.mp3"), writeFile("words.mp3", "Just words.")};
    for (const QString& path : cases) {
        facade.proxy<DataProxy>().set(LAST_PLAYED_AUDIO_KEY, QUrl::fromLocalFile(path).toString());
        press("compareButton");
        ASSERT_TRUE(runUntil([&] { return recorder->currentState() != "progress"; }));
        // A failed load still ends in "compare", not in the state from before the click, and the
        // second round presses the button from there.
        EXPECT_EQ(recorder->currentState(), "compare");
        EXPECT_THAT(alertMessage().toStdString(),
                    testing::HasSubstr("The model recording could not be loaded"));
        // The alert was opened last, so it is at the back of the list. If it stayed,
        // alertMessage() would find it again in the second round and pass without a new alert.
        PopUpLayer::forApplication()->removePopUp(PopUpLayer::forApplication()->popUps().back());
        settle();
    }
}

TEST_F(RecorderWindow, WithoutAMicrophoneTheWarningStaysAtEitherSizeUntilRecordFindsOne)
{
    const QString warning =
        "No microphone was found. Connect one, allow this app to use it, and press the red record button.";
    {
        NoMicrophone noMicrophone;
        // Kept in an optional so that the override can be ended in the middle of the block with
        // reset(). It must be in place before the proxies are registered, since the missing
        // microphone is already announced then.
        std::optional<SoundDevices::Override> devices(std::in_place, noMicrophone);
        registerProxies();
        EXPECT_TRUE(journal->entries.contains("recorder/no_microphone"));
        EXPECT_TRUE(record->getMicrophoneName().isEmpty());
        open();
        EXPECT_EQ(recorder->currentState(), "nomic");
        EXPECT_TRUE(isShown(warning));
        // Max comes up again after Record, and press() accepts only a visible, enabled button. The
        // sequence thus also shows that a Record that finds nothing leaves the size buttons
        // usable.
        for (const char* button : {"maxButton", "recordButton", "maxButton", "minButton", "recordButton"}) {
            press(button);
            EXPECT_TRUE(isShown(warning)) << "after " << button;
            EXPECT_FALSE(record->isRecording());
            EXPECT_TRUE(isEnabled("playButton"));
            EXPECT_TRUE(isEnabled("newButton"));
        }
        shoot("nomic-pressed");

        // A microphone plugged in now is found by the next Record, which records from it.
        devices.reset();
        press("maxButton");
        recordsWithoutTheWarning(warning);
    }
    {
        // Gone again while no window is open.
        NoMicrophone noMicrophone;
        const SoundDevices::Override devices(noMicrophone);
        // Called while the override still hides the devices, so that the proxy chooses again and
        // finds none. The override ends with this block, before the window is opened.
        record->setMicrophone(-1);
    }
    // A microphone plugged in meanwhile is found as the window opens again, and announced to everyone.
    open();
    EXPECT_TRUE(journal->entries.contains("recorder/got_microphone"))
        << journal->entries.join(", ").toStdString();
    EXPECT_FALSE(record->getMicrophoneName().isEmpty());
    EXPECT_EQ(recorder->currentState(), "minimized");
}

/// The machine's sound devices, with a microphone of the test's own, plugged into the sound server and
/// unplugged from it, as the only one.
class PlugInMicrophone : public SoundDevices {
public:
    // The process id keeps the sources of two test runs on the same sound server apart.
    const QString name = QString("unplugged-mic-%1").arg(QCoreApplication::applicationPid());

    // Unloads the source even when a failed assertion leaves the test early, as it would otherwise
    // stay in the sound server after the program ends.
    ~PlugInMicrophone() override { unplug(); }

    /// True once the sound layer lists it.
    bool plugIn()
    {
        // The command prints the number of the loaded module, which is kept because unloading
        // needs it. An empty answer means that nothing was loaded. The device list follows a
        // little later, so callers wait for isListed() as well.
        m_module =
            pactl({"load-module", "module-remap-source", "master=voice.monitor", "source_name=" + name});
        return !m_module.isEmpty();
    }
    void unplug()
    {
        // The number is cleared as it is handed over, so a second call, such as the destructor's
        // after an explicit unplug, does nothing.
        if (!m_module.isEmpty())
            pactl({"unload-module", std::exchange(m_module, {})});
    }
    bool isListed() const { return bool(listed()); }

    // Ignores the requested index and looks the device up afresh on each call, so the answer
    // follows plugging and unplugging at once.
    std::optional<QAudioDevice> input(int) override { return listed(); }

private:
    std::optional<QAudioDevice> listed() const
    {
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            if (device.id() == name.toUtf8())
                return device;
        return std::nullopt;
    }
    static QString pactl(const QStringList& arguments)
    {
        QProcess process;
        process.start("pactl", arguments);
        process.waitForFinished(5000);
        return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()).trimmed()
                                       : QString();
    }

    QString m_module;
};

TEST_F(RecorderWindow, AMicrophoneUnpluggedAfterARecordingShowsTheWarningAtRecordAndTheApplicationGoesOn)
{
    PlugInMicrophone microphone;
    const SoundDevices::Override devices(microphone);
    ASSERT_TRUE(microphone.plugIn());
    ASSERT_TRUE(runUntil([&] { return microphone.isListed(); }));
    registerProxies();
    open();
    press("maxButton");
    press("recordButton");
    ASSERT_TRUE(record->isRecording());
    speak(stereoTone(440, 0.3));
    press("stopButton");
    const qsizetype kept = record->samples->size();
    ASSERT_GT(kept, 0);

    microphone.unplug();
    // The sound layer learns of the removal with a delay. Pressing Record before that would test a
    // microphone that still counts as present.
    ASSERT_TRUE(runUntil([&] { return !microphone.isListed(); }));
    // Starting the microphone that has gone would hold the application for ever: if Record does not come
    // back, say so rather than wait for the test's time limit.
    std::promise<void> back;
    // A blocked main thread could not report anything itself, so a second thread waits up to 20 s
    // for the promise and then ends the whole process.
    std::thread watchdog([answer = back.get_future()] {
        if (answer.wait_for(20s) == std::future_status::timeout) {
            std::fprintf(stderr, "Record on an unplugged microphone froze the application\n");
            std::abort();
        }
    });
    press("recordButton");
    // Reached even if an assertion inside press() fails, since that returns only from press(). The
    // join must come before the thread object goes out of scope, because destroying a thread that
    // can still be joined terminates the program.
    back.set_value();
    watchdog.join();
    EXPECT_FALSE(record->isRecording());
    const QString warning = recorder->microphoneWarning();
    EXPECT_TRUE(warning.startsWith("No microphone was found.")) << warning.toStdString();
    EXPECT_TRUE(isShown(warning));
    EXPECT_EQ(openStreams("source-outputs"), 0);
    EXPECT_EQ(record->samples->size(), kept) << "the recording stays";
    press("maxButton");
    EXPECT_TRUE(isShown(warning)) << "the window still answers, and still warns";

    // Plugged in again, it is found by the next Record.
    ASSERT_TRUE(microphone.plugIn());
    ASSERT_TRUE(runUntil([&] { return microphone.isListed(); }));
    recordsWithoutTheWarning(warning);
}

TEST_F(RecorderWindow, ClosingTheWindowStopsTheMicrophoneAndThePlaybackAndTheNextShowsTheRecording)
{
    registerProxies();
    *model->samples = stereoTone(330, 30);
    // Each entry looks up its button or frame when it is called, so it acts on the window opened
    // in that round.
    const std::function<void()> closings[] = {
        [&] { tap(find("closeButton")); },
        // As the next exercise closes every pop-up.
        [&] { frame()->requestClose(); },
    };
    for (const auto& close : closings) {
        open();
        press("recordButton");
        ASSERT_TRUE(record->isRecording());
        speak(stereoTone(523.25, 0.4));
        EXPECT_EQ(openStreams("source-outputs"), 1);
        // The model lasts 30 s, far longer than a round, so the playback can only have ended
        // because the window was closed.
        model->play();
        ASSERT_TRUE(runUntil([] { return openStreams("sink-inputs") == 1; }));

        close();
        settle();
        EXPECT_TRUE(PopUpLayer::forApplication()->popUps().isEmpty());
        EXPECT_FALSE(record->isRecording());
        EXPECT_FALSE(model->isPlaying());
        EXPECT_TRUE(runUntil([] {
            return openStreams("source-outputs") == 0 && openStreams("sink-inputs") == 0;
        })) << "the sound server still holds a stream";
        const qsizetype kept = record->samples->size();
        // 70560 bytes, or half of the 0.4 s that was spoken, which leaves room for the delay of
        // the sound server.
        EXPECT_GT(kept, 0.2 * 352800) << "what was recorded stays";
        runFor(400);
        EXPECT_EQ(record->samples->size(), kept) << "nothing more is captured";

        open();
        EXPECT_FALSE(recordPanel().isRecording());
        EXPECT_EQ(recordPanel().durationText(),
                  QString("Duration %1s").arg(double(kept) / 352800, 0, 'f', 1));
        // The size is estimated from the sample bytes at 22000 to the kilobyte, rounded to the
        // nearest whole number: 0.4 s is 141120 bytes, which gives 6.4 and shows as 6kb.
        EXPECT_EQ(recordPanel().mp3FileSizeText(),
                  QString("MP3 file size %1kb").arg(qint64(std::floor(double(kept) / 22000 + 0.5))));
        for (const char* button : {"playButton", "newButton", "recordButton"})
            EXPECT_TRUE(isEnabled(button)) << button;
        // Empties the recording, so that the second way of closing is measured from nothing.
        press("newButton");
        frame()->requestClose();
        settle();
    }
}

TEST_F(RecorderWindow, AGreyedButtonTakesTheClickAndTheScreenBehindHearsNothing)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\n"
                      "Button { property int taps: 0; onClicked: taps++ }",
                      QUrl());
    std::unique_ptr<QQuickItem> behind(qobject_cast<QQuickItem*>(component.create()));
    // This sets only the visual parent; the unique_ptr still owns the button. It is added before
    // the recorder opens and fills the window, so any click that falls through would land on it.
    behind->setParentItem(window.contentItem());
    behind->setSize(window.size());
    registerProxies();
    open();
    press("maxButton");
    press("recordButton");
    ASSERT_TRUE(record->isRecording());
    for (const char* name : {"playButton", "pauseButton", "newButton", "saveButton"}) {
        ASSERT_FALSE(isEnabled(name)) << name;
        // press() refuses disabled buttons, so the click is made with tap().
        tap(button(name));
    }
    EXPECT_EQ(behind->property("taps").toInt(), 0);
    EXPECT_TRUE(record->isRecording());
    press("stopButton");
    frame()->requestClose();
    settle();
    // With the recorder gone, the same button does count a tap. This shows that the zero above
    // came from the recorder taking the clicks and not from a button that never reacts.
    tap(behind.get());
    EXPECT_EQ(behind->property("taps").toInt(), 1);
}

TEST_F(RecorderWindow, AMovedWindowStaysWholeOnTheScreenWhenTheApplicationTurns)
{
    registerProxies();
    open();
    press("maxButton");
    // Dragged by its title against the right edge.
    QQuickItem* area = find("moveArea");
    const QPoint from = area->mapToScene(QPointF(20, area->height() / 2)).toPoint();
    const int right = int(frame()->mapToScene(QPointF(frame()->width(), 0)).x());
    // A little past it: the window stops at the edge.
    const QPoint to = from + QPoint(1024 - right + 50, 0);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, (from + to) / 2);
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    settle();
    ASSERT_NEAR(frame()->mapToScene(QPointF(frame()->width(), 0)).x(), 1024, 1);

    // The frame ended at x = 1024, so on a screen 768 wide it would stick out by 256 if it were
    // not moved back.
    window.resize(768, 1024);
    settle();
    shoot("turned");
    const QRectF screen(0, 0, 768, 1024);
    const QList<QQuickItem*> parts{find("closeButton"), button("minButton"), find("helpButton"),
                                   recordPanel().levelMeter.get(), frame()};
    for (QQuickItem* part : parts)
        EXPECT_TRUE(screen.contains(part->mapRectToScene(part->boundingRect())))
            << part->objectName().toStdString();
}

TEST_F(RecorderWindow, ClosingTheWindowDuringAnEncodingLosesNoRecording)
{
    registerProxies();
    *record->samples = stereoTone(440, 3.0);
    open();
    press("saveButton");
    EXPECT_EQ(recorder->currentState(), "progress");
    qobject_cast<TitleWindow*>(PopUpLayer::forApplication()->popUps().front())->requestClose();
    settle();
    EXPECT_TRUE(PopUpLayer::forApplication()->popUps().isEmpty());

    // The half second passes only after the window has gone, so the encoding starts and delivers
    // its file with no view to report to.
    clock.advance(500ms);
    ASSERT_TRUE(runUntil([&] { return !adaptor.saved.isEmpty(); }));
    EXPECT_NEAR(pitchOf(decode(adaptor.saved.front())), 440, 3);

    open();
    EXPECT_EQ(recorder->currentState(), "minimized");
    EXPECT_EQ(recordPanel().samples(), record->samples) << "The next window shows the same recording";
    // 3 s are 1058400 bytes, and divided by 22000 that gives 48.1.
    EXPECT_EQ(recordPanel().mp3FileSizeText(), "MP3 file size 48kb");
}

TEST_F(RecorderWindow, OutsideAnInstalledApplicationTheLearnerIsAskedBeforeTheFileIsSaved)
{
    device.playerType = "PlugIn";
    registerProxies();
    *record->samples = stereoTone(440, 1.0);
    open();
    press("saveButton");
    clock.advance(500ms);
    // save() would not do here: it waits for a saved file, and none comes until the question is
    // answered.
    ASSERT_TRUE(runUntil([&] { return alertMessage() == "Click OK to save your MP3 file"; }))
        << journal->entries.join("\n").toStdString();
    EXPECT_TRUE(adaptor.saved.isEmpty());
    tap(find("okButton"));
    EXPECT_EQ(adaptor.saved.size(), 1);
}

} // namespace vindemar::test
