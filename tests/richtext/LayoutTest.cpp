// Each case is a small document in layout/NAME.xhtml beside the reviewed dump of its boxes and lines in
// layout/NAME.dump, laid out at 400 pixels in a fixed font. RICHTEXT_WRITE_DUMPS=1 writes the dumps anew
// for review.

#include "platform/xml/Parser.h"
#include "richtext/FtxUtil.h"
#include "richtext/XHTMLRichText.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vindemar;
using namespace vindemar::richtext;

namespace {

QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString layOut(const QString& markup, qreal width)
{
    auto document = std::make_shared<XHTML>(xml::parse(markup, xml::Settings::verbatim()));
    XHTMLRichText host;
    host.setWidth(width);
    host.setXhtml(document);
    host.setNodeId("body");
    host.commit();
    return host.rootRenderFlow() ? FtxUtil::dumpLayout(*host.rootRenderFlow()) : QString("nothing\n");
}

class Layout : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(Layout, MatchesItsReviewedDump)
{
    const QString base = QStringLiteral(LAYOUT_DIR "/") + GetParam();
    const QString dump = layOut(read(base + ".xhtml"), 400);
    if (qEnvironmentVariableIsSet("RICHTEXT_WRITE_DUMPS")) {
        QFile file(base + ".dump");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dump.toUtf8());
    }
    EXPECT_EQ(dump.toStdString(), read(base + ".dump").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Documents, Layout,
                         testing::Values("floats", "table", "borders", "lists", "nested", "sizes", "gaps",
                                         "rows"));
