/*
 * Turns big-endian AMF bytes into numbers and texts and back, with all bytes read through `take`,
 * which checks the length before it moves on, and all bytes written to the end of one buffer.
 */
#include "platform/amf/Bytes.h"

#include "platform/amf/Value.h"

namespace vindemar::amf {

QByteArrayView ByteReader::take(quint32 count)
{
    if (std::cmp_greater(count, remaining()))
        throw FormatError("The AMF data ends too early");
    const QByteArrayView taken = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return taken;
}

quint32 ByteReader::readU29()
{
    // Bytes 0x82 0x2c give 2 << 7 | 44 = 300. After three flagged bytes the fourth needs no flag,
    // so all eight of its bits count: 3 * 7 + 8 = 29.
    quint32 value = 0;
    for (int index = 0; index < 3; ++index) {
        const auto byte = read<quint8>();
        value = value << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return value;
    }
    return value << 8 | read<quint8>();
}

QString ByteReader::readText(quint32 size)
{
    // `QString("")` is empty but not null; a null text would become a none `Value`.
    return size == 0 ? QString("") : QString::fromUtf8(take(size));
}

void ByteWriter::writeU29(quint64 value)
{
    if (value >= 1 << 29)
        throw FormatError("The value is too large for AMF");

    // The fourth byte, when there is one, carries eight bits; the others carry seven and a flag.
    const int lastBits = value >= 1 << 21 ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // Below 1 << 21, leading zero groups are left out, so 300 gives 0x82 0x2c. The four-byte
        // form must keep them, because the reader takes eight bits only from a fourth byte.
        if (lastBits == 8 || value >> shift != 0)
            write(static_cast<quint8>(value >> shift | 0x80));
    }
    write(static_cast<quint8>(value & ((1u << lastBits) - 1)));
}

void ByteWriter::writeShortCount(size_t count)
{
    if (!std::in_range<quint16>(count))
        throw FormatError("The value is too large for AMF");
    write(static_cast<quint16>(count));
}

void ByteWriter::writeShortText(const QString& text)
{
    // The size counts UTF-8 bytes, not characters, so the text is encoded first.
    const QByteArray utf8 = text.toUtf8();
    writeShortCount(static_cast<size_t>(utf8.size()));
    append(utf8);
}

} // namespace vindemar::amf
