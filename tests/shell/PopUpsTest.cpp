/*
 * Opens the shell's error and warning pop-ups through notifications, taps their buttons and checks
 * what comes of it. The fixture registers the pop-up views and commands with a facade, together
 * with the proxies they read and a mediator that records what is sent back. A test sends a
 * notification, lets the screen settle so that the window exists, and then looks for its items by
 * name. Results show in three places: the pop-up layer's list, the recorded names and the flags of
 * the running exercise.
 */
#include "shell/PopUps.h"

#include "platform/messaging/Mediator.h"
#include "platform/messaging/Proxy.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"
#include "shell/OrvelApplication.h"
#include "shell/OrvelFacade.h"
#include "shell/VideoOverlay.h"
#include "tests/support/Screen.h"

#include <QFile>
#include <QXmlStreamReader>

namespace vindemar::test {

using namespace CommonNotifications;
using namespace JXNotifications;

namespace {

/// The English texts of the sample copy, without the service.
class SampleCopy : public CopyProxy {
public:
    // Walks the file once, remembering the code of the last language element, and keeps only the
    // texts that follow an "EN" one.
    SampleCopy()
    {
        QFile file(sourcePath("samples/copy.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QString language;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"language")
                language = reader.attributes().value("code").toString();
            else if (reader.name() == u"lit" && language == "EN") {
                // The name has to be read first: readElementText() moves the reader on to the end
                // tag, which has no attributes.
                const QString name = reader.attributes().value("name").toString();
                m_texts.insert(name, reader.readElementText());
            }
        }
        // A parse error ends the loop just as the end of the file does, so the two are told apart
        // here.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    }

    QString getCopyForId(const QString& id, const CopyReplacements&) const override
    {
        // An unknown id comes back as itself, and replacements are not filled in.
        return m_texts.value(id, id);
    }

private:
    QHash<QString, QString> m_texts;
};

// Both the proxy that the facade finds and the run whose flags the warnings change. Its name
// equals Exercise::uid(), which ties it to the document that the menu holds as current.
struct RunningExercise : Proxy, ExerciseRun {
    RunningExercise()
        : Proxy("exercise-1")
    {
        exerciseDirty = true;
    }
};

struct Exercise : ExerciseDocument {
    using ExerciseDocument::ExerciseDocument;
    QString uid() const override { return "exercise-1"; }
};

/// Names every notification that the pop-ups send.
class Sent : public Mediator {
public:
    Sent()
        : Mediator("Sent")
    {
        listen(EXIT, [this] { names << "exit"; });
        listen(EXERCISE_SHOW_FEEDBACK, [this] { names << "show feedback"; });
        // The type becomes part of the name, so a test can tell that a postponed notification
        // arrived with the type it was given: "from the menu" is recorded as "next from the menu".
        listen(EXERCISE_SHOW_NEXT, [this](const NoBody&, const QString& type) { names << "next " + type; });
    }

    QStringList names;
};

class Application : public OrvelApplication {
public:
    Application()
    {
        addState("title");
        setSkin(QUrl::fromLocalFile(sourcePath("tests/shell/skins/ApplicationSkin.qml")));
    }
};

} // namespace

class PopUpsTest : public Screen {
protected:
    PopUpsTest()
    {
        registerPopUpViews(facade);
        registerPopUpCommands(facade);
        facade.registerProxy<SampleCopy>();
        facade.registerProxy<ConfigProxy>();
        menu = &facade.registerProxy<OrvelProxy>();
        sent = &facade.registerMediator<Sent>();
        show(application);
    }
    ~PopUpsTest() override
    {
        for (QQuickItem* popUp : layer()->popUps())
            layer()->removePopUp(popUp);
        settle();
        // The hooks outlive the fixture, while the functions that a test puts there refer to its
        // local variables, so they are emptied before the next test.
        VideoOverlayHiding::hideAll = {};
        VideoOverlayHiding::showAll = {};
    }

    PopUpLayer* layer() { return PopUpLayer::of(&application); }
    QList<QQuickItem*> openWindows() { return layer()->popUps(); }
    QString textOf(const QString& name) { return find(name)->property("text").toString(); }
    // Sends a warning and returns once its window is open. The type selects the warning; the body
    // is what waits for the answer, either a notification to send or an action to run.
    void warn(const QString& type, Postponed body)
    {
        facade.sendNotification(WARN_DATA_LOSS, std::move(body), type);
        settle();
    }

