// Seeded random taps, drags, touches and keys over the logged-in player, on the real window against the
// stand-in. VINDEMAR_MONKEY_SEED and VINDEMAR_MONKEY_EVENTS choose the run (1 and 400 when not set); a
// failure names its seed, and the same seed replays the same run.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/AudioPlayer.h"
#include "platform/ui/PopUpLayer.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QPointingDevice>
#include <QTest>

#include <random>

namespace vindemar::test {

using namespace std::chrono_literals;

class MonkeyJourney : public Online, public ScreenDriver {
protected:
    MonkeyJourney() { registerSkins(engine); }
    ~MonkeyJourney() override
    {
        AudioPlayer::stopAllAudio();
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
    }

    void pass(std::chrono::milliseconds span)
    {
        for (auto passed = 0ms; passed < span; passed += 100ms) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
    }

    bool waitUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 100 && !condition(); ++round)
            pass(100ms);
        return condition();
    }

    void logIn()
    {
        ASSERT_TRUE(waitUntil([&] { return shown("loginKeyInput"); }));
        QQuickItem* email = find("loginKeyInput");
        email->setProperty("text", "");
        find("passwordInput")->setProperty("text", "");
        typeInto(email, LearnerEmail);
        typeInto(find("passwordInput"), LearnerPassword);
        tap(find("loginButton"));
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "title"; }));
    }

    QQuickItem* shown(const QString& name) const { return shownIn(window.contentItem(), name); }
    static QQuickItem* shownIn(QQuickItem* item, const QString& name)
    {
        if (!item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = shownIn(child, name))
                return found;
        }
        return nullptr;
    }

    bool isShowingPopUp()
    {
        PopUpLayer* layer = PopUpLayer::of(&window);
        return layer && !layer->popUps().isEmpty();
    }

    /// A button of the topmost pop-up, as a learner would find one to close it.
    static QQuickItem* buttonIn(QQuickItem* item)
    {
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        if (item->objectName().endsWith("Button"))
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = buttonIn(child))
                return found;
        }
        return nullptr;
    }

    QPoint anywhere() { return {int(random() % window.width()), int(random() % window.height())}; }

    void touchDrag(QPoint from, QPoint to)
    {
        QTest::touchEvent(&window, touchScreen).press(0, from, &window);
        for (int step = 1; step <= 4; ++step)
            QTest::touchEvent(&window, touchScreen).move(0, from + (to - from) * step / 4, &window);
        QTest::touchEvent(&window, touchScreen).release(0, to, &window);
    }

    void mouseDrag(QPoint from, QPoint to)
    {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / 4, 16);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
    }

    /// One random act of a learner who does not know the screens.
    void act()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Space, Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,
                                       Qt::Key_Down,  Qt::Key_Backspace, Qt::Key_A,      Qt::Key_Z};
        switch (random() % 8) {
        case 0:
        case 1:
        case 2:
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, anywhere());
            break;
        case 3: {
            const QPoint at = anywhere();
            QTest::touchEvent(&window, touchScreen).press(0, at, &window);
            QTest::touchEvent(&window, touchScreen).release(0, at, &window);
            break;
        }
        case 4:
            mouseDrag(anywhere(), anywhere());
            break;
        case 5:
            touchDrag(anywhere(), anywhere());
            break;
        case 6:
            QTest::keyClick(&window, keys[random() % std::size(keys)],
                            random() % 4 == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        default:
            QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, anywhere());
            break;
        }
    }

    std::optional<VindemarPlayerDeck> player;
    std::mt19937 random;
    QPointingDevice* touchScreen = QTest::createTouchDevice();
};

TEST_F(MonkeyJourney, RandomTapsDragsAndKeysNeitherCrashNorWarnAndTheLearnerCanStillLogOut)
{
    const unsigned seed = qEnvironmentVariableIsSet("VINDEMAR_MONKEY_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("VINDEMAR_MONKEY_SEED"))
                              : 1;
    const int events = qEnvironmentVariableIsSet("VINDEMAR_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("VINDEMAR_MONKEY_EVENTS")
                           : 400;
    SCOPED_TRACE("VINDEMAR_MONKEY_SEED=" + std::to_string(seed));
    random.seed(seed);

    player.emplace();
    player->onInitialize();
    show(*player);
    ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
    logIn();
    int logins = 1;
    for (int event = 0; event < events; ++event) {
        act();
        Online::settle();
        ScreenDriver::settle();
        if (event % 5 == 4)
            clock.advance(500ms);
        // A tap on the logout button, or a fatal error closed, ends the session: log in again.
        if (player->currentState() == "login") {
            pass(300ms);
            if (!isShowingPopUp()) {
                logIn();
                ++logins;
            }
        }
    }

    // Whatever the monkey left open, the learner closes and logs out.
    for (int round = 0; round < 10 && isShowingPopUp(); ++round) {
        QQuickItem* button = buttonIn(PopUpLayer::of(&window)->popUps().last());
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
