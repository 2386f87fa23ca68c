#pragma once

#include <QString>

#include <typeinfo>

namespace vindemar {

/// A type's name with its namespaces, joined by dots: "vindemar.ConfigProxy".
QString qualifiedTypeName(const std::type_info& type);

} // namespace vindemar
