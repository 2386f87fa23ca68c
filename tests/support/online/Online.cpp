#include "tests/support/online/Online.h"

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

} // namespace vindemar::test
