/*
 * Checks the sound classes with generated sine tones instead of stored results: a tone goes
 * through a converter or through encoder and decoder, and its pitch and length are measured
 * afterwards. Length follows from the byte count, at 4 bytes a frame for mono floats and 8 for
 * stereo, 44100 frames a second. Encoder and decoder report through signals, so the tests connect
 * first, then start, then run the event loop until a result is in.
 */
#include "platform/sound/FormatConverter.h"
#include "platform/sound/Mp3Decoder.h"
#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/SoundDevices.h"
#include "platform/sound/Wav.h"
#include "tests/platform/sound/Tones.h"
#include "tests/support/Sandbox.h"

namespace vindemar::test {

namespace {

QAudioFormat formatOf(int rate, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

// A finished decoding sets either `frames` or `error`; if the time runs out, both stay empty.
struct Decoded {
    std::optional<QByteArray> frames;
    QString error;
    QList<qint64> progress;
};

Decoded decode(const QUrl& url)
{
    Mp3Decoder decoder;
    Decoded result;
    QObject::connect(&decoder, &Mp3Decoder::complete,
                     [&](const QByteArray& frames) { result.frames = frames; });
    QObject::connect(&decoder, &Mp3Decoder::failed, [&](const QString& error) { result.error = error; });
    QObject::connect(&decoder, &Mp3Decoder::progress,
                     [&](qint64 loaded, qint64) { result.progress << loaded; });
    // The signals are connected by now, so even a result sent from within load() would be caught.
    decoder.load(url);
    (void)runUntil([&] { return result.frames || !result.error.isEmpty(); });
    return result;
}

} // namespace

class Sound : public Sandbox {};

TEST_F(Sound, ADeviceFormatIsConvertedToMonoFloatsAt44100KeepingPitchAndLength)
{
    struct Case {
        int rate;
        int channels;
        QAudioFormat::SampleFormat sampleFormat;
    };
    // The rates lie above, below and at 44100, so the converter has to shrink, stretch and keep
    // the number of frames.
    for (const Case& from : {Case{48000, 2, QAudioFormat::Int16}, Case{16000, 1, QAudioFormat::Int32},
                             Case{22050, 2, QAudioFormat::UInt8}, Case{44100, 1, QAudioFormat::Float}}) {
        const QAudioFormat format = formatOf(from.rate, from.channels, from.sampleFormat);
        // The tone in the device's format, made through the converter the other way.
        FormatConverter toDevice(formatOf(44100, 2, QAudioFormat::Float), format);
        const QByteArray device = toDevice.convert(stereoTone(440, 1.0));

        FormatConverter converter(format, monoFloatFormat());
        // Pieces of 1001 bytes end inside a frame: with 4 bytes a frame that is 250 frames and 1
        // byte. The converter has to keep the rest for the next call, or the samples after it
        // would be shifted into noise.
        QByteArray mono;
        // In uneven pieces, as a device delivers them.
        for (qsizetype at = 0; at < device.size(); at += 1001)
            mono += converter.convert(device.mid(at, 1001));

        SCOPED_TRACE(from.rate);
        EXPECT_NEAR(pitchOf(mono, 1), 440, 3);
        // One second is 176400 bytes; the tolerance is 441 frames.
        EXPECT_NEAR(double(mono.size()) / 4 / 44100, 1.0, 0.01);
    }
}

TEST_F(Sound, AWavIsEncodedToMp3InStepsThatReportProgressAndDecodesToTheSamePitchAndLength)
{
    const QByteArray wav = Wav{44100, 2, stereoTone(660, 2.5)}.write();
    Mp3Encoder encoder;
    QList<int> progress;
    QByteArray mp3;
    QObject::connect(&encoder, &Mp3Encoder::progress, [&](int percent) { progress << percent; });
    QObject::connect(&encoder, &Mp3Encoder::complete, [&](const QByteArray& bytes) { mp3 = bytes; });
    encoder.start(wav);
    EXPECT_TRUE(mp3.isEmpty()) << "The encoding leaves the event loop free between its steps";
    ASSERT_TRUE(runUntil([&] { return !mp3.isEmpty(); }));

    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    // Besides 0 and 100 at least two more reports must come, so the work can't be done in a single
    // step.
    EXPECT_GE(progress.size(), 4);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(Mp3Decoder::looksLikeMp3(mp3));

    const QString path = writeFile("tone.mp3", mp3);
    const Decoded decoded = decode(QUrl::fromLocalFile(path));
    ASSERT_TRUE(decoded.frames) << decoded.error.toStdString();
    EXPECT_NEAR(pitchOf(*decoded.frames), 660, 3);
    // MP3 stores sound in blocks, 1152 frames or 26 ms each at this rate, so padding keeps the
    // length from being exact. The tolerance is a little over two blocks.
    EXPECT_NEAR(double(decoded.frames->size()) / 8 / 44100, 2.5, 0.06);
}

TEST_F(Sound, AnEncoderGivenSomethingElseThanItsWavFailsWithAReason)
{
    Mp3Encoder encoder;
    QString error;
    QObject::connect(&encoder, &Mp3Encoder::failed, [&](const QString& message) { error = message; });
    // The failure is expected from within start(), as no event loop runs before the checks.
    encoder.start("RIFF not really");
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("not a WAV"));
    EXPECT_FALSE(encoder.isRunning());
}

TEST_F(Sound, AMonoModelAt22050IsDecodedToStereoAt44100)
{
    const Decoded decoded = decode(QUrl::fromLocalFile(sourcePath("samples/media/model-recording.mp3")));
    ASSERT_TRUE(decoded.frames) << decoded.error.toStdString();
    // The sample says one sentence in about four seconds.
    const double seconds = double(decoded.frames->size()) / 8 / 44100;
    // The lower bound also shows that both conversions took place. Counted as 44100 stereo, four
    // seconds left at 22050 would measure two, and left in mono as well, one.
    EXPECT_GT(seconds, 3);
    EXPECT_LT(seconds, 5);
    EXPECT_FALSE(decoded.progress.isEmpty());
    const auto* values = reinterpret_cast<const float*>(decoded.frames->constData());
    // Left and right of frame 30000, about 0.68 seconds in.
    EXPECT_EQ(values[2 * 30000], values[2 * 30000 + 1]) << "Both channels carry the mono voice";
}

TEST_F(Sound, AModelThatIsMissingOrNotAnMp3FailsWithAReason)
{
    const Decoded missing = decode(QUrl::fromLocalFile(folder.filePath("nothing.mp3")));
    EXPECT_FALSE(missing.frames);
    EXPECT_THAT(missing.error.toStdString(), testing::HasSubstr("could not be loaded"));

    // The file's name ends in .mp3, so the refusal has to come from its content.
    const Decoded text = decode(QUrl::fromLocalFile(writeFile("notes.mp3", "These are my notes.\n")));
    EXPECT_FALSE(text.frames);
    EXPECT_THAT(text.error.toStdString(), testing::HasSubstr("is not an MP3 file"));
}

} // namespace vindemar::test
