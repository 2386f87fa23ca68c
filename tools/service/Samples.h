#pragma once

#include "platform/xml/Node.h"

namespace vindemar::standin {

/// The documents that are compiled into the stand-in, as resource paths.
inline constexpr auto CopyDocument = ":/samples/copy.xml";
inline constexpr auto SchoolDocument = ":/samples/school.xml";

/// Both throw when the file cannot be read.
QString readText(const QString& path);
xml::Node readXml(const QString& path);

} // namespace vindemar::standin
