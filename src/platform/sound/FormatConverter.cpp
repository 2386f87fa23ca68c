/*
 * Converts audio piece by piece in two passes: whole input frames are first mixed into the
 * output's channels as floats, then read at evenly spaced positions to give the new rate. Between
 * calls it keeps the bytes of an unfinished frame, the last mixed frame and the next reading
 * position, so that pieces join without a seam. Pieces of one stream must therefore come in order
 * to the same converter, and a new stream needs a new one.
 */
#include "platform/sound/FormatConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vindemar {

FormatConverter::FormatConverter(const QAudioFormat& from, const QAudioFormat& to)
    : m_from(from)
    , m_to(to)
    , m_previousFrame(std::max(1, to.channelCount()), 0.0f)
{
}

float FormatConverter::readSample(const char* data, QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return (float(static_cast<unsigned char>(*data)) - 128.0f) / 128.0f;
    case QAudioFormat::Int16: {
        qint16 value;
        // Copied rather than cast, since the bytes may lie at an address that is not aligned for
        // the type.
        std::memcpy(&value, data, sizeof value);
        return float(value) / 32768.0f;
    }
    case QAudioFormat::Int32: {
        qint32 value;
        std::memcpy(&value, data, sizeof value);
        // Divided as a double, because a float cannot hold all 32-bit integers exactly.
        return float(double(value) / 2147483648.0);
    }
    case QAudioFormat::Float: {
        float value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

void FormatConverter::writeSample(char* data, QAudioFormat::SampleFormat format, float value)
{
    // Without the clamp a value beyond 1 would overflow the integer types: 1.2 would become 39320
    // in 16 bits.
    const double clamped = std::clamp(double(value), -1.0, 1.0);
    switch (format) {
    case QAudioFormat::UInt8:
        *data = char(static_cast<unsigned char>(std::lround(clamped * 127.0 + 128.0)));
        break;
    case QAudioFormat::Int16: {
        const auto sample = qint16(std::lround(clamped * 32767.0));
        std::memcpy(data, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Int32: {
        const auto sample = qint32(std::llround(clamped * 2147483647.0));
        std::memcpy(data, &sample, sizeof sample);
        break;
    }
    case QAudioFormat::Float:
        // Floats pass unclipped, so that a level meter can still see clipping.
        std::memcpy(data, &value, sizeof value);
        break;
    default:
        break;
    }
}

QByteArray FormatConverter::convert(const QByteArray& input)
{
    if (isIdentity())
        return input;

    const int inChannels = std::max(1, m_from.channelCount());
    const int outChannels = std::max(1, m_to.channelCount());
    const int inBytes = m_from.bytesPerSample();
    const int outBytes = m_to.bytesPerSample();
    if (inBytes <= 0 || outBytes <= 0)
        return {};

    QByteArray data = m_partialFrame + input;
    const qsizetype frameBytes = qsizetype(inBytes) * inChannels;
    const qsizetype frames = data.size() / frameBytes;
    // With 4-byte frames, 10 bytes give 2 frames, and the last 2 bytes wait for the next piece.
    m_partialFrame = data.mid(frames * frameBytes);

    // The input's frames in the output's channels, led by the last frame of the previous piece.
    std::vector<float> mixed(size_t(frames + 1) * outChannels);
    std::copy(m_previousFrame.begin(), m_previousFrame.end(), mixed.begin());
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const char* at = data.constData() + frame * frameBytes;
        float* out = mixed.data() + (frame + 1) * outChannels;
        if (outChannels == 1) {
            float sum = 0;
            for (int channel = 0; channel < inChannels; ++channel)
                sum += readSample(at + channel * inBytes, m_from.sampleFormat());
            out[0] = sum / float(inChannels);
        } else {
            for (int channel = 0; channel < outChannels; ++channel) {
                // A mono input feeds all outputs. Otherwise channels map by number: outputs beyond
                // the input's channels stay silent, and surplus inputs are dropped.
                const int source = inChannels == 1 ? 0 : channel;
                out[channel] =
                    source < inChannels ? readSample(at + source * inBytes, m_from.sampleFormat()) : 0;
            }
        }
    }

    // Input frames per output frame: 22050 to 44100 Hz gives 0.5, so every other output frame lies
    // halfway between two input frames.
    const double step = double(m_from.sampleRate()) / double(m_to.sampleRate());
    QByteArray output;
    output.reserve(qsizetype(double(frames) / step + 2) * outBytes * outChannels);
    char sample[8];
    // Output frames fall between the previous piece's last frame, at 0, and this piece's last.
    while (m_position < double(frames)) {
        const auto before = qsizetype(std::floor(m_position));
        // As the position is below `frames`, this is at most `frames`, the last index in `mixed`.
        const qsizetype after = before + 1;
        const auto fraction = float(m_position - double(before));
        for (int channel = 0; channel < outChannels; ++channel) {
            const float a = mixed[size_t(before) * outChannels + channel];
            const float b = mixed[size_t(after) * outChannels + channel];
            writeSample(sample, m_to.sampleFormat(), a + (b - a) * fraction);
            output.append(sample, outBytes);
        }
        m_position += step;
    }
    // Index `frames` becomes index 0 of the next piece. With a step of 2 and 3 frames, outputs
    // fall at 0 and 2, the position ends at 4, and the next piece starts at 1.
    m_position -= double(frames);
    std::copy(mixed.end() - outChannels, mixed.end(), m_previousFrame.begin());
    return output;
}

} // namespace vindemar
