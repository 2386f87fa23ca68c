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
    put32(bytes, quint32(36 + samples.size()));
    bytes.append("WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, FloatFormat);
    put16(bytes, quint16(channels));
    put32(bytes, quint32(sampleRate));
    put32(bytes, quint32(sampleRate * channels * 4));
    put16(bytes, quint16(channels * 4));
    put16(bytes, 32);
    bytes.append("data");
    put32(bytes, quint32(samples.size()));
    bytes.append(samples);
    return bytes;
}

std::optional<Wav> Wav::read(const QByteArray& bytes)
{
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt ")
        return std::nullopt;
    const char* data = bytes.constData();
    if (qFromLittleEndian<quint16>(data + 20) != FloatFormat || qFromLittleEndian<quint16>(data + 34) != 32
        || bytes.mid(36, 4) != "data")
        return std::nullopt;
    Wav wav;
    wav.channels = qFromLittleEndian<quint16>(data + 22);
    wav.sampleRate = int(qFromLittleEndian<quint32>(data + 24));
    const qsizetype size = std::min<qsizetype>(qFromLittleEndian<quint32>(data + 40), bytes.size() - 44);
    if (wav.channels < 1 || wav.channels > 2 || wav.sampleRate <= 0)
        return std::nullopt;
    wav.samples = bytes.mid(44, size - size % (4 * wav.channels));
    return wav;
}

} // namespace vindemar
