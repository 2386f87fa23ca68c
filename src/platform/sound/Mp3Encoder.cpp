/*
 * Encodes a WAV file of float samples to MP3 with LAME, either in one go through `encode` or in
 * steps that report progress through signals. Both ways use a `State`, which is opened once and
 * then encoded until it says it is done. The step-by-step way reports errors through `failed`,
 * while `encode` lets them reach its caller.
 */
#include "platform/sound/Mp3Encoder.h"

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/sound/Wav.h"

#include <lame/lame.h>

#include <cstring>

namespace vindemar {

struct Mp3Encoder::State {
    /// The file itself, whose samples are read where they lie.
    QByteArray file;
    // The offset and size of the samples are in bytes, counted within `file`.
    Wav::Layout wav{};
    lame_global_flags* lame = nullptr;
    qsizetype nextFrame = 0;
    QByteArray mp3;

    ~State()
    {
        // Also frees the encoder when `open` throws halfway, as the handle is stored before the
        // settings are checked.
        if (lame)
            lame_close(lame);
    }

    // A float takes 4 bytes, so 80000 bytes of stereo are 10000 frames.
    qsizetype frameCount() const { return wav.size / (4 * wav.channels); }

    /// Throws what LAME refuses.
    void open(const QByteArray& bytes)
    {
        const std::optional<Wav::Layout> layout = Wav::layoutOf(bytes);
        if (!layout)
            throw Error("The sound to encode is not a WAV file of float samples");
        file = bytes;
        wav = *layout;
        lame = lame_init();
        if (!lame)
            throw Error("The MP3 encoder could not start");
        lame_set_in_samplerate(lame, wav.sampleRate);
        lame_set_num_channels(lame, wav.channels);
        lame_set_mode(lame, wav.channels == 2 ? JOINT_STEREO : MONO);
        lame_set_brate(lame, wav.channels == 2 ? 128 : 64);
        lame_set_quality(lame, 5);
        lame_set_bWriteVbrTag(lame, 1);
        if (lame_init_params(lame) < 0)
            throw Error("The MP3 encoder refused the sound's format");
    }

    /// Encodes up to that many frames; true once the whole file is done.
    bool encode(qsizetype frames)
    {
        const qsizetype count = std::min(frames, frameCount() - nextFrame);
        if (count > 0) {
            const auto* samples =
                reinterpret_cast<const float*>(file.constData() + wav.offset) + nextFrame * wav.channels;
            // LAME's own worst case for one call: 10000 frames need room for 19700 bytes. The
            // surplus is cut off once the real size is known.
            const auto room = int(1.25 * double(count) + 7200);
            const qsizetype at = mp3.size();
            mp3.resize(at + room);
            auto* out = reinterpret_cast<unsigned char*>(mp3.data() + at);
            const int written =
                wav.channels == 2
                    ? lame_encode_buffer_interleaved_ieee_float(lame, samples, int(count), out, room)
                    : lame_encode_buffer_ieee_float(lame, samples, samples, int(count), out, room);
            if (written < 0)
                throw Error(QString("The MP3 encoder failed with code %1").arg(written));
            mp3.resize(at + written);
            nextFrame += count;
        }
        // The flush below closes the stream, so it has to wait for the last samples. An empty
        // sound comes straight to it.
        if (nextFrame < frameCount())
            return false;
        const qsizetype at = mp3.size();
        mp3.resize(at + 7200);
        const int written = lame_encode_flush(lame, reinterpret_cast<unsigned char*>(mp3.data() + at), 7200);
        mp3.resize(at + std::max(0, written));
        // The first frame was kept free for the tag that tells decoders the encoder's delay and padding,
        // so that the file decodes to the length that was recorded.
        unsigned char tag[2880];
        // Fetched after the flush, when the totals are final. It overwrites the start of `mp3`,
        // which is why the output is held back until the end.
        const size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
        if (tagSize > 0 && qsizetype(tagSize) <= mp3.size())
            std::memcpy(mp3.data(), tag, tagSize);
        return true;
    }
};

Mp3Encoder::Mp3Encoder() = default;
Mp3Encoder::~Mp3Encoder() = default;

void Mp3Encoder::start(const QByteArray& wav)
{
    m_state = std::make_unique<State>();
    try {
        m_state->open(wav);
    } catch (const Error& error) {
        m_state.reset();
        emit failed(messageOf(error));
        return;
    }
    emit progress(0);
    callLater(this, [this] { step(); });
}

QByteArray Mp3Encoder::encode(const QByteArray& wav)
{
    State state;
    state.open(wav);
    // Asking for all frames at once finishes the file in a single call.
    state.encode(state.frameCount());
    return state.mp3;
}

void Mp3Encoder::step()
{
    // A step may still be queued after the state has gone.
    if (!m_state)
        return;
    bool isDone = false;
    try {
        isDone = m_state->encode(FramesPerStep);
    } catch (const Error& error) {
        m_state.reset();
        emit failed(messageOf(error));
        return;
    }
    const qsizetype total = m_state->frameCount();
    if (!isDone) {
        // Rounded down, so it stays below 100 until the end: 44100 of 132300 frames give 33.
        emit progress(int(100 * m_state->nextFrame / std::max<qsizetype>(1, total)));
        callLater(this, [this] { step(); });
        return;
    }
    // The result is moved out and the state cleared before the signals, so that a listener may
    // start another encoding.
    const QByteArray mp3 = std::move(m_state->mp3);
    m_state.reset();
    emit progress(100);
    emit complete(mp3);
}

} // namespace vindemar
