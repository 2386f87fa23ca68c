// Seeded random taps, drags, touches and keys over the logged-in player, on the real window against the
// stand-in. VINDEMAR_MONKEY_SEED and VINDEMAR_MONKEY_EVENTS choose the run (1 and 400 when not set); a
// failure names its seed, and the same seed replays the same run.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/AudioPlayer.h"
#include "tests/support/Monkey.h"
#include "tests/support/Screen.h"
#include "tests/support/player/OnlinePlayer.h"

namespace vindemar::test {

using namespace std::chrono_literals;

class MonkeyJourney : public OnlinePlayer {
protected:
    MonkeyJourney() { registerSkins(engine); }
};

TEST_F(MonkeyJourney, RandomTapsDragsAndKeysNeitherCrashNorWarnAndTheLearnerCanStillLogOut)
{
    const Monkey::Run run = Monkey::fromEnvironment(400);
    SCOPED_TRACE(run.trace());
    Monkey monkey(window, run.seed);

    player.emplace();
    player->onInitialize();
    show(*player);
    ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
    logIn(LearnerEmail, LearnerPassword);
    int logins = 1;
    for (int event = 0; event < run.events; ++event) {
        monkey.act();
        Online::settle();
        ScreenDriver::settle();
        if (event % 5 == 4)
            clock.advance(500ms);
        // A tap on the logout button, or a fatal error closed, ends the session: log in again.
        if (player->currentState() == "login") {
            pass(300ms);
            if (!monkey.isShowingPopUp()) {
                logIn(LearnerEmail, LearnerPassword);
                ++logins;
            }
        }
    }

    // Whatever the monkey left open, the learner closes and logs out.
    for (int round = 0; round < 10 && monkey.isShowingPopUp(); ++round) {
        QQuickItem* button = monkey.buttonOfTopPopUp();
        ASSERT_NE(button, nullptr) << "a pop-up that cannot be closed";
        tap(button);
        pass(300ms);
    }
    if (player->currentState() != "login") {
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "title"; }))
            << "in state " << player->currentState().toStdString();
        tap(find("logoutButton"));
    }
    EXPECT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
    RecordProperty("logins", logins);
}

} // namespace vindemar::test
