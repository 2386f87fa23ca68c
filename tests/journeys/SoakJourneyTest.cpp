// Many rounds of a learner's road, from the login to the logout, on the real window against the stand-in,
// which runs as a program of its own so that what it keeps is not counted. VINDEMAR_SOAK_ROUNDS sets how
// many (12 when not set); the player's memory and its mediators and skinned components are counted at the
// login screen after each round.

#include "platform/net/HttpClient.h"
#include "platform/ui/Skinnable.h"
#include "tests/journeys/Road.h"

#include <QProcess>

#include <filesystem>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime offers it; not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace vindemar::test {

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

class SoakJourney : public Sandbox, public PlayerScreen {
protected:
    SoakJourney()
        : PlayerScreen(clock)
    {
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
        quitPlayer();
        service.terminate();
        service.waitForFinished();
    }

    void settleRequests() override
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return http.isIdle(); }, 10000))
            << "A request is still under way";
    }

    /// Login, the first course, its second unit, the progress tab and the logout.
    void walkOnce()
    {
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login" && shown("loginButton"); }));
        typeLogin();
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "title" && row("courseList", 0); }))
            << "the course list is shown after the login, in state " << player->currentState().toStdString();
        pass();
        tap(row("courseList", 0));
        ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0 && row("unitList", 1); }));
        ASSERT_NO_FATAL_FAILURE(startUnit(1));
        ASSERT_NO_FATAL_FAILURE(openProgress());
        ASSERT_NO_FATAL_FAILURE(logOut());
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

    launchPlayer();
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
