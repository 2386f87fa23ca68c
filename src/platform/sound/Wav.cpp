/*
 * Writes and reads float WAV files with one fixed 44-byte header, the samples following directly.
 * `read` relies on `layoutOf` for the checks and then copies the samples out; a file with further
 * chunks before its data is refused.
 */
#include "platform/sound/Wav.h"

#include <QtEndian>

namespace vindemar {

namespace {

void put32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void put16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

constexpr quint16 FloatFormat = 3;

} // namespace

QByteArray Wav::write() const
{
    QByteArray bytes;
    bytes.reserve(samples.size() + 44);
    bytes.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(bytes, quint32(36 + samples.size()));
    bytes.append("WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, FloatFormat);
    put16(bytes, quint16(channels));
    put32(bytes, quint32(sampleRate));
    // Bytes per second: 44100 * 2 * 4 = 352800 for the default format.
    put32(bytes, quint32(sampleRate * channels * 4));
    put16(bytes, quint16(channels * 4));
    put16(bytes, 32);
    bytes.append("data");
    put32(bytes, quint32(samples.size()));
    bytes.append(samples);
    return bytes;
}

std::optional<Wav::Layout> Wav::layoutOf(const QByteArray& bytes)
{
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt ")
        return std::nullopt;
    const char* data = bytes.constData();
    if (qFromLittleEndian<quint16>(data + 20) != FloatFormat || qFromLittleEndian<quint16>(data + 34) != 32
        || bytes.mid(36, 4) != "data")
        return std::nullopt;
    Layout layout;
    layout.channels = qFromLittleEndian<quint16>(data + 22);
    layout.sampleRate = int(qFromLittleEndian<quint32>(data + 24));
    if (layout.channels < 1 || layout.channels > 2 || layout.sampleRate <= 0)
        return std::nullopt;
    // The header may promise more than the bytes hold, as in a file cut short; the smaller size
    // counts.
    const qsizetype size = std::min<qsizetype>(qFromLittleEndian<quint32>(data + 40), bytes.size() - 44);
    layout.offset = 44;
    // Only whole frames are kept: 1003 bytes of stereo become 1003 - 3 = 1000.
    layout.size = size - size % (4 * layout.channels);
    return layout;
}

std::optional<Wav> Wav::read(const QByteArray& bytes)
{
    const std::optional<Layout> layout = layoutOf(bytes);
    if (!layout)
        return std::nullopt;
    return Wav{layout->sampleRate, layout->channels, bytes.mid(layout->offset, layout->size)};
}

} // namespace vindemar
