#pragma once

#include "platform/amf/Bytes.h"
#include "platform/amf/Markers.h"
#include "platform/amf/Value.h"

namespace vindemar::amf {

/// Writes the value of one header or message in AMF3. It spells everything out and makes no references.
class ValueWriter {
public:
    explicit ValueWriter(ByteWriter& output)
        : m_output(output)
    {
    }

    /// A list stays an AMF0 array around its AMF3 items, which is how gateways expect their arguments.
    void writeAmf0(const Value& value);

private:
    void writeAmf3(const Value& value);
    void writeNumber(double number);
    void writeObject(const Object& object);
    void writeCounted(const QByteArray& bytes);

    template <typename Marker>
    void writeMarker(Marker marker)
    {
        m_output.write(qToUnderlying(marker));
    }

    ByteWriter& m_output;
};

} // namespace vindemar::amf
