#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "platform/ui/TabbedViewNavigator.h"
#include "services/notifications/CommonNotifications.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QQuickItemGrabResult>

namespace vindemar::test {

using namespace std::chrono_literals;

/// The learner's road from the login to a course and its units, on the real window against the stand-in.
class CourseJourney : public Online, public ScreenDriver {
protected:
    CourseJourney() { registerSkins(engine); }
    ~CourseJourney() override
    {
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
    }

    void launchPlayer()
    {
        player.emplace();
        player->onInitialize();
        show(*player);
    }

    void pass()
    {
        for (int round = 0; round < 10; ++round) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
    }

    void waitFor(const QString& state)
    {
        for (int round = 0; round < 60 && player->currentState() != state; ++round)
            pass();
        ASSERT_EQ(player->currentState(), state);
        pass();
    }

    void logIn()
    {
        typeInto(find("loginKeyInput"), LearnerEmail);
        typeInto(find("passwordInput"), LearnerPassword);
        tap(find("loginButton"));
        waitFor("title");
    }

    QQuickItem* row(const QString& listName, int index)
    {
        auto* list = find(listName);
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        ScreenDriver::settle();
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        EXPECT_NE(item, nullptr) << listName.toStdString() << " has no row " << index;
        return item;
    }

    int current(const QString& listName) { return find(listName)->property("currentIndex").toInt(); }

    /// A picture of the window, for a person to look at, when VINDEMAR_SHOTS names a folder.
    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("VINDEMAR_SHOTS");
        if (!folder.isEmpty())
            window.grabWindow().save(folder + "/" + name + ".png");
    }

    int sent(const QString& operation) const { return int(service.operations().count(operation)); }

    std::optional<VindemarPlayerDeck> player;
};

TEST_F(CourseJourney, ALearnerOpensACourseAndMovesToAnotherUnit)
{
    launchPlayer();
    waitFor("login");
    logIn();
    shoot("list");
    EXPECT_EQ(sent("xhtmlLoad"), 1) << "the course list";
    tap(row("courseList", 0));
    pass();
    shoot("course");
    EXPECT_EQ(sent("xhtmlLoad"), 2) << "the course's menu";
    EXPECT_EQ(current("unitList"), 0) << "the first available unit starts";
    tap(row("unitList", 1));
    pass();
    EXPECT_EQ(current("unitList"), 1);
}

} // namespace vindemar::test
