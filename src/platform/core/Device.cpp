/*
 * Describes the device from Qt's version, the operating system, the locale and the primary screen,
 * under the name of the tablet asked for.
 */
#include "platform/core/Device.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QVersionNumber>

namespace vindemar {

Device& Device::system()
{
    const bool isIOS = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::IOS;
    // Filled in once, on the first call, so a later change of screen or language does not show
    // here.
    static Device device = presentedAs(isIOS ? Tablet::iPad : Tablet::Android);
    return device;
}

Device Device::presentedAs(Tablet tablet)
{
    const bool isiPad = tablet == Tablet::iPad;
    const QVersionNumber qt = QLibraryInfo::version();

    Device device;
    // Version 1.2.3 of Qt on an iPad gives "IOS 1,2,3,0".
    device.runtimeVersion = QString("%1 %2,%3,%4,0")
                                .arg(isiPad ? "IOS" : "AND")
                                .arg(qt.majorVersion())
                                .arg(qt.minorVersion())
                                .arg(qt.microVersion());
    device.scriptEngineVersion = qt.toString();
    device.playerType = "Desktop";
    device.operatingSystem =
        QString("%1 (%2)").arg(isiPad ? "iPad" : "Android", QSysInfo::prettyProductName());
    device.language = QLocale::languageToCode(QLocale::system().language());
    // Qt measures a screen in device-independent pixels, so a width of 1280 at a ratio of 1.5
    // gives 1920.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        device.screenResolutionX = qRound(screen->size().width() * screen->devicePixelRatio());
#ifdef QT_DEBUG
    device.isDebugBuild = true;
#endif
    return device;
}

} // namespace vindemar
