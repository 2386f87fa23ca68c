// Reads any text as a stylesheet and styles every element of a small document with it.

#include "platform/css/Cascade.h"
#include "platform/xml/Parser.h"

#include <cstddef>
#include <cstdint>

using namespace vindemar;

namespace {

// Parsed once and shared by all inputs, as the harness is called anew for each. The ids, classes,
// attributes, siblings and nesting give different selectors something to match.
const xml::Node& document()
{
    static const xml::Node root =
        xml::parse("<html><body class='a'><p id='x' class='b c'>t<span lang='en'>s</span></p><ul><li/><li "
                   "draggable='true'/></ul><input type='text'/><section "
                   "id='body'><div><b>w</b></div></section></body></html>",
                   xml::Settings::verbatim());
    return root;
}

void styleAll(const css::Cascade& cascade, const xml::Node& node)
{
    for (const auto& child : node.childElements()) {
        const auto style = cascade.style(child);
        // The text is thrown away; asking for it makes each declared value get resolved and
        // written out, beyond merely matching its rule.
        for (const auto& property : style.properties())
            (void)style.value(property)->toString();
        styleAll(cascade, child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    css::Cascade cascade("ios");
    // fromUtf8 puts replacement characters for invalid sequences, so any bytes become text.
    cascade.parse(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    styleAll(cascade, document());
    return 0;
}
