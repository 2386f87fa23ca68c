#pragma once

// The big-endian numbers and counted texts that AMF is made of.

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace vindemar::amf {

/// Reads from a buffer that outlives it, and throws `FormatError` rather than pass its end.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    qsizetype remaining() const { return m_rest.size(); }

    QByteArrayView take(quint32 count);

    template <typename Number>
    Number read()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }

    /// AMF3's unsigned integer of one to four bytes.
    quint32 readU29();
    /// So many bytes of UTF-8. Never null.
    QString readText(quint32 size);
    /// A text behind its 16-bit size.
    QString readShortText() { return readText(read<quint16>()); }

private:
    QByteArrayView m_rest;
};

/// Throws `FormatError` for a size that the format cannot express.
class ByteWriter {
public:
    const QByteArray& bytes() const { return m_bytes; }

    void append(QByteArrayView bytes) { m_bytes.append(bytes); }

    template <typename Number>
    void write(Number value)
    {
        char buffer[sizeof(Number)];
        qToBigEndian(value, buffer);
        m_bytes.append(buffer, sizeof(buffer));
    }

    void writeU29(quint64 value);
    void writeShortCount(size_t count);
    void writeShortText(const QString& text);

private:
    QByteArray m_bytes;
};

} // namespace vindemar::amf
