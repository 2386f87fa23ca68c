/*
 * Feeds MP3 bytes to LAME's hip decoder and appends the frames they complete to the caller's
 * buffer as interleaved 16-bit samples. The decoder keeps an unfinished frame between calls, so
 * pieces must come in file order; the format is set by the first header parsed and then kept.
 */
#include "platform/sound/Mp3Frames.h"

#include <lame/lame.h>

#include <array>

namespace vindemar {

struct Mp3Frames::Decoder {
    hip_t hip = hip_decode_init();
    ~Decoder()
    {
        if (hip)
            hip_decode_exit(hip);
    }
};

Mp3Frames::Mp3Frames()
    : m_decoder(std::make_unique<Decoder>())
{
}

Mp3Frames::~Mp3Frames() = default;

bool Mp3Frames::decode(const QByteArray& piece, QByteArray& samples)
{
    if (!m_decoder->hip)
        return false;
    // One frame holds at most 1152 samples a channel.
    std::array<short, 1152> left{};
    std::array<short, 1152> right{};
    mp3data_struct header{};
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(piece.constData()));
    size_t size = size_t(piece.size());
    for (;;) {
        const int count =
            hip_decode1_headers(m_decoder->hip, bytes, size, left.data(), right.data(), &header);
        // The piece is taken whole by the first call; the later ones decode the frames it holds.
        bytes = nullptr, size = 0;
        if (count < 0)
            return false;
        // The decoder wants more bytes: the normal end of a piece, even when no frame was
        // completed.
        if (count == 0)
            return true;
        if (header.header_parsed && !m_format.isValid()) {
            m_format.setSampleFormat(QAudioFormat::Int16);
            m_format.setSampleRate(header.samplerate);
            m_format.setChannelCount(header.stereo == 1 ? 1 : 2);
        }
        if (!m_format.isValid())
            continue;
        const int channels = m_format.channelCount();
        // Samples go after what the caller already holds. A full stereo frame adds 1152 * 2 * 2 =
        // 4608 bytes, a mono one half of that.
        const qsizetype at = samples.size();
        samples.resize(at + qsizetype(count) * channels * qsizetype(sizeof(short)));
        auto* out = reinterpret_cast<short*>(samples.data() + at);
        for (int index = 0; index < count; ++index) {
            *out++ = left[size_t(index)];
            if (channels == 2)
                *out++ = right[size_t(index)];
        }
    }
}

} // namespace vindemar
