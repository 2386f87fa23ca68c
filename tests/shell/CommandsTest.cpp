#include "services/documents/XHTML.h"
#include "shell/commands/ConfigCommands.h"
#include "shell/commands/LogoutCommands.h"
#include "shell/commands/ScoreCommands.h"
#include "tests/services/Services.h"

namespace vindemar::test {

using amf::Object;

/// The shell's commands over the services, talking to the stand-in.
class Commands : public Services {
protected:
    // The base constructor has already made the facade by now. These registrations belong to that
    // facade, so a test that calls restart() has to register what it needs again.
    Commands()
    {
        facade->registerCommands({
            commandFor<LogoutCommand>(LOGOUT),
            commandFor<LogoutCommand>(EXIT),
            commandFor<NetworkLostLogoutCommand>(NETWORK_UNAVAILABLE),
            commandFor<OrvelResetCommand>(ORVEL_RESET),
            commandFor<ScoreWriteCommand>(SCORE_WRITE),
            commandFor<ScoreWrittenCommand>(SCORE_WRITTEN),
            commandFor<CopyLoadCommand>(COPY_LOAD),
            commandFor<LanguageChangeCommand>(LANGUAGE_CHANGE),
        });
    }

    /// The learner's session, with the first course's menu loaded.
    void openCourse()
    {
        // The menu's address comes from the course list, so the list must have arrived before the
        // menu can be asked for. An assertion that fails in here leaves only this function, and
        // the test itself goes on.
        startSession();
        const auto list = std::make_shared<Href>(Href::XHTML, "courses.xml", config().paths.content, true);
        facade->sendNotification(XHTML_LOAD, list);
        ASSERT_THAT(outcome(), Contains("jx/xhtml_loaded"));
        const xml::Node course = facade->last(XHTML_LOADED).xhtml->xml().child("courses").child("course");
        facade->sendNotification(MENU_XHTML_LOAD, {course.attribute("href"), Object{{"courseId", "1001"}}});
        ASSERT_THAT(outcome(), Contains("jx/menu_xhtml_loaded"));
    }

    // Searches the menu that OrvelProxy holds, so one must be loaded. The nodes are handles into
    // that menu and not copies: a later change to the menu shows through them.
    xml::NodeList exercises(const QString& id) const
    {
        xml::NodeList found;
        for (const xml::Node& exercise : the<OrvelProxy>().menuXHTML()->xml().descendants("exercise")) {
            if (exercise.attribute("id") == id)
                found.append(exercise);
        }
        return found;
    }
};

TEST_F(Commands, EachWayOutLogsOutThenResetsTheServices)
{
    for (const NotificationName<> name : {LOGOUT, EXIT, NETWORK_UNAVAILABLE}) {
        // Each way out needs a fresh run, since the one before it has reset the services.
        restart();
        facade->registerCommands({QString(name) == NETWORK_UNAVAILABLE
                                      ? commandFor<NetworkLostLogoutCommand>(name)
                                      : commandFor<LogoutCommand>(name),
                                  commandFor<OrvelResetCommand>(ORVEL_RESET)});
        openCourse();
        // Counted beforehand, so that only the logout of this pass is judged.
        const int logouts = service.operations().count("logout");

        facade->sendNotification(name);
        // The reset follows within the same call. The menu and the account's name are gone before
        // the service has answered, and "logged_out" arrives only afterwards.
        EXPECT_THAT(facade->takeSent(), ElementsAre(name.text, "jx/orvel_reset")) << name.text;
        EXPECT_FALSE(the<OrvelProxy>().menuXHTML());
        EXPECT_EQ(config().account->name(), "");
        EXPECT_THAT(outcome(), ElementsAre("logged_out"));
        EXPECT_EQ(service.operations().count("logout"), logouts + 1);
    }
}

TEST_F(Commands, AWrittenScoreIsCountedInTheMenu)
{
    openCourse();
    // Splits three questions by the number answered correctly, so that 3 gives the pair 3 and 0
    // and a score of 100. It returns once the service has answered.
    const auto write = [this](qint32 correct, const QString& uid) {
        const auto mark = std::make_shared<ExerciseMark>(correct, 3 - correct);
        mark->UID = uid;
        mark->duration = 40;
        facade->sendNotification(SCORE_WRITE, mark);
        return outcome();
    };

    // The last part of the UID, 1102, is the id of the exercise in the menu.
    EXPECT_THAT(write(2, "54.1001.1100.1102"), Contains("jx/score_written"));
    ASSERT_EQ(exercises("1102").size(), 1);
    // Kept across the second write, to show that the count goes from 1 to 2 on the same node.
    const xml::Node exercise = exercises("1102")[0];
    EXPECT_EQ(exercise.attribute("done"), "1");
    write(3, "54.1001.1100.1102");
    EXPECT_EQ(exercise.attribute("done"), "2");
    const xml::NodeList scores = exercise.children("score");
    ASSERT_EQ(scores.size(), 2);
    EXPECT_EQ(scores[1].attribute("score"), "100");
    EXPECT_EQ(scores[1].attribute("duration"), "40");
    EXPECT_FALSE(scores[1].attribute("datetime").isEmpty());

    // An id from the service is compared, never read as a selector.
    const auto stray = std::make_shared<Score>();
    // Pasted into a selector, this text would close the quoted id after 1102 and go on to pick
    // exercise 1101. Compared as a whole it equals no id, so neither exercise may change.
    stray->exerciseID = "1102'] exercise[id='1101";
    facade->sendNotification(SCORE_WRITTEN, stray);
    EXPECT_EQ(exercise.children("score").size(), 2);
    EXPECT_FALSE(exercises("1101")[0].hasAttribute("done"));

    // The reset drops the menu, and a score that is reported after that must pass without one.
    facade->sendNotification(ORVEL_RESET);
    facade->sendNotification(SCORE_WRITTEN, stray);
}

TEST_F(Commands, AChangedLanguageIsKeptForTheNextCopy)
{
    // The code is static and outlives a single test, so it is set here and not assumed.
    CopyProxy::languageCode = "EN";
    // Choosing the language already in use announces no change and stores nothing.
    facade->sendNotification(LANGUAGE_CHANGE, QString("EN"));
    EXPECT_THAT(facade->takeSent(), ElementsAre("jx/language_change"));
    EXPECT_TRUE(localStore.value("languageCode").isNull());

    facade->sendNotification(LANGUAGE_CHANGE, QString("DE"));
    EXPECT_THAT(facade->takeSent(), ElementsAre("jx/language_change", "jx/language_changed"));
    EXPECT_EQ(localStore.value("languageCode"), "DE");
    EXPECT_EQ(facade->last(LANGUAGE_CHANGED), "DE");

    // The configuration of the next run names another language; the learner's choice wins.
    CopyProxy::languageCode = "EN";
    facade->sendNotification(COPY_LOAD);
    // Checked without waiting: the stored choice has to be in place before the copy is requested.
    EXPECT_EQ(CopyProxy::languageCode, "DE");
}

} // namespace vindemar::test
