// Imports any text as the body of an XHTML document with its own stylesheet, and lays it out at two widths.

#include "platform/xml/Parser.h"
#include "richtext/FtxUtil.h"
#include "richtext/XHTMLRichText.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

using namespace vindemar;
using namespace vindemar::richtext;

namespace {

void startApplication()
{
    // QGuiApplication keeps a reference to argc and goes on using argv, so both have to live as
    // long as it does.
    static int argc = 1;
    static char name[] = "fuzz-xhtml";
    static char* argv[] = {name, nullptr};
    // Read while the application is constructed, so it is set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QGuiApplication application(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The comma expression runs startApplication for the first input only.
    static const bool started = (startApplication(), true);
    (void)started;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    XHTMLPtr document;
    try {
        document = std::make_shared<XHTML>(xml::parse(text, xml::Settings::verbatim()));
    } catch (const xml::ParseError&) {
        return 0;
    }
    {
        XHTMLRichText host;
        for (const qreal width : {400.0, 90.0}) {
            host.setWidth(width);
            host.setXhtml(document);
            host.setNodeId("body");
            host.commit();
            if (host.rootRenderFlow())
                (void)FtxUtil::dumpLayout(*host.rootRenderFlow());
        }
    }
    // No event loop runs here, so objects given to deleteLater would pile up from input to input.
    // The block above has ended by now, so what the host leaves behind goes too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
