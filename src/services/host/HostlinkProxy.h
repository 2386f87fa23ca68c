#pragma once

#include "platform/messaging/Proxy.h"

namespace vindemar {

/// Lets the host page ask whether leaving now would lose work: "isDirty", "getDirtyMessage" and
/// "isExerciseDirty".
class HostlinkProxy : public Proxy {
public:
    static constexpr auto NAME = "HostlinkProxy";

    HostlinkProxy();

protected:
    void onRegister() override;

private:
    bool isExerciseDirty() const;
};

} // namespace vindemar
