#include "services/notifications/VindemarNotifications.h"
#include "tests/journeys/Road.h"

#include <QUrlQuery>

namespace vindemar::test {

/// The real player against the stand-in, opening an exercise's start page in the browser.
class StartPageJourney : public Road {
protected:
    StartPageJourney() { settings.setValue("startPages", "key", "Shared-with-the-pages"); }

    void launchLoggedIn()
    {
        launch.parameters = {{"email", LearnerEmail}, {"password", LearnerPassword}};
        launchPlayer();
        reachState("title");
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
};

TEST_F(StartPageJourney, OffATabletTheStartPageAddressDeciphersToTheStatedQuery)
{
    launchLoggedIn();

    // Off a tablet, a tap on the exercise's widget sends this. The stand-in configures a tablet, on
    // which the tap is refused (as the unit journey shows), so the journey sends what the tap would.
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
