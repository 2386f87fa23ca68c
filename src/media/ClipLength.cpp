/*
 * Adds up the playing time of MPEG audio frame by frame, reading headers only and decoding no
 * sound. framesIn skips a leading tag, then steps from header to header by the length that frameAt
 * works out. estimate scales the result to the size of the whole file.
 */
#include "media/ClipLength.h"

#include <array>
#include <optional>

namespace vindemar {

namespace {

/// One frame of MPEG audio, read from its four-byte header.
struct Frame {
    int bytes = 0;
    double milliseconds = 0;
};

std::optional<Frame> frameAt(const uchar* header)
{
    if (header[0] != 0xFF || (header[1] & 0xE0) != 0xE0)
        return {};
    const int version = (header[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (header[1] >> 1) & 3;   // 1: III, 2: II, 3: I
    const int bitrateIndex = header[2] >> 4;
    const int rateIndex = (header[2] >> 2) & 3;
    const int padding = (header[2] >> 1) & 1;
    // These codes are reserved or name no bitrate, so no frame length can be worked out from them.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    static constexpr std::array<std::array<int, 15>, 5> kilobits{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // 2 and 2.5, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // 2 and 2.5, II and III
    }};
    static constexpr std::array<int, 3> rates{44100, 48000, 32000};
    const bool first = version == 3;
    const int table = first ? 3 - layer : (layer == 3 ? 3 : 4);
    const int bitrate = kilobits[size_t(table)][size_t(bitrateIndex)] * 1000;
    const int rate = rates[size_t(rateIndex)] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int samples = layer == 3 ? 384 : (layer == 1 && !first) ? 576 : 1152;
    const int bytes =
        layer == 3 ? (12 * bitrate / rate + padding) * 4 : samples / 8 * bitrate / rate + padding;
    return Frame{bytes, 1000.0 * samples / rate};
}

} // namespace

ClipLength::Frames ClipLength::framesIn(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype at = 0;
    if (bytes.size() >= 10 && bytes.startsWith("ID3")) {
        // Seven bits count in each size byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        const qsizetype size =
            (data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F);
        at = 10 + size + ((data[5] & 0x10) ? 10 : 0);
    }
    // A tag may be longer than what has arrived; the end then stays within the bytes and no frame
    // is read.
    Frames frames{0, std::min(at, bytes.size())};
    while (at + 4 <= bytes.size()) {
        const std::optional<Frame> frame = frameAt(data + at);
        if (!frame) {
            // Stray bytes between frames.
            ++at;
            continue;
        }
        // A frame that is cut off adds neither time nor bytes, which keeps the two in step.
        if (at + frame->bytes > bytes.size())
            break;
        at += frame->bytes;
        frames.milliseconds += frame->milliseconds;
        frames.end = at;
    }
    return frames;
}

double ClipLength::estimate(const QByteArray& arrived, qint64 total)
{
    const Frames frames = framesIn(arrived);
    if (frames.milliseconds <= 0 || frames.end <= 0 || total <= 0)
        return 0;
    // 16000 bytes holding 1000 ms make 16 bytes per ms, so a file of 480000 bytes lasts 30 s.
    return double(total) / (double(frames.end) / frames.milliseconds) / 1000;
}

} // namespace vindemar
