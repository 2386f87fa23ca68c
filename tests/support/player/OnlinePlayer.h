#pragma once

#include "app/VindemarPlayerDeck.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <chrono>
#include <functional>
#include <optional>

namespace vindemar::test {

/// The whole player on the real window against the stand-in in this process, for the tests that drive it
/// from outside, as a learner would, and the steps that they share.
class OnlinePlayer : public Online, public ScreenDriver {
protected:
    ~OnlinePlayer() override;

    /// Lets the stand-in answer and the screen settle while the clock moves on.
    void pass(std::chrono::milliseconds span);
    bool waitUntil(const std::function<bool()>& condition);
    /// From the login screen to the title screen.
    void logIn(const QString& email, const QString& password);

    std::optional<VindemarPlayerDeck> player;
};

} // namespace vindemar::test
