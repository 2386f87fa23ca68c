#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vindemar {

QString qualifiedTypeName(const std::type_info& type)
{
    const auto release = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(release)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return QString::fromUtf8(readable ? readable.get() : type.name())
        .remove("(anonymous namespace)::")
        .replace("::", ".");
}

} // namespace vindemar
