// The exercise bench of the workbench, driven by taps and keys on the real window against the stand-in.

#include "app/Facades.h"
#include "app/Skins.h"
#include "exercise/DynamicView.h"
#include "exercise/ExerciseView.h"
#include "platform/ui/PopUpLayer.h"
#include "richtext/ComponentElements.h"
#include "richtext/XHTMLRichText.h"
#include "services/notifications/VindemarNotifications.h"
#include "tests/support/player/OnlinePlayer.h"
#include "tools/workbench/Screens.h"

#include <QTest>

namespace vindemar::test {

using namespace std::chrono_literals;

// Logs a learner in to the player and opens the exercise screen over it. The helpers look the
// shown exercise up in the window's item tree at each call, so none of them holds on to a view
// that a restart or a step to another exercise has replaced.
class ExerciseBench : public OnlinePlayer {
protected:
    ExerciseBench()
    {
        registerSkins(engine);
        PopUpLayer::setApplicationWindow(&window);
    }
    // Takes back the pointer set in the constructor, so that the pop-up layer is not left with a
    // window that goes with the fixture.
    ~ExerciseBench() override { PopUpLayer::setApplicationWindow(nullptr); }

    /// Opens the bench on the sample exercises, as `vindemar-workbench exercise` does, and waits for the
    /// first one to show.
    void openBench()
    {
        startBench();
        waitForExercise();
    }

    // Returns without waiting for an exercise, so that a test can act between the opening and the
    // first display. A failed assertion in here ends this function, not the test that called it.
    void startBench()
    {
        listCourseAtTheStandIn(readFile(sourcePath("samples/exercises/menu.xml")));
        player.emplace();
        player->startIn(window, engine);
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == "login"; }));
        logIn(LearnerEmail, LearnerPassword);
        workbench::ScreenContext context{
            .facade = PlayerApplicationFacade::getInstance(),
            .file = {},
            .samples = sourcePath("samples"),
            .recordings = folder.filePath("recordings"),
        };
        workbench::screenNamed("exercise")->open(context);
    }

    void waitForExercise()
    {
        // The exercise and its stylesheet are read in real time.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                pass(100ms);
                if (!host() || !host()->hostedView())
                    return false;
                // A movie has no text to wait for.
                richtext::XHTMLRichText* body = view() ? view()->richTextOf("body") : nullptr;
                // Nothing hosted keeps the wait going. A hosted view that is no XHTMLExerciseView
                // is ready at once, and an XHTMLExerciseView is ready when its body has a root
                // render flow.
                return !view() || (body && body->rootRenderFlow());
            },
            10000));
        pass(500ms);
    }

    DynamicView* host() const { return firstIn(window.contentItem()); }
    XHTMLExerciseView* view() const
    {
        // Null both when nothing is hosted and when the hosted view is of another kind, so callers
        // that must tell the two apart ask host() as well.
        return host() ? qobject_cast<XHTMLExerciseView*>(host()->hostedView()) : nullptr;
    }
    QQuickItem* gap(const QString& id) const
    {
        const ExercisePtr shown = view() ? view()->exercise() : nullptr;
        if (!shown)
            return nullptr;
        // The id leads to the XML element, the map leads from that to the flow element, and a text
        // component element holds the item on the screen. An element of another kind gives null.
        auto element = shown->flowElementXmlBiMap().getFlowElement(shown->getElementById(id));
        auto* input = dynamic_cast<richtext::TextComponentElement*>(element.get());
        return input ? input->getComponent() : nullptr;
    }
    QStringList classes(const QString& id) const
    {
        // Skipping empty parts makes an empty attribute an empty list; a plain split would give a
        // list of one empty string. Unlike gap(), this needs an exercise view to be shown.
        return view()->exercise()->getElementById(id).attribute("class").split(' ', Qt::SkipEmptyParts);
    }
    // Types into the gap one key at a time and ends with Return. The gap must be on the screen,
    // and the text must stay within Latin-1 for toLatin1() to keep its characters.
    void answer(const QString& id, const QString& text)
    {
        tap(gap(id));
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
        QTest::keyClick(&window, Qt::Key_Return);
        pass(500ms);
    }

private:
    // Searches depth first, the item itself before its children, and gives null when the whole
    // tree holds no such view.
    static DynamicView* firstIn(QQuickItem* item)
    {
        if (auto* found = qobject_cast<DynamicView*>(item))
            return found;
        for (QQuickItem* child : item->childItems()) {
            if (DynamicView* found = firstIn(child))
                return found;
        }
        return nullptr;
    }
};

