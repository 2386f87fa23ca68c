#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "platform/messaging/StateMachine.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

namespace vindemar::test {

/// The real player in a real window, against the stand-in, driven by taps and keys.
class Journey : public Online, public ScreenDriver {
protected:
    Journey() { registerSkins(engine); }

    void launchPlayer()
    {
        player.onInitialize();
        show(player);
        waitFor("login");
    }

    /// Lets answers and short waits pass until the application shows that state.
    void waitFor(const QString& state)
    {
        for (int round = 0; round < 60 && player.currentState() != state; ++round) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(std::chrono::milliseconds(100));
        }
        ASSERT_EQ(player.currentState(), state);
        ScreenDriver::settle();
    }

    void logIn(const QString& password)
    {
        typeInto(find("loginKeyInput"), LearnerEmail);
        typeInto(find("passwordInput"), password);
        tap(find("loginButton"));
        Online::settle();
        ScreenDriver::settle();
    }

    VindemarPlayerDeck player;
};

TEST_F(Journey, AWrongPasswordIsRefusedAndTheRightOneReachesTheTitleScreen)
{
    launchPlayer();
    EXPECT_EQ(player.versionNumber(), QCoreApplication::applicationVersion());

    logIn("not-the-password");
    waitFor("login");
    EXPECT_EQ(service.operations().count("login"), 1);
    auto* password = find("passwordInput");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->property("text").toString(), "");
    EXPECT_EQ(find("loginKeyInput")->property("text").toString(), LearnerEmail);
    // The refusal is explained in a pop-up, and closing it keeps the learner where they were.
    tap(find("closeButton"));
    waitFor("login");
    EXPECT_EQ(service.operations().count("logout"), 0);

    find("loginKeyInput")->setProperty("text", "");
    logIn(LearnerPassword);
    waitFor("title");
    EXPECT_EQ(service.operations().count("login"), 2);
    EXPECT_EQ(service.operations().count("startSession"), 1);
}

} // namespace vindemar::test
