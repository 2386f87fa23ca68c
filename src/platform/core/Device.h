#pragma once

#include "platform/core/Seam.h"

#include <QString>

namespace vindemar {

/// What the player knows of the device it runs on.
struct Device : Seam<Device> {
    enum class Tablet { Android, iPad };

    /// The real tablet. A desktop presents itself as an Android one.
    static Device& system();
    /// This machine, presenting itself as the given tablet.
    static Device presentedAs(Tablet tablet);

    /// The platform code ("IOS", "AND"), a space, and four numbers separated by commas.
    QString runtimeVersion;
    /// The version of the engine that runs skins and host-page scripts.
    QString scriptEngineVersion;
    /// "Desktop" for an installed application; else "StandAlone", "PlugIn", "ActiveX" or "External".
    QString playerType;
    QString operatingSystem;
    /// The system's language code, such as "en".
    QString language;
    /// In device pixels; 0 without a screen.
    int screenResolutionX = 0;
    bool isDebugBuild = false;
};

} // namespace vindemar
