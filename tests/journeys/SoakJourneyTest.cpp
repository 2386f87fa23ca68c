// Many rounds of a learner's road, from the login to the logout, on the real window against the stand-in,
// which runs as a program of its own so that what it keeps is not counted. VINDEMAR_SOAK_ROUNDS sets how
// many (12 when not set); the player's memory and its mediators and skinned components are counted at the
// login screen after each round.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/AudioPlayer.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Skinnable.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"
#include "unit/WidgetList.h"

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime offers it; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace vindemar::test {

using namespace std::chrono_literals;

namespace {

/// The bytes that the program holds on its heap now.
double heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#endif
}

struct Census {
    qsizetype mediators = 0;
    int components = 0;
    double heap = 0;
};

} // namespace

class SoakJourney : public Sandbox, public ScreenDriver {
protected:
    SoakJourney()
    {
        registerSkins(engine);
        std::filesystem::copy(sourcePath("samples/content").toStdString(),
                              folder.filePath("content").toStdString(),
                              std::filesystem::copy_options::recursive);
        service.start(SERVICE_PROGRAM, {"--port", "0", "--content", folder.filePath("content"), "--data",
                                        folder.filePath("data")});
        if (!service.waitForStarted() || !service.waitForReadyRead(20000)) {
            ADD_FAILURE() << "the stand-in did not start";
            return;
        }
        launch.base = QUrl(QString::fromUtf8(service.readLine()).trimmed());
    }
    ~SoakJourney() override
    {
        AudioPlayer::stopAllAudio();
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
        service.terminate();
        service.waitForFinished();
    }

    /// Until no request is under way, those that answers lead to included.
    void settleRequests()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return http.isIdle(); }, 10000))
            << "A request is still under way";
    }

    void pass(std::chrono::milliseconds span = 1s)
    {
        for (auto passed = 0ms; passed < span; passed += 100ms) {
            settleRequests();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
        settleRequests();
        ScreenDriver::settle();
    }

    bool waitUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 100 && !condition(); ++round)
            pass(100ms);
        return condition();
    }

    /// The item of that name that is shown now, if there is one.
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

    QQuickItem* row(const QString& listName, int index)
    {
        QQuickItem* list = shown(listName);
        if (!list)
            return nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        ScreenDriver::settle();
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    WidgetList* board() const { return qobject_cast<WidgetList*>(shown("widgetList")); }

    /// Login, the first course, its second unit, the progress tab and the logout.
    void walkOnce()
    {
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login" && shown("loginButton"); }));
        find("loginKeyInput")->setProperty("text", "");
        typeInto(find("loginKeyInput"), LearnerEmail);
        typeInto(find("passwordInput"), LearnerPassword);
        tap(find("loginButton"));
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "title" && row("courseList", 0); }))
            << "the course list is shown after the login, in state " << player->currentState().toStdString();
        pass();
        tap(row("courseList", 0));
        ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0 && row("unitList", 1); }));
        tap(row("unitList", 1));
        ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; }));
        pass();
        ASSERT_TRUE(waitUntil([&] { return shown("progressViewNavigatorTab"); }));
        tap(find("progressViewNavigatorTab"));
        pass(2s);
        tap(find("logoutButton"));
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
        pass();
    }

    Census count()
    {
        // What was let go in this round goes now, as the event loop would take it before long.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            pass(100ms);
        }
        return {PlayerApplicationFacade::getInstance().mediatorCount(), SkinnableComponent::liveCount(),
                heapInUse()};
    }

    QProcess service;
    HttpClient http;
    HttpClient::Override httpOverride{http};
    std::optional<VindemarPlayerDeck> player;
};

TEST_F(SoakJourney, ManyRoundsLeaveNoMediatorViewOrMemoryBehind)
{
    const int rounds = qEnvironmentVariableIsSet("VINDEMAR_SOAK_ROUNDS")
                           ? qEnvironmentVariableIntValue("VINDEMAR_SOAK_ROUNDS")
                           : 12;
    ASSERT_GE(rounds, 8);
    // The first rounds fill the caches of skins, pictures, fonts and the web engine; memory is compared
    // from here on.
    const int settled = std::max(5, rounds / 10);

    player.emplace();
    player->onInitialize();
    show(*player);
    std::optional<Census> first;
    Census atSettled;
    Census last;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        walkOnce();
        if (HasFatalFailure())
            return;
        // The log of a round that passed is not wanted, and would count as the player's memory.
        if (!HasFailure())
            log.forget();
        last = count();
        if (!first)
            first = last;
        if (round == settled)
            atSettled = last;
        EXPECT_EQ(last.mediators, first->mediators) << "mediators at the login screen";
        EXPECT_EQ(last.components, first->components) << "skinned components at the login screen";
    }
    const double growth = last.heap / atSettled.heap;
    std::cout << "heap after round " << settled << ": " << atSettled.heap / 1024 / 1024
              << " MiB, after round " << rounds << ": " << last.heap / 1024 / 1024 << " MiB (" << growth
              << "x); " << first->mediators << " mediators, " << first->components
              << " skinned components at the login screen\n";
    EXPECT_LE(growth, 1.05);
}

} // namespace vindemar::test
