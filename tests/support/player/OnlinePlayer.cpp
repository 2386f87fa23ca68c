#include "tests/support/player/OnlinePlayer.h"

#include "app/Facades.h"
#include "media/AudioPlayer.h"

namespace vindemar::test {

using namespace std::chrono_literals;

OnlinePlayer::~OnlinePlayer()
{
    AudioPlayer::stopAllAudio();
    player.reset();
    delete &PlayerApplicationFacade::getInstance();
    ScreenDriver::settle();
}

void OnlinePlayer::pass(std::chrono::milliseconds span)
{
    // Time passes in whole steps: a span of 250ms advances the clock by 300ms.
    for (auto passed = 0ms; passed < span; passed += 100ms) {
        Online::settle();
        ScreenDriver::settle();
        clock.advance(100ms);
    }
}

bool OnlinePlayer::waitUntil(const std::function<bool()>& condition)
{
    // Gives up after 100 rounds of 100ms, which is ten seconds on the manual clock.
    for (int round = 0; round < 100 && !condition(); ++round)
        pass(100ms);
    return condition();
}

void OnlinePlayer::logIn(const QString& email, const QString& password)
{
    ASSERT_TRUE(waitUntil([&] { return shown("loginKeyInput"); }));
    QQuickItem* key = find("loginKeyInput");
    // Both fields are emptied first, since typing adds to the text already there.
    key->setProperty("text", "");
    find("passwordInput")->setProperty("text", "");
    typeInto(key, email);
    typeInto(find("passwordInput"), password);
    tap(find("loginButton"));
    ASSERT_TRUE(waitUntil([&] { return player->currentState() == "title"; }));
}

} // namespace vindemar::test
