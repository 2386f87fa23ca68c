// Decodes any bytes as a remoting packet; what decodes must encode and decode again to the same values.

#include "platform/amf/Packet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vindemar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    amf::Packet packet;
    try {
        packet = amf::Packet::decode(QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const amf::FormatError&) {
        return 0;
    }
    const QByteArray encoded = packet.encode();
    const amf::Packet again = amf::Packet::decode(encoded);
    if (again.encode() != encoded)
        std::abort();
    return 0;
}
