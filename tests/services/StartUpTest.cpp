#include "services/menu/SelectionCommands.h"
#include "tests/services/Services.h"

#include <QSignalSpy>

namespace vindemar::test {

using amf::List;
using amf::Object;
using StartUp = Services;

TEST_F(StartUp, TheFileIsFetchedPastCachesAndNamesTheGateway)
{
    // The space in the session id is there to show that it is escaped: it must reach the gateway
    // as web%201.
    launch.parameters = {{"sessionid", "web 1"}};
    // Registered only so that the check below can tell that start-up has taken the command away
    // again.
    facade->registerCommands({commandFor<SelectedNodeUpCommand>(ACTIVITY_TIMER_RESET)});

    the<ConfigProxy>().loadConfig("ios-config.xml");
    EXPECT_THAT(outcome(), ElementsAre("jx/network_check_availability", "config_loaded"));
    the<CopyProxy>().getCopy();
    settle();

    EXPECT_TRUE(the<ConfigProxy>().isPlatformiPad());
    EXPECT_FALSE(facade->hasCommand(ACTIVITY_TIMER_RESET));
    // The query of the first request is the test clock's time in milliseconds, so a file fetched
    // at another moment has another address and no cache can answer for it.
    EXPECT_THAT(service.requests(),
                ElementsAre("/ios-config.xml?cache=" + QString::number(clock.millisecondsSinceEpoch()),
                            HasText("/gateway.php?PHPSESSID=web%201")));
}

TEST_F(StartUp, TheShippedFilesAreBuiltInAndPointAtPlaceholders)
{
    // Replaces the fixture's base with the one that a launch has by default.
    launch.base = Launch().base;
    for (const char* filename : {"config.xml", "ios-config.xml", "android-config.xml"}) {
        the<ConfigProxy>().loadConfig(filename);
        EXPECT_THAT(outcome(), Contains("config_loaded"));
        EXPECT_THAT(QUrl(config().remoteGateway).host(), HasText(".example"));
    }
}

TEST_F(StartUp, AMissingOrBrokenFileEndsInAReason)
{
    const QSignalSpy failures(&the<ConfigProxy>(), &ConfigProxy::loadFailed);
    // The element is opened and never closed, so the file exists but is not well-formed XML.
    writeFile("content/broken.xml", "<config>");

    the<ConfigProxy>().loadConfig("none.xml");
    the<ConfigProxy>().loadConfig("Content/broken.xml");

    // Neither failure is announced as a notification; the signal and the log are the only places
    // where they show, once for each file.
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_EQ(failures.size(), 2);
    EXPECT_EQ(log.count("Problem loading the config file"), 2);
}

TEST_F(StartUp, TheAccountIsFoundByAddressOrByPrefix)
{
    launch.parameters = {{"ip", "192.0.2.10"}};
    loadAccount();
    EXPECT_EQ(config().accountName(), "Eastgate Library");

    restart();
    launch.parameters = {{"prefix", "Campus"}};
    loadAccount();
    EXPECT_EQ(config().rootID(), 102);
    // With a prefix to go by, the root id is sent as NaN, and the real one, 102, is learnt from
    // the answer.
    EXPECT_EQ(service.argumentsOf("getAccountSettings"),
              (List{Object{{"dbHost", 2}, {"prefix", "Campus"}, {"rootID", NaN}, {"productCode", "54"}}}));

    // Without a way of logging in there is no address to go by.
    launch.parameters = {};
    for (const double option : {0.0, NaN}) {
        restart();
        loadCopy();
        // Has to come after loadCopy(), because restart() begins with a new configuration, and
        // before the request, which reads it. Both 0 and NaN count as having no login option.
        config().loginOption = option;
        the<ConfigProxy>().getApplicationParameters();
        EXPECT_THAT(outcome(), ElementsAre("config_error", "trace_error"));
        // The last call is getAccountSettings, so no getIPMatch was tried after it.
        EXPECT_EQ(service.operations().value(service.operations().size() - 1), "getAccountSettings");
    }
}

TEST_F(StartUp, WithoutAMatchALocalAccountFollowsAMomentLater)
{
    loadCopy();
    service.fail("getIPMatch", "202");
    the<ConfigProxy>().getApplicationParameters();
    EXPECT_THAT(outcome(), ElementsAre("trace_error"));

    // The local account is due 100 ms after the failed match: at 99 ms nothing may have happened,
    // and one more millisecond brings it, with 0 as its root id.
    clock.advance(99ms);
    EXPECT_THAT(outcome(), IsEmpty());
    clock.advance(1ms);
    EXPECT_THAT(outcome(), ElementsAre("account_loaded"));
    EXPECT_EQ(config().rootID(), 0);
    EXPECT_EQ(config().account->loginOption(), Config::LOGIN_BY_EMAIL);
}

TEST_F(StartUp, ALostConnectionIsNotTakenForAMissingAccountWhenTheCopyHasNoCode)
{
    // The literal has a name but no code. If a missing code were compared carelessly with the
    // number of a failure, a lost connection could pass for error "no such account" and lead to a
    // local account.
    service.answer("getCopy",
                   "<copy><language code='EN'><lit name='errorNoPrefixOrRoot'/></language></copy>");
    loadCopy();
    // Stopped only now, so that the configuration and the copy still arrive and the account
    // request is the first to find no connection.
    stopStandIn();
    the<ConfigProxy>().getApplicationParameters();

    EXPECT_THAT(outcome(), ElementsAre("config_error", "trace_error"));
}

TEST_F(StartUp, AnUnusableAccountIsAnErrorThatSaysWhy)
{
    // Wraps the titles in an otherwise acceptable account, so that their number is the only thing
    // that can be wrong with it.
    const auto withTitles = [](const List& titles) {
        return Object{{"account", Object("Account", {{"id", 1}, {"titles", titles}})}};
    };
    // Pairs an answer with a piece of the reason it must produce. They go from the outside in: no
    // answer, a reported error, a wrong type, an object of the wrong class, then no title and two
    // titles.
    const std::pair<amf::Value, QString> cases[] = {
        {{}, "Unable to read from database"},
        {Object{{"error", Object{{"errorNumber", 201}, {"errorContext", "Suspended"}}}}, "Suspended"},
        {"text", "which account"},
        {Object{{"account", Object("User", {})}}, "not of the expected kind"},
        {withTitles({}), "no title"},
        {withTitles({Object("Title", {}), Object("Title", {})}), "More than one title"},
    };
    launch.parameters = {{"prefix", "Harbour"}};
    for (const auto& [result, reason] : cases) {
        restart();
        loadCopy();
        service.answer("getAccountSettings", result);
        the<ConfigProxy>().getApplicationParameters();

        // value(0) gives an empty string when nothing was sent, so that case fails here with its
        // reason and does not read past the list.
        EXPECT_EQ(outcome().value(0), "config_error") << reason;
        EXPECT_THAT(facade->last(CONFIG_ERROR)->errorContext(), HasText(reason));
    }
}

} // namespace vindemar::test
