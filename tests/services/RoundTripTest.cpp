/*
 * Walks one learner through a whole session, from the configuration over the course list, a menu
 * and a score to the logout. Each step uses what the one before it left in the proxies, so the
 * order is fixed, and the steps in between are asserted because later lines read their results. At
 * the end the recorded calls to the service are compared, first their order and then their full
 * argument lists.
 */
#include "tests/services/Services.h"
#include "tests/support/TimeZone.h"

namespace vindemar::test {

using amf::List;
using amf::Object;
using RoundTrip = Services;

TEST_F(RoundTrip, FromTheConfigurationToTheLogoutEachArgumentIsInItsPlace)
{
    // The zone has to be in force before the clock is set, since 21:07:05 is local time. It shows
    // up twice in the calls: as that same local time in writeScore, and as an offset of -480,
    // eight hours ahead of UTC in minutes.
    inTimeZone("Asia/Hong_Kong", [&] {
        clock.setNow({{2026, 3, 9}, {21, 7, 5}});
        // Set before the login, so the learner already goes out under this name in startSession
        // and writeScore.
        settings.setValue("wireTypes", "User", "com.example.Learner");

        startSession();
        // Read after the start because loadAccount moves the clock by 100 ms. The clock then
        // stands still, so this equals the time that was sent.
        const qint64 startTime = clock.millisecondsSinceEpoch();
        const amf::Value user = the<LoginProxy>().user()->toWire();
        EXPECT_EQ(user.object().type, "com.example.Learner");
        EXPECT_EQ(user["name"], "Mira Okafor");

        const auto list = std::make_shared<Href>(Href::XHTML, "courses.xml", config().paths.content, true);
        facade->sendNotification(XHTML_LOAD, list);
        ASSERT_THAT(outcome(), Contains("jx/xhtml_loaded"));
        const xml::Node course = facade->last(XHTML_LOADED).xhtml->xml().child("courses").child("course");
        EXPECT_EQ(course.attribute("caption"), "English for Travel");

        // The body is a pair of the file and its options; courseId has to reach the service within
        // the href, which is checked at the end.
        facade->sendNotification(MENU_XHTML_LOAD, {course.attribute("href"), Object{{"courseId", "1001"}}});
        ASSERT_THAT(outcome(), ElementsAre("jx/menu_xhtml_load", "jx/menu_xhtml_loaded", "jx/xhtml_loaded"));
        // Read now, because argumentsOf gives the latest call and the reload below makes another
        // xhtmlLoad.
        const amf::Value menuHref = service.argumentsOf("xhtmlLoad").at(0);

        // Two right and one wrong of 3 give 66.7, rounded to 67. The last part of the UID becomes
        // the exercise id 1102.
        const auto mark = std::make_shared<ExerciseMark>(2, 1);
        mark->UID = "54.1001.1100.1102";
        mark->duration = 40;
        the<ProgressProxy>().writeScore(mark);
        ASSERT_THAT(outcome(), ElementsAre("jx/score_written"));
        EXPECT_EQ(facade->last(SCORE_WRITTEN)->score(), 67);
        EXPECT_EQ(facade->last(SCORE_WRITTEN)->exerciseID(), "1102");

        facade->sendNotification(MENU_XHTML_RELOAD);
        ASSERT_THAT(outcome(), Contains("jx/menu_xhtml_loaded"));
        // The menu fetched anew contains the written score. It is the only one in the unit, so the
        // average equals it.
        const xml::Node unit = the<OrvelProxy>().menu().child("course").child("unit");
        EXPECT_EQ(unit.attribute("averageScore"), "67");
        EXPECT_EQ(unit.attribute("duration"), "40");

        the<LoginProxy>().logout();
        EXPECT_THAT(outcome(), ElementsAre("logged_out"));

        // The three loads are the course list, the menu and the reload. The exact list also shows
        // that no further call was made.
        EXPECT_THAT(service.operations(),
                    ElementsAre("getCopy", "getIPMatch", "login", "startSession", "xhtmlLoad", "xhtmlLoad",
                                "writeScore", "xhtmlLoad", "logout"));
        const Object credentials{
            {"email", LearnerEmail}, {"password", LearnerPassword}, {"timezoneOffset", -480}};
        const Object sentMark("vindemar.ExerciseMark", {{"correctCount", 2},
                                                        {"incorrectCount", 1},
                                                        {"missedCount", 0},
                                                        {"coverage", 0},
                                                        {"duration", 40},
                                                        {"UID", "54.1001.1100.1102"}});
        // Whole lists are compared, so two arguments that changed places or an extra one would be
        // noticed. The loads are left out here; the href of the menu is checked by itself below.
        const std::pair<QString, List> calls[] = {
            {"getCopy", {"EN", "54", 128, 2}},
            {"getIPMatch", {Object{{"dbHost", 2}, {"ip", {}}, {"productCode", "54"}}}},
            {"login", {credentials, 128, true, {}, {}, {}, "54", 2}},
            {"startSession", {user, "101", "54", startTime}},
            {"writeScore", {user, "1", "2026-03-09 21:07:05", sentMark}},
            {"logout", {{}, "1"}},
        };
        for (const auto& [operation, arguments] : calls)
            EXPECT_EQ(service.argumentsOf(operation), arguments) << operation;

        EXPECT_EQ((List{menuHref["type"], menuHref["filename"], menuHref["currentDir"],
                        menuHref["options"]["courseId"]}),
                  (List{"menu_xhtml", "1001/menu.xml", launch.base.toString() + "Content/harbour", "1001"}));
        // The password did go to the service in the login, but it may not remain in the log or in
        // a file.
        EXPECT_THAT(tracesOf(LearnerPassword), IsEmpty());
    });
}

} // namespace vindemar::test
