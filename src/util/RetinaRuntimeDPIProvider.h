#pragma once

#include "platform/core/Device.h"

namespace vindemar::RetinaRuntimeDPIProvider {

/// The density to draw at. Skins are laid out for 160, which only a high-resolution iPad doubles.
inline int runtimeDPI()
{
    const Device& device = Device::current();
    return device.operatingSystem.contains("iPad") && device.screenResolutionX > 1500 ? 320 : 160;
}

} // namespace vindemar::RetinaRuntimeDPIProvider
