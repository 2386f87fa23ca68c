/*
 * Names the marker bytes that the reader switches on and the writer emits; the two sets overlap,
 * so 0x05 is a null in one and a double in the other.
 */
#pragma once

// The byte that opens each value, in the two versions of the format.

#include <QtGlobal>

namespace vindemar::amf {

enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    MixedArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Date = 0x0b,
    LongString = 0x0c,
    Unsupported = 0x0d,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3 : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0a,
    Xml = 0x0b,
    ByteArray = 0x0c,
    IntVector = 0x0d,
    UintVector = 0x0e,
    DoubleVector = 0x0f,
    ObjectVector = 0x10,
    // `ValueReader` takes every byte above this one for unknown, so this must stay the highest
    // marker.
    Dictionary = 0x11,
};

} // namespace vindemar::amf