TEST_F(ExerciseBench, RestartStartsTheExerciseAfresh)
{
    openBench();
    ASSERT_NE(view(), nullptr);
    answer("q2", "platform");
    ASSERT_EQ(classes("q2"), QStringList{"correct"});
    // A QPointer turns null when its object is destroyed, which is how the test can tell
    // afterwards that the old view is really gone.
    const QPointer<DynamicView> before = host();

    tap(find("restartButton"));
    pass(500ms);
    ASSERT_NE(find("yesButton"), nullptr) << "answers that are not marked are not lost unasked";
    tap(find("yesButton"));
    pass(500ms);
    waitForExercise();

    EXPECT_TRUE(before.isNull()) << "the old run is still hosted";
    ASSERT_NE(gap("q2"), nullptr);
    EXPECT_EQ(gap("q2")->property("text").toString(), "");
    EXPECT_EQ(classes("q2"), QStringList{});

    // The new run counts its own answers: leaving it warns again.
    answer("q2", "platform");
    tap(find("nextButton"));
    pass(500ms);
    EXPECT_NE(find("yesButton"), nullptr);
    tap(find("noButton"));
    pass(500ms);
}

TEST_F(ExerciseBench, TheExerciseShowsWhenTheCourseListJoinsAfterTheBenchOpened)
{
    // The course list forgets the menu and the documents on their way as it joins, which on a busy machine
    // can be after the bench has asked for its exercise.
    startBench();
    // Sent by hand between the opening and the first display, so that the late join happens on
    // every run, however fast the machine is.
    PlayerApplicationFacade::getInstance().sendNotification(VindemarNotifications::COURSE_RESET);
    waitForExercise();
    ASSERT_NE(gap("q2"), nullptr);
    answer("q2", "platform");
    EXPECT_EQ(classes("q2"), QStringList{"correct"});
    tap(find("markButton"));
    pass(500ms);
    EXPECT_NE(find("tryAgainButton"), nullptr) << "the exercise shown is not the one the bench runs";
}

class ExerciseBenchOnEachTablet : public ExerciseBench, public testing::WithParamInterface<Device::Tablet> {};

TEST_P(ExerciseBenchOnEachTablet, EverySampleFitsTheWindowAtBothOrientations)
{
    const bool ipad = GetParam() == Device::Tablet::iPad;
    // Set before openBench(), so that the player already starts as the tablet of this run.
    device = Device::presentedAs(GetParam());
    const QString shots = qEnvironmentVariable("EXERCISE_SHOTS");
    openBench();
    // The order has to match the course menu, because nextButton walks through the menu and each
    // stop is compared with the name at the same place here.
    const QStringList samples{
        "ex01-gap-fill",        "ex02-drop-down",        "ex03-drag-and-drop", "ex04-multiple-choice",
        "ex05-target-spotting", "ex06-error-correction", "ex07-movie"};
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024)}) {
        window.resize(size);
        pass(500ms);
        for (const QString& sample : samples) {
            SCOPED_TRACE(sample.toStdString() + " " + std::to_string(size.width()));
            ASSERT_TRUE(host() && host()->hostedView());
            EXPECT_EQ(host()->href()->url().section('/', -1), sample + ".xml");
            // The page is as wide as the window at most: nothing runs off its right edge.
            QQuickItem* shown = host()->hostedView();
            const QRectF page = shown->mapRectToScene(shown->boundingRect());
            // Half a pixel is allowed for fractional widths.
            EXPECT_LE(page.right(), size.width() + 0.5);
            EXPECT_GE(page.left(), 0);
            for (const char* button :
                 {"previousButton", "nextButton", "restartButton", "printButton", "markButton"})
                EXPECT_LE(find(button)->mapRectToScene(find(button)->boundingRect()).right(),
                          size.width() + 0.5)
                    << button;
            // Pictures are saved only when EXERCISE_SHOTS names a folder, which must exist
            // already. The first would be ipad-1024x768-ex01-gap-fill.png on an iPad.
            if (!shots.isEmpty())
                window.grabWindow().save(QString("%1/%2-%3x%4-%5.png")
                                             .arg(shots, ipad ? "ipad" : "android")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(sample));
            // The last sample is checked but not left, so the way back always starts from it.
            if (sample == samples.last())
                break;
            tap(find("nextButton"));
            pass(500ms);
            waitForExercise();
        }
        // Back to the first for the next size.
        for (qsizetype back = 1; back < samples.size(); ++back) {
            tap(find("previousButton"));
            pass(300ms);
        }
        waitForExercise();
    }
}

INSTANTIATE_TEST_SUITE_P(Tablets, ExerciseBenchOnEachTablet,
                         testing::Values(Device::Tablet::Android, Device::Tablet::iPad),
                         [](const testing::TestParamInfo<Device::Tablet>& info) {
                             // Becomes the last part of the test's name, where GoogleTest accepts
                             // no blanks or punctuation.
                             return info.param == Device::Tablet::iPad ? "iPad" : "Android";
                         });

} // namespace vindemar::test
