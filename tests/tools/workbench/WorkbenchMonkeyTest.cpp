// Seeded random taps, drags, touches and keys over each screen that only the workbench opens, on the real
// window against the stand-in. VINDEMAR_MONKEY_SEED and VINDEMAR_MONKEY_EVENTS choose the run (1 and 100
// acts a screen when not set); a failure names its seed, and the same seed replays the same run.

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "course/CourseView.h"
#include "exercise/DynamicView.h"
#include "media/AudioPlayer.h"
#include "platform/ui/PopUpLayer.h"
#include "progress/ProgressView.h"
#include "publication/SettingsView.h"
#include "recorder/Recorder.h"
#include "recorder/RecorderView.h"
#include "services/notifications/JXNotifications.h"
#include "tests/support/Monkey.h"
#include "tests/support/Screen.h"
#include "tests/support/player/OnlinePlayer.h"
#include "tools/workbench/Screens.h"

namespace vindemar::test {

using namespace std::chrono_literals;

namespace {

template <typename T>
T* firstIn(QQuickItem* item)
{
    if (auto* found = qobject_cast<T*>(item))
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (T* found = firstIn<T>(child))
            return found;
    }
    return nullptr;
}

/// A screen of the workbench, who opens it, and what shows once it is open.
struct WorkbenchCase {
    const char* screen;
    const char* email;
    const char* password;
    std::function<QQuickItem*(QQuickItem* root)> view;
    /// How the learner comes back to the screen once the monkey has left it; null for a screen that
    /// covers the whole window and cannot be left.
    std::function<void(OrvelFacade& facade, QQuickItem* root)> reopen;
    /// The button of the screen that leaves it; null for one that is closed as a pop-up, or that stays
    /// until the workbench quits.
    const char* leaveButton;
};

void PrintTo(const WorkbenchCase& row, std::ostream* out)
{
    *out << row.screen;
}

const WorkbenchCase cases[] = {
    {"recorder", LearnerEmail, LearnerPassword, firstIn<RecorderView>,
     [](OrvelFacade& facade, QQuickItem*) { facade.sendNotification(JXNotifications::RECORDER_SHOW); },
     nullptr},
    {"publication", TeacherEmail, TeacherPassword, firstIn<SettingsView>,
     [](OrvelFacade&, QQuickItem* root) {
         if (CourseView* course = firstIn<CourseView>(root))
             course->openSettings();
     },
     "backButton"},
    {"progress", LearnerEmail, LearnerPassword, firstIn<ProgressView>, nullptr, nullptr},
    {"exercise", LearnerEmail, LearnerPassword, firstIn<DynamicView>, nullptr, nullptr},
};

} // namespace

class WorkbenchMonkey : public OnlinePlayer, public testing::WithParamInterface<WorkbenchCase> {
protected:
    WorkbenchMonkey()
    {
        registerSkins(engine);
        registerRecorderSkins();
        PopUpLayer::setApplicationWindow(&window);
        launch.parameters.insert("prefix", "Harbour");
        // As ./run gives the workbench and the stand-in, so that a start page the monkey opens is read.
        settings.setValue("startPages", "key", "Workbench-monkey-key");
        if (QLatin1StringView(GetParam().screen) == QLatin1StringView("exercise"))
            listCourseAtTheStandIn(readFile(sourcePath("samples/exercises/menu.xml")));
    }
    ~WorkbenchMonkey() override { PopUpLayer::setApplicationWindow(nullptr); }

    /// The screen's view, while it is in the window.
    QQuickItem* view() const { return GetParam().view(window.contentItem()); }
};

TEST_P(WorkbenchMonkey, RandomTapsDragsAndKeysNeitherCrashNorWarnAndTheScreenIsLeftInOrder)
{
    const Monkey::Run run = Monkey::fromEnvironment(100);
    SCOPED_TRACE(run.trace());
    Monkey monkey(window, run.seed);

    // As the workbench opens it: the player starts, the learner logs in, and the screen opens over it.
    player.emplace();
    player->startIn(window, engine);
    ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
    logIn(GetParam().email, GetParam().password);
    const workbench::Screen* screen = workbench::screenNamed(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    workbench::ScreenContext context{
        .facade = PlayerApplicationFacade::getInstance(),
        .file = {},
        .samples = sourcePath("samples"),
        .recordings = folder.filePath("recordings"),
    };
    screen->open(context);
    ASSERT_TRUE(waitUntil([&] { return view(); })) << "the screen did not open";

    int actsOnScreen = 0;
    int reopenings = 0;
    int logins = 1;
    for (int event = 0; event < run.events; ++event) {
        if (view()) {
            ++actsOnScreen;
        } else if (GetParam().reopen && !monkey.isShowingPopUp()) {
            GetParam().reopen(PlayerApplicationFacade::getInstance(), window.contentItem());
            ++reopenings;
            pass(300ms);
        }
        monkey.act();
        Online::settle();
        ScreenDriver::settle();
        if (event % 5 == 4)
            clock.advance(500ms);
        // The player's own logout button may show beside the screen: log in again, as in the player.
        if (player->currentState() == "login") {
            pass(300ms);
            if (!monkey.isShowingPopUp()) {
                logIn(GetParam().email, GetParam().password);
                ++logins;
            }
        }
    }
    pass(1s);

    // Whatever the monkey left open, the learner closes with its own buttons.
    for (int round = 0; round < 10 && monkey.isShowingPopUp(); ++round) {
        QQuickItem* button = monkey.buttonOfTopPopUp();
        ASSERT_NE(button, nullptr) << "a pop-up that cannot be closed";
        tap(button);
        pass(300ms);
    }
    if (GetParam().leaveButton && view()) {
        tap(find(GetParam().leaveButton));
        pass(1s);
    }
    if (GetParam().reopen || GetParam().leaveButton)
        EXPECT_EQ(view(), nullptr) << "the screen is still there";
    else
        EXPECT_TRUE(view() && view()->isVisible()) << "the screen is gone";
    RecordProperty("actsOnScreen", actsOnScreen);
    RecordProperty("reopenings", reopenings);
    RecordProperty("logins", logins);
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkbenchMonkey, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<WorkbenchCase>& info) { return info.param.screen; });

} // namespace vindemar::test
