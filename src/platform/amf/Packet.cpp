/*
 * Converts between a packet's bytes and its list of messages. Decoding checks the version, passes
 * over the headers and collects the messages, all of them drawing on one allowance of values. Each
 * value gets a fresh `ValueReader`, so references cannot cross from one message to another.
 */
#include "platform/amf/Packet.h"

#include "platform/amf/ValueReader.h"
#include "platform/amf/ValueWriter.h"

#include <algorithm>

namespace vindemar::amf {

namespace {

constexpr quint16 Version = 3;

Value readSizedValue(ByteReader& input, qsizetype& valuesLeft)
{
    // Gateways also give 0 or 1 for a size that they do not know, so only an impossible one counts.
    constexpr quint32 unknownSize = 0xffff'ffff;
    if (const auto size = input.read<quint32>();
        size != unknownSize && std::cmp_greater(size, input.remaining()))
        throw FormatError("The AMF data ends too early");
    // The size does not bound the value: reading stops where the value itself ends.
    return ValueReader(input, valuesLeft).readAmf0();
}

} // namespace

Packet Packet::decode(QByteArrayView bytes)
{
    ByteReader input(bytes);
    if (input.read<quint16>() > Version)
        throw FormatError("The data is not AMF");

    // A packet of 100 bytes may expand to 11,600 values; from 61,875 bytes on, the cap of
    // 1,000,000 holds.
    qsizetype valuesLeft = std::min<qsizetype>(10'000 + 16 * bytes.size(), 1'000'000);
    for (auto headers = input.read<quint16>(); headers > 0; --headers) {
        input.readShortText();
        input.read<quint8>();
        // The value is decoded although it is dropped, as only that finds where the next part
        // starts.
        readSizedValue(input, valuesLeft);
    }

    Packet packet;
    // Braces evaluate from left to right, which keeps the three reads in stream order.
    for (auto left = input.read<quint16>(); left > 0; --left)
        packet.messages.push_back(
            {input.readShortText(), input.readShortText(), readSizedValue(input, valuesLeft)});
    return packet;
}

QByteArray Packet::encode() const
{
    ByteWriter output;
    output.write(Version);
    output.writeShortCount(0);
    output.writeShortCount(messages.size());
    for (const Message& message : messages) {
        // The body's size goes in front of it, so the body is written to a buffer of its own
        // first.
        ByteWriter body;
        ValueWriter(body).writeAmf0(message.body);

        output.writeShortText(message.target);
        output.writeShortText(message.response);
        output.write(static_cast<quint32>(body.bytes().size()));
        output.append(body.bytes());
    }
    return output.bytes();
}

} // namespace vindemar::amf
