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
    QString name = QString::fromUtf8(readable ? readable.get() : type.name());
    // An object that QML made is of a wrapper class of Qt's around the class that it was asked for.
    static const QString wrapper = "QQmlPrivate::QQmlElement<";
    if (name.startsWith(wrapper) && name.endsWith('>'))
        name = name.sliced(wrapper.size()).chopped(1);
    return name.remove("(anonymous namespace)::").replace("::", ".");
}

} // namespace vindemar
