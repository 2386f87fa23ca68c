#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "services/notifications/VindemarNotifications.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QUrlQuery>

namespace vindemar::test {

using namespace std::chrono_literals;

/// The real player against the stand-in, opening an exercise's start page in the browser.
class StartPageJourney : public Online, public ScreenDriver {
protected:
    StartPageJourney()
    {
        registerSkins(engine);
        settings.setValue("startPages", "key", "Shared-with-the-pages");
    }
    ~StartPageJourney() override
    {
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
    }

    void launchLoggedIn()
    {
        launch.parameters = {{"email", LearnerEmail}, {"password", LearnerPassword}};
        player.emplace();
        player->onInitialize();
        show(*player);
        for (int round = 0; round < 60 && player->currentState() != "title"; ++round) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
        ASSERT_EQ(player->currentState(), "title");
    }

    /// What a browser would show at that address.
    QString fetch(const QString& address)
    {
        QString page;
        QObject receiver;
        http.get(address, &receiver, [&page](const HttpResponse& response) {
            page = response.succeeded() ? response.text() : "failed: " + response.errorText;
        });
        Online::settle();
        return page;
    }

    std::optional<VindemarPlayerDeck> player;
};

TEST_F(StartPageJourney, OffATabletTheStartPageAddressDeciphersToTheStatedQuery)
{
    launchLoggedIn();

    PlayerApplicationFacade::getInstance().sendNotification(VindemarNotifications::CONTENT_OPEN,
                                                            "54.1002.2100.2102");
    ASSERT_EQ(browser.shown.size(), 1);
    const QUrl address(browser.shown.front());
    EXPECT_EQ(address.toString(QUrl::RemoveQuery),
              launch.base.toString() + "area1/harbour-english/TMX-Start.php");
    EXPECT_FALSE(QUrlQuery(address).queryItemValue("data").contains(LearnerPassword));

    const QString page = fetch(browser.shown.front());
    EXPECT_THAT(page, HasText(R"(<dd id="learner">Mira Okafor</dd>)"));
    EXPECT_THAT(page, HasText(R"(<dd id="email">mira@harbour.example</dd>)"));
    EXPECT_THAT(page, HasText(R"(<dd id="prefix">Harbour</dd>)"));
    EXPECT_THAT(page, HasText(R"(<dd id="course">1002</dd>)"));
    EXPECT_THAT(page, HasText(R"(<dd id="startingPoint">Exercise 2102</dd>)"));
}

} // namespace vindemar::test
