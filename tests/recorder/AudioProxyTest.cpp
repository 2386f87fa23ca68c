/*
 * Checks the rules by which the audio proxies cut, clear, measure, play and encode samples, with
 * notifications sent through the facade and recorded in the journal. Recordings are made of frames
 * that hold their own number, so what a cut has kept can be read straight from the samples.
 */
#include "tests/recorder/Recording.h"

namespace vindemar::test {

using namespace RecorderNotifications;

class AudioProxyRules : public Recording {
protected:
    AudioProxyRules() { registerProxies(); }

    /// A recording of that many frames, each frame holding its own number.
    void fill(int frames)
    {
        // A frame is two floats, left and right, of 4 bytes each. The buffer may start
        // uninitialized because the loop writes every value.
        QByteArray bytes(frames * 8, Qt::Uninitialized);
        auto* values = reinterpret_cast<float*>(bytes.data());
        for (int frame = 0; frame < frames; ++frame)
            values[2 * frame] = values[2 * frame + 1] = float(frame);
        *record->samples = bytes;
    }
    QList<int> frames() const
    {
        QList<int> numbers;
        const auto* values = reinterpret_cast<const float*>(record->samples->constData());
        // Only the first float of each frame is read, as fill() gives both the same number.
        for (qsizetype frame = 0; frame < record->samples->size() / 8; ++frame)
            numbers << int(values[2 * frame]);
        return numbers;
    }
};

TEST_F(AudioProxyRules, PositionsSnapForwardToAFrameBoundary)
{
    // Each result is the position, rounded to a whole number, plus its remainder by 4: 7 + 3 is
    // 10, 2.6 becomes 3 + 3 = 6, and -1 - 1 is -2.
    const std::pair<double, double> cases[] = {{0, 0}, {1, 2},  {2, 4},   {3, 6},   {4, 4}, {5, 6},
                                               {6, 8}, {7, 10}, {2.4, 4}, {2.6, 6}, {8, 8}, {-1, -2}};
    for (const auto& [position, snapped] : cases) {
        EXPECT_EQ(snapSamplePosition(position), snapped) << position;
    }
}

TEST_F(AudioProxyRules, TheLevelIsTwiceTheMeanAbsoluteSample)
{
    // The absolute values add up to 1.5, their mean is 0.375 and twice that is 0.75. Without
    // taking absolute values the sum would be 0.
    const float packet[] = {0.5f, -0.5f, 0.25f, -0.25f};
    EXPECT_DOUBLE_EQ(AudioProxy::levelOf(QByteArray(reinterpret_cast<const char*>(packet), sizeof packet)),
                     0.75);
}

TEST_F(AudioProxyRules, ACutTakesItsEndsInOrderAndWithinTheRecording)
{
    struct Case {
        double left, right;
        QList<int> kept;
    };
    // Positions count single floats, two to a frame, so 0 to 8 removes frames 0 to 3. Ends outside
    // the recording are drawn in: 4 to 1000 keeps frames 0 and 1, and -20 to 4 removes just those
    // two.
    const Case cases[] = {
        {0, 8, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {4, 1000, {0, 1}},
        {-20, 4, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        // Reversed ends cut the same range: they used to copy part of the recording twice.
        {8, 0, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& cut : cases) {
        fill(16);
        journal->entries.clear();
        facade.sendNotification(CUT_WAVEFORM, {cut.left, cut.right}, RECORD_PROXY_NAME);
        EXPECT_EQ(frames(), cut.kept) << cut.left << " to " << cut.right;
        // The command runs before the mediators hear of the cut.
        EXPECT_EQ(journal->entries, QStringList({"recorder/audio_bytes_ready recorder/record_proxy",
                                                 "recorder/cut_waveform recorder/record_proxy"}));
    }
}

TEST_F(AudioProxyRules, ACutOrAClearNamedForTheModelLeavesTheLearnersRecordingAlone)
{
    fill(16);
    *model->samples = *record->samples;
    facade.sendNotification(CUT_WAVEFORM, {0, 8}, MODEL_PROXY_NAME);
    // The cut takes 4 frames of 8 bytes from 128, which leaves 96.
    EXPECT_EQ(model->samples->size(), 96);
    facade.sendNotification(CLEAR_WAVEFORM, {}, MODEL_PROXY_NAME);
    EXPECT_TRUE(model->samples->isEmpty());
    EXPECT_EQ(record->samples->size(), 128);
}

TEST_F(AudioProxyRules, NothingPlaysOrEncodesWithoutARecording)
{
    record->play();
    EXPECT_FALSE(record->isPlaying());
    EXPECT_THAT([&] { record->encodeSamplesToMP3(); },
                FailsWith("Attempted to encode mp3 when there was no sample data loaded."));
    // Neither attempt may announce anything to the rest of the program.
    EXPECT_TRUE(journal->entries.isEmpty());
}

} // namespace vindemar::test