    OrvelFacade facade;
    Application application;
    OrvelProxy* menu = nullptr;
    Sent* sent = nullptr;
};

TEST_F(PopUpsTest, TwoErrorsOpenTwoPopUpsEachClosedOnItsOwn)
{
    facade.sendNotification(INVALID_LOGIN,
                            std::make_shared<OrvelError>(102, "That password is not right.", false));
    // Without the third argument the error counts as fatal, which the recorded exit below depends
    // on.
    facade.sendNotification(ORVEL_ERROR, std::make_shared<OrvelError>(1, "The course could not be opened."));
    settle();
    ASSERT_EQ(openWindows().size(), 2);
    // The list runs from the bottom window to the top one, so the last entry is the error sent
    // last.
    auto* top = qobject_cast<TitleWindow*>(openWindows().last());
    EXPECT_EQ(top->title(), "Sorry, there is a problem:");
    EXPECT_EQ(top->styleName(), "errorTitleWindow");
    EXPECT_FALSE(top->isCloseButtonVisible());
    EXPECT_EQ(top->size().width(), 520);
    EXPECT_EQ(textOf("problemLabel"), "What happened");

    // The top one is fatal, and closing it logs out; the one beneath is not.
    tap(top->findChild<QQuickItem*>("errorView")->findChild<QQuickItem*>("closeButton"));
    EXPECT_EQ(sent->names, QStringList{"exit"});
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(textsShownIn(openWindows().first()).contains("That password is not right."));
    EXPECT_EQ(textOf("closeButton"), "Close");
    tap(find("closeButton"));
    // Still the single exit of the fatal error: closing this one has added nothing.
    EXPECT_EQ(sent->names, QStringList{"exit"});
    EXPECT_TRUE(openWindows().isEmpty());
}

TEST_F(PopUpsTest, AnErrorWithoutARecordShowsOnlyItsTitleAndDoesNotLogOut)
{
    // With a null record there is nothing to say that the error is fatal, so closing the window
    // must not send an exit.
    facade.sendNotification(ADD_USER_FAILED, nullptr);
    settle();
    ASSERT_EQ(openWindows().size(), 1);
    // The problem and the button, with its label; no empty line stands where the error's text would be.
    EXPECT_EQ(textsShownIn(window.findChild<QQuickItem*>("errorView"), EmptyTexts::Kept),
              (QStringList{"What happened", "Close", "Close"}));
    tap(find("closeButton"));
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_TRUE(sent->names.isEmpty());
}

TEST_F(PopUpsTest, TheVideoPlayersStepAsideWhileAnyModalPopUpIsOpenOnEitherTablet)
{
    QStringList video;
    VideoOverlayHiding::hideAll = [&] { video << "hidden"; };
    VideoOverlayHiding::showAll = [&] { video << "shown"; };
    for (const char* platform : {"android tablet", "iPad tablet"}) {
        // Each platform starts with an empty record, so the second round cannot pass on the
        // entries of the first.
        video.clear();
        facade.proxy<ConfigProxy>().getConfig().platform = platform;
        facade.sendNotification(VindemarNotifications::CONTENT_BLOCKED_ON_TABLET,
                                std::make_shared<OrvelError>(0, "on a tablet", false));
        settle();
        EXPECT_EQ(video, QStringList{"hidden"}) << platform;
        // A warning above the error keeps them hidden until both have gone.
        warn("changes_not_saved", PostponedAction{{}, [] {}});
        tap(find("noButton"));
        settle();
        // The error is still open beneath the answered warning, so nothing may be shown yet.
        EXPECT_EQ(video, QStringList{"hidden"}) << platform;
        tap(find("closeButton"));
        settle();
        // One entry of each kind for two windows: the players are hidden with the first to open
        // and shown with the last to close.
        EXPECT_EQ(video, (QStringList{"hidden", "shown"})) << platform;
    }
}

TEST_F(PopUpsTest, EachWarningDoesWhatItsButtonsSay)
{
    auto* exercise = &facade.registerProxy<RunningExercise>();
    menu->setCurrentExercise(std::make_shared<Exercise>(nullptr));
    int tabChanges = 0;
    // The notification that is held back until the warning is answered. The rows that let it
    // through expect "next from the menu".
    const Notification next(EXERCISE_SHOW_NEXT, {}, "from the menu");

    struct Case {
        const char* type;
        const char* button;
        // Null expects no text at all, an empty string expects the sentence in loseAnswers, and
        // anything else is an id to look up in the sample copy.
        const char* message;
        QStringList sent;
        // This flag and the next are the values expected after the tap; every row starts with a
        // dirty exercise whose feedback has not been seen.
        bool isDirty;
        bool isFeedbackSeen;
        int tabChanges;
    };
    const QString loseAnswers =
        "You have answered some questions but not marked them. If you leave now, your answers "
        "will be lost. Do you want to leave?";
    // Yes does not always mean going on. For "lose_answers" it sends the held notification and
    // clears the dirty flag, but for "feedback_not_seen" it shows the feedback and the
    // notification is dropped, while No marks the feedback as seen and goes on. A type that is not
    // known opens a window without a message, whose Yes only closes it.
    const Case cases[] = {
        {"lose_answers", "yesButton", "", {"next from the menu"}, false, false, 0},
        {"lose_answers", "noButton", "", {}, true, false, 0},
        {"feedback_not_seen", "yesButton", "feedbackWarning", {"show feedback"}, true, false, 0},
        {"feedback_not_seen", "noButton", "feedbackWarning", {"next from the menu"}, true, true, 0},
        {"changes_not_saved", "yesButton", "loseChangesWarning", {}, true, false, 1},
        {"changes_not_saved", "noButton", "loseChangesWarning", {}, true, false, 0},
        {"something_else", "yesButton", nullptr, {}, true, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.type) + " " + row.button);
        // The exercise, the record and the counter are shared by all rows, so each row sets them
        // back first.
        exercise->exerciseDirty = true;
        exercise->exerciseFeedbackSeen = false;
        sent->names.clear();
        tabChanges = 0;
        // This warning runs an action instead of sending a notification, so it is counted in
        // tabChanges and leaves the record empty.
        if (QString(row.type) == "changes_not_saved")
            warn(row.type, PostponedAction{{}, [&] { ++tabChanges; }});
        else
            warn(row.type, next);
        ASSERT_EQ(openWindows().size(), 1);
        // The null test has to come first, since the second condition reads the first character of
        // the message.
        const QString expected = !row.message   ? QString()
                                 : *row.message ? SampleCopy().getCopyForId(row.message, {})
                                                : loseAnswers;
        EXPECT_EQ(textOf("warningMessage"), expected);
        EXPECT_EQ(qobject_cast<TitleWindow*>(openWindows().first())->title(), "");

        tap(find(row.button));
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_EQ(sent->names, row.sent);
        EXPECT_EQ(exercise->exerciseDirty, row.isDirty);
        EXPECT_EQ(exercise->exerciseFeedbackSeen, row.isFeedbackSeen);
        EXPECT_EQ(tabChanges, row.tabChanges);
    }
}

TEST_F(PopUpsTest, UnsavedChangesShowTheirOwnMessageAndAnEmptyActionOnlyCloses)
{
    // A message in the action takes the place of the "loseChangesWarning" text, which the table
    // above gets by leaving it empty. The function is empty too, so Yes must close the window
    // without calling it.
    warn("changes_not_saved", PostponedAction{"The course has changed.", {}});
    EXPECT_EQ(textOf("warningMessage"), "The course has changed.");
    EXPECT_EQ(textOf("yesButton"), "Yes");
    tap(find("yesButton"));
    EXPECT_TRUE(openWindows().isEmpty());
}

TEST_F(PopUpsTest, ClosingAllClosesTheWindowsButNotAlertsAndAnswersNothing)
{
    // Counts both the action of the warning and the callback of the alert, so zero at the end
    // means that neither was answered.
    int answers = 0;
    warn("changes_not_saved", PostponedAction{{}, [&] { ++answers; }});
    facade.sendNotification(ORVEL_ERROR, std::make_shared<OrvelError>(1, "Fatal", true));
    Alert::show(&application, "Keep this recording?", {}, Alert::Yes, [&](Alert::Choice) { ++answers; });
    settle();
    ASSERT_EQ(openWindows().size(), 3);

    facade.sendNotification(CLOSE_ALL_POPUPS, &application);
    settle();
    // Of the warning, the error and the alert, only the alert is left.
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(qobject_cast<Alert*>(openWindows().first()));
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(sent->names, QStringList{"exit"}) << "the fatal error still logs out";
}

} // namespace vindemar::test
