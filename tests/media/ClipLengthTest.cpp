/*
 * Checks the playing time worked out from the first part of an MP3 file, first on frames built in
 * memory with a known length and then on a real clip. Whole frames are added up, and their time is
 * scaled from the bytes they fill to the size of the file.
 */
#include "media/ClipLength.h"

#include "tests/support/Sandbox.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vindemar::test {

namespace {

QByteArray readSample(const QString& path)
{
    QFile file(sourcePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Silent frames of MPEG-1 Layer III at 128 kbit/s and 44.1 kHz: 1152 samples, 417 bytes each.
QByteArray frames(int count)
{
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF), frame[1] = char(0xFB), frame[2] = char(0x90), frame[3] = char(0x64);
    return frame.repeated(count);
}

} // namespace

TEST(ClipLength, ScalesThePartThatHasArrivedUpToTheWholeFile)
{
    const double frameSeconds = 1152.0 / 44100;
    // 574 × 1152 samples at 44,100 a second last 14.99 s, so a file four times as large comes to
    // 59.98 s.
    const QByteArray quarter = frames(574); // 15 s
    EXPECT_NEAR(ClipLength::estimate(quarter, quarter.size() * 4), 574 * frameSeconds * 4, 1e-6);
    // The 200 spare bytes must stay out of the divisor as well as the time, or the result would
    // fall below the same 59.98 s.
    EXPECT_NEAR(ClipLength::estimate(quarter + quarter.left(200), quarter.size() * 4), 574 * frameSeconds * 4,
                1e-6)
        << "a frame that has not wholly arrived does not count";

    QByteArray tagged = QByteArray("ID3\x04\0\0\0\0\x01\x00", 10) + QByteArray(128, '\xFF') + frames(10);
    EXPECT_NEAR(ClipLength::framesIn(tagged).milliseconds, 10 * frameSeconds * 1000, 1e-6)
        << "a leading tag, even one full of sync-like bytes, is skipped";

    EXPECT_EQ(ClipLength::estimate(QByteArray(5000, 'x'), 20000), 0) << "not sound";
    EXPECT_EQ(ClipLength::estimate({}, 20000), 0);
    EXPECT_EQ(ClipLength::estimate(frames(3), -1), 0) << "a file of unknown size";
}

TEST(ClipLength, AQuarterOfARealClipGivesItsLength)
{
    const QByteArray clip = readSample("samples/content/harbour/media/platform-four.mp3");
    ASSERT_FALSE(clip.isEmpty());
    const double whole = ClipLength::framesIn(clip).milliseconds / 1000;
    EXPECT_NEAR(whole, 5.64, 0.1) << "as the media backend measures it";
    EXPECT_NEAR(ClipLength::estimate(clip.left(clip.size() / 4), clip.size()), whole, whole * 0.05);
}

} // namespace vindemar::test
