/*
 * Writes a transform as an AMF object named after its class, holding its `members()`.
 */
#include "services/documents/XmlTransform.h"

#include "services/records/Wire.h"
#include "util/ClassUtil.h"

namespace vindemar {

amf::Value XmlTransform::toWire() const
{
    return amf::Object(wireTypeName(ClassUtil::getClassAsString(this)), members());
}

} // namespace vindemar
