// Parses any text as a document; what parses must write out and parse again to the same text.

#include "platform/xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vindemar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const auto& settings : {xml::Settings::verbatim(), xml::Settings::current()}) {
        xml::Node root;
        try {
            root = xml::parse(text, settings);
        } catch (const xml::ParseError&) {
            continue;
        }
        const QString written = root.toXMLString(settings);
        if (xml::parse(written, settings).toXMLString(settings) != written)
            std::abort();
    }
    return 0;
}
