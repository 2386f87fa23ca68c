/*
 * Checks how the recorder shows sound: which span of samples the renderer displays, how following,
 * the playhead and the wheel move that span, which pixels come out, and how a panel answers its
 * proxy's notifications. Positions count single float values of interleaved stereo, so one second
 * at 44100 Hz is 88200 positions, and a right edge of -1 means the end of the recording. Apart
 * from the level meter's and the panel's, the tests drive a bare renderer over a sample array they
 * share with it.
 */
#include "platform/ui/TitleWindow.h"
#include "recorder/RecorderView.h"
#include "recorder/WaveformRenderer.h"
#include "services/notifications/JXNotifications.h"
#include "tests/recorder/Recording.h"

#include <QWheelEvent>

namespace vindemar::test {

using namespace RecorderNotifications;
using namespace std::chrono_literals;

class Waveform : public Recording {
protected:
    Waveform()
    {
        renderer.setSize({600, 122});
        renderer.setSampleRate(44100);
    }

    // Hands the renderer a new array and keeps the same shared pointer, so a test can append to
    // the samples later and have the renderer see the growth without another setData.
    void setSeconds(double seconds)
    {
        samples = std::make_shared<QByteArray>(stereoTone(220, seconds));
        renderer.setData(samples);
    }

    // Sends the event straight to the renderer. Only the vertical angle is filled in; 120 is one
    // notch of an ordinary wheel, and positive zooms in.
    void wheel(int delta)
    {
        QWheelEvent event({300, 50}, {300, 50}, {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&renderer, &event);
    }

    /// The samples held: a float for each channel of each frame.
    qsizetype sampleCount() const { return samples->size() / qsizetype(sizeof(float)); }

    WaveformRenderer renderer;
    Samples samples;
};

// Labels fall on whole seconds, with a step wide enough to keep them to five: 12.3 seconds would
// need thirteen labels at steps of 1 and seven at 2, so the step is 3. Times before zero lose
// their sign, and minutes start again at the hour, so 3605 seconds reads 0:05.
TEST_F(Waveform, TheTimeAxisLabelsWholeSecondsInUpToFiveSteps)
{
    struct Case {
        double left, right;
        QStringList labels;
    };
    const Case cases[] = {
        {0, 5 * 88200, {"0:00", "0:01", "0:02", "0:03", "0:04"}},
        {0, 12.3 * 88200, {"0:00", "0:03", "0:06", "0:09", "0:12"}},
        {-3 * 88200, 2 * 88200, {"0:03", "0:02", "0:01", "0:00", "0:01"}},
        {65 * 88200, 66 * 88200, {"1:05"}},
        {3605 * 88200, 3606 * 88200, {"0:05"}},
    };
    setSeconds(1);
    for (const Case& window : cases) {
        renderer.setLeftSample(window.left);
        renderer.setRightSample(window.right);
        QStringList labels;
        for (const auto& [x, label] : renderer.timeAxisLabels(600))
            labels << label;
        EXPECT_EQ(labels, window.labels) << window.left << " to " << window.right;
    }
}

TEST_F(Waveform, AFollowedRecordingGrowsFromTheLeftThenScrollsWithItsEnd)
{
    setSeconds(0);
    renderer.setLeftSample(0);
    // The width is given in frames here, so 5 * 44100 becomes a window of 441000 positions below.
    renderer.setShowSamples(5 * 44100);
    renderer.setRecording(true);
    EXPECT_EQ(renderer.waveColour(), WaveformRenderer::RECORDING_COLOUR);
    // 28 steps of a quarter second make 7 seconds, two more than the window holds, so it must have
    // scrolled by the end.
    for (int tick = 0; tick < 28; ++tick) {
        samples->append(stereoTone(220, 0.25));
        clock.advance(250ms);
    }
    EXPECT_EQ(renderer.rightSample(), double(sampleCount()));
    EXPECT_EQ(renderer.rightSample() - renderer.leftSample(), 441000);

    // A window that ends at the recording's end grows with it instead.
    renderer.showAll();
    samples->append(stereoTone(220, 1));
    clock.advance(250ms);
    EXPECT_EQ(renderer.leftSample(), 0);
    EXPECT_EQ(renderer.resolvedRight(), double(sampleCount()));
    renderer.setRecording(false);
    EXPECT_EQ(renderer.waveColour(), WaveformRenderer::RECORDED_COLOUR);
}

TEST_F(Waveform, APlayheadOutsideTheWindowShiftsItWhole)
{
    struct Case {
        double left, right, playhead, newLeft, newRight;
    };
    const Case cases[] = {
        {100000, 200000, 300000, 200000, 300000},
        {100000, 200000, 50000, 50000, 150000},
        // A window open to the end of the recording moves too, rather than growing.
        {100000, -1, 40000, 40000, 822000},
        {100000, -1, 150000, 100000, -1},
    };
    // Ten seconds are 882000 positions. The open window from 100000 is therefore 782000 wide, and
    // moved to 40000 it ends at 822000.
    setSeconds(10);
    for (const Case& test : cases) {
        renderer.setLeftSample(test.left);
        renderer.setRightSample(test.right);
        renderer.setPlayheadPosition(test.playhead);
        EXPECT_EQ(renderer.leftSample(), test.newLeft) << test.left << " to " << test.right;
        EXPECT_EQ(renderer.rightSample(), test.newRight) << test.left << " to " << test.right;
    }
}

TEST_F(Waveform, TheWheelZoomsAboutTheMiddleWithinTheRecording)
{
    setSeconds(10);
    renderer.setLeftSample(100000);
    // A width of 5996 is refused and 5998 accepted, which pins the limit. The accepted notch takes
    // 900 off each side, about 15 percent of the width.
    renderer.setRightSample(105996);
    wheel(120);
    EXPECT_EQ(renderer.rightSample() - renderer.leftSample(), 105996 - 100000) << "Too close to zoom in";
    renderer.setRightSample(105998);
    wheel(120);
    EXPECT_EQ(renderer.leftSample(), snapSamplePosition(100000 + 900));
    EXPECT_EQ(renderer.rightSample(), snapSamplePosition(105998 - 900));

    renderer.setLeftSample(1000);
    // Zooming out from 1000 short of either end would overshoot both, so the left edge stops at 0
    // and the right one becomes -1.
    renderer.setRightSample(double(sampleCount()) - 1000);
    wheel(-120);
    EXPECT_EQ(renderer.leftSample(), 0);
    EXPECT_EQ(renderer.rightSample(), -1);
}

TEST_F(Waveform, ColumnsHaveTheHeightOfTheirLoudnessAndAShortWindowIsDrawnAFrameAtATime)
{
    setSeconds(1);
    renderer.setPlaybackGain(std::nan(""));
    const QImage full = renderer.renderWaveform({600, 100});
    // A tone of amplitude 0.5 has a root mean square of about 0.35, at full gain 35 pixels each way.
    int height = 0;
    // Adds up the coloured pixels of one column: 35 above and 35 below the centre make the
    // expected 70.
    for (int y = 0; y < 100; ++y)
        height += full.pixel(300, y) == WaveformRenderer::MODEL_COLOUR;
    EXPECT_NEAR(height, 70, 4);

    renderer.setPlaybackGain(0);
    const QImage silent = renderer.renderWaveform({600, 100});
    EXPECT_EQ(silent.pixel(300, 20), 0xFFFFFFFF);
    EXPECT_EQ(silent.pixel(300, 50), WaveformRenderer::MODEL_COLOUR) << "The centre line marks the sound";

    renderer.setPlaybackGain(1);
    renderer.setLeftSample(0);
    // 200 positions are 100 stereo frames, six pixels for each at this width.
    renderer.setRightSample(200);
    const QImage close = renderer.renderWaveform({600, 100});
    EXPECT_EQ(close.pixel(599, 51), 0xFFFFFFFF) << "Nothing past the window's end";
}

TEST_F(Waveform, TheLevelMeterShowsItsShareOfTheBarAndLightsOnClipping)
{
    LevelMeter meter;
    meter.setData(0.5);
    EXPECT_EQ(meter.shownFraction(), 0.5);
    meter.setData(0);
    EXPECT_EQ(meter.shownFraction(), 0.5) << "Silence leaves the bar as it was";
    meter.setData(1.2);
    EXPECT_EQ(meter.shownFraction(), 1);
    EXPECT_EQ(meter.clipOpacity(), 1);
    // The clip light still burns after a full second and is out by 1.65 seconds.
    clock.advance(1000ms);
    EXPECT_EQ(meter.clipOpacity(), 1);
    clock.advance(650ms);
    EXPECT_EQ(meter.clipOpacity(), 0);
}

TEST_F(Waveform, APanelShowsItsOwnProxyAndNewBringsBackTheFirstFiveSeconds)
{
    // The ten seconds of sound are in the proxy before the recorder opens, so the panel's first
    // texts describe them: 160kb, or 16 for each second.
    registerProxies();
    *record->samples = stereoTone(220, 10);
    facade.sendNotification(JXNotifications::RECORDER_SHOW);
    settle();
    auto* window = qobject_cast<TitleWindow*>(PopUpLayer::forApplication()->popUps().front());
    auto* recorder = qobject_cast<RecorderView*>(window->content());
    WaveformView& panel = *recorder->recordWaveformView;
    EXPECT_EQ(panel.mp3FileSizeText(), "MP3 file size 160kb");
    EXPECT_EQ(panel.durationText(), "Duration 10.0s");
    EXPECT_TRUE(panel.isSaveEnabled());
    EXPECT_EQ(panel.recordButton->item()->property("accessibleName").toString(),
              "Record from " + record->getMicrophoneName());

    WaveformRenderer& drawn = *panel.waveformRenderer;
    // The notification's type names the proxy it concerns. The model's is sent first, while the
    // playhead still stands at -1, so a panel that ignored the type would be caught.
    facade.sendNotification(PLAYHEAD_POSITION, 88200.0, MODEL_PROXY_NAME);
    EXPECT_EQ(drawn.playheadPosition(), -1) << "The model's playhead is not this panel's";
    facade.sendNotification(PLAYHEAD_POSITION, 88200.0, RECORD_PROXY_NAME);
    EXPECT_EQ(drawn.playheadPosition(), 88200);

    emit panel.newWave();
    EXPECT_TRUE(record->samples->isEmpty());
    EXPECT_EQ(drawn.leftSample(), 0);
    // 441000 positions are five seconds, the width given even to an empty recording.
    EXPECT_EQ(drawn.rightSample(), 441000);
    EXPECT_EQ(drawn.leftSelection(), 1);
    EXPECT_EQ(drawn.rightSelection(), 1);
    EXPECT_EQ(panel.mp3FileSizeText(), "MP3 file size 0kb");
    EXPECT_EQ(panel.durationText(), "Duration 0.0s");
}

} // namespace vindemar::test
