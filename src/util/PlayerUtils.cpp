/*
 * Answers questions about the runtime by reading the current `Device` afresh on each call.
 * Platform tests search the version text for a system name, and version tests parse the numbers
 * that follow its first space. Only the wrapper flag is kept here.
 */
#include "util/PlayerUtils.h"

#include "platform/core/Device.h"

#include <QVersionNumber>

namespace vindemar::PlayerUtils {

namespace {

bool wrapperFlag = false;

QVersionNumber versionNumber()
{
    // "WIN 9,0,28,0" becomes 9.0.28.0. Text without a space leaves nothing to parse, which gives a
    // null version with major number 0.
    return QVersionNumber::fromString(versionOfPlayer().section(u' ', 1).replace(u',', u'.'));
}

} // namespace

QString versionOfPlayer()
{
    return Device::current().runtimeVersion;
}

QString versionOfScriptEngine()
{
    return Device::current().scriptEngineVersion;
}

QString LANGUAGE()
{
    return Device::current().language;
}

bool isPC()
{
    return versionOfPlayer().contains("win", Qt::CaseInsensitive);
}

bool isMac()
{
    return versionOfPlayer().contains("mac", Qt::CaseInsensitive);
}

bool isLinux()
{
    return versionOfPlayer().contains("linux", Qt::CaseInsensitive);
}

bool isIDEPlayer()
{
    return Device::current().playerType == "External";
}

bool isStandAlonePlayer()
{
    return Device::current().playerType == "StandAlone";
}

bool isActiveX()
{
    return Device::current().playerType == "ActiveX";
}

bool isPlugIn()
{
    return Device::current().playerType == "PlugIn";
}

bool isDeckApplication()
{
    return Device::current().playerType == "Desktop";
}

bool isDebugger()
{
    return Device::current().isDebugBuild;
}

bool isMajorVersionOrBetter(int major)
{
    return versionNumber().majorVersion() >= major;
}

bool hasFullscreenMode()
{
    // Segments are compared from the left, so 10.0 passes and 9.0.27 does not.
    return versionNumber() >= QVersionNumber(9, 0, 28);
}

bool isWrapped()
{
    return wrapperFlag;
}

void setWrapped(bool wrapped)
{
    wrapperFlag = wrapped;
}

} // namespace vindemar::PlayerUtils
