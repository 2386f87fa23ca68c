/*
 * Writes values so that all content is AMF3, with AMF0 only as the outermost layer. `writeAmf0`
 * adds that layer and `writeAmf3` recurses through lists and objects. References are never
 * written: every header has its lowest bit set, and a value, text or set of traits that occurs
 * twice is written out twice.
 */
#include "platform/amf/ValueWriter.h"

#include "platform/core/Number.h"

namespace vindemar::amf {

void ValueWriter::writeAmf0(const Value& value)
{
    if (value.isList()) {
        writeMarker(Amf0::StrictArray);
        m_output.write(static_cast<quint32>(value.list().size()));
    }
    // A list stays an AMF0 array whose items each switch to AMF3; anything else is treated as a
    // single item. An empty list ends after its count.
    for (const Value& item : value.isList() ? value.list() : List{value}) {
        writeMarker(Amf0::SwitchToAmf3);
        writeAmf3(item);
    }
}

void ValueWriter::writeAmf3(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::None:
        return writeMarker(Amf3::Null);
    case Value::Kind::Boolean:
        return writeMarker(value.toBoolean() ? Amf3::True : Amf3::False);
    case Value::Kind::Number:
        return writeNumber(value.toNumber());
    case Value::Kind::Text:
        writeMarker(Amf3::String);
        return writeCounted(value.toText().toUtf8());
    case Value::Kind::Xml:
        writeMarker(Amf3::Xml);
        return writeCounted(value.toText().toUtf8());
    case Value::Kind::Bytes:
        writeMarker(Amf3::ByteArray);
        return writeCounted(value.bytes());
    case Value::Kind::Date:
        writeMarker(Amf3::Date);
        // A header of 1 says that the date itself follows, not a reference.
        m_output.writeU29(1);
        return m_output.write(value.toNumber());
    case Value::Kind::List:
        writeMarker(Amf3::Array);
        // Three items give the header 3 << 1 | 1 = 7.
        m_output.writeU29(value.list().size() << 1 | 1);
        writeCounted({}); // No keyed members.
        for (const Value& item : value.list())
            writeAmf3(item);
        return;
    case Value::Kind::Object:
        return writeObject(value.object());
    }
}

void ValueWriter::writeNumber(double number)
{
    constexpr qint32 limit = 1 << 28;
    // Fractions and NaN differ from `whole`, so they go out as doubles, as does 1 << 28, the first
    // integer past 29 signed bits.
    if (const qint32 whole = toInt32(number); whole == number && whole >= -limit && whole < limit) {
        writeMarker(Amf3::Integer);
        // Keeps the low 29 bits, so -1 becomes 0x1fffffff; unmasked, a negative number would be
        // too large for `writeU29`.
        m_output.writeU29(static_cast<quint32>(whole) & 0x1fff'ffff);
    } else {
        writeMarker(Amf3::Double);
        m_output.write(number);
    }
}

void ValueWriter::writeObject(const Object& object)
{
    constexpr quint32 inlineTraits = 0b0011;
    constexpr quint32 dynamic = 0b1000;

    writeMarker(Amf3::Object);
    if (object.type.isEmpty()) {
        m_output.writeU29(inlineTraits | dynamic);
        writeCounted({});
        for (const auto& [name, value] : object.members) {
            // An empty name would end the object.
            if (!name.isEmpty()) {
                writeCounted(name.toUtf8());
                writeAmf3(value);
            }
        }
        // An empty name ends the members, as their number is not written anywhere.
        writeCounted({});
    } else {
        // Two members give 2 << 4 | 3 = 35. The count replaces an end mark, so all the names come
        // first and the values follow in the same order.
        m_output.writeU29(object.members.size() << 4 | inlineTraits);
        writeCounted(object.type.toUtf8());
        for (const Member& member : object.members)
            writeCounted(member.name.toUtf8());
        for (const Member& member : object.members)
            writeAmf3(member.value);
    }
}

void ValueWriter::writeCounted(const QByteArray& bytes)
{
    // "nil" gives the header 7 and three bytes; an empty text is the single byte 1. Widening
    // before the shift lets `writeU29` see and refuse a size that is too large.
    m_output.writeU29(static_cast<quint64>(bytes.size()) << 1 | 1);
    m_output.append(bytes);
}

} // namespace vindemar::amf
