#include "tests/support/online/Online.h"

#include "platform/xml/Parser.h"
#include "services/documents/XHTML.h"

#include <filesystem>

namespace vindemar::test {

Online::Online()
{
    std::filesystem::copy(sourcePath("samples/content").toStdString(),
                          folder.filePath("content").toStdString(), std::filesystem::copy_options::recursive);
    startStandIn();
}

Online::~Online()
{
    stopStandIn();
}

void Online::stopStandIn()
{
    service.release();
    standIn.reset();
}

void Online::startStandIn()
{
    standIn.emplace(standin::StandIn::Options{.port = static_cast<quint16>(launch.base.port(0)),
                                              .contentFolder = folder.filePath("content"),
                                              .dataFolder = folder.filePath("data"),
                                              .interceptor = &service});
    launch.base = standIn->base();
}

void Online::settle()
{
    EXPECT_TRUE(waitUntil([this] { return http.isIdle(); })) << "A request is still under way";
}

void Online::listCourseAtTheStandIn(const QByteArray& menuText)
{
    const XHTML menu(xml::parse(QString::fromUtf8(menuText)));
    const QString id = menu.menu().child("course").attribute("id");
    writeFile("content/harbour/" + id + "/menu.xml", menuText);
    QByteArray list = readFile(folder.filePath("content/harbour/courses.xml"));
    list.replace("</courses>", QString(R"(<course id="%1" href="%1/menu.xml"/></courses>)").arg(id).toUtf8());
    writeFile("content/harbour/courses.xml", list);
}

} // namespace vindemar::test
