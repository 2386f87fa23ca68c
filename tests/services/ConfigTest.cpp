/*
 * Checks how the configuration is built up from settings markup, launch parameters and an account
 * answer, and what ConfigProxy then derives from it. The fixture's helpers turn short snippets
 * into the merge calls on config(), and the tests read the result from there or ask ConfigProxy
 * for the login option, direct login and direct start. The order of merges matters: the account
 * fills path templates that the file has set, and a reset goes back to the file's values.
 * Config::DEVELOPER and CopyProxy::languageCode are static, so a test that writes or merges them
 * changes state outside its own config().
 */
#include "platform/xml/Parser.h"
#include "tests/services/Services.h"

namespace vindemar::test {

using amf::List;
using amf::Object;

namespace {

class Configuration : public Services {
protected:
    void mergeFile(const QString& settingsMarkup)
    {
        // The added root lets a test pass several sibling settings, which would not be one
        // well-formed document by themselves.
        config().mergeFileData(xml::parse("<config>" + settingsMarkup + "</config>"));
    }

    void mergeAccount(std::vector<amf::Member> title, const QMap<QString, QString>& attributes = {})
    {
        List licence;
        // QMap hands out its entries in key order, so the licence list is sorted by key and not by
        // the order a test writes them in.
        for (const auto& [key, value] : attributes.asKeyValueRange())
            licence.push_back(Object{{"licenceKey", key}, {"licenceValue", value}});
        // The id is text with a leading zero on purpose: it is read back as "163".
        const Object account("Account", {{"id", "0163"},
                                         {"prefix", "Demo"},
                                         {"titles", List{Object("Title", std::move(title))}},
                                         {"licenceAttributes", licence}});
        config().mergeAccountData(AccountSettings::fromResult(Object{{"account", account}}));
    }
};

} // namespace

TEST_F(Configuration, AnEmptyFileGivesTheDefaults)
{
    // A setting that holds only a blank counts as not set, so contentRoot still gets its default.
    mergeFile("<contentPath> </contentPath>");

    const Config& c = config();
    EXPECT_THAT(
        (QStringList{c.contentRoot, c.configFilename, c.paths.menuFilename, c.remoteGateway, c.remoteService,
                     c.mediaChannel, c.configID, c.platform, Config::DEVELOPER.name}),
        ElementsAre("/Content", "menu.xml", "menu.xml", "Software/Ledgerly/web/amfphp/", "KavroService",
                    "vimeo", "-", "browser", "XX"));
    // NaN stands for a login option that is not set. It is unequal even to itself, so an equality
    // check could not find it.
    EXPECT_TRUE(std::isnan(c.loginOption));
}

TEST_F(Configuration, ASettingIsFoundAtAnyDepthAndSeveralGiveTheirMarkup)
{
    // The blanks around 3 are ignored, "True" with a capital does not count as true, and 7.9 is
    // cut to 7, not rounded to 8.
    mergeFile("<db><dbHost> 3 "
              "</dbHost></db><rememberLogin>True</rememberLogin><useCacheBuster>true</useCacheBuster>"
              "<checkNetworkAvailabilityInterval>7.9</checkNetworkAvailabilityInterval>"
              "<channel name='a' caption='A'><streamingMedia>one</streamingMedia></channel>"
              "<streamingMedia>two</streamingMedia>");

    EXPECT_EQ(config().dbHost, 3);
    EXPECT_FALSE(config().rememberLogin);
    EXPECT_TRUE(config().useCacheBuster);
    EXPECT_EQ(config().checkNetworkAvailabilityInterval, 7);
    // The channel takes the streamingMedia inside it, while the path of the same name gathers the
    // markup of both elements, joined by a line break.
    EXPECT_THAT(config().channels, ElementsAre(ChannelObject{"a", "A", "one"}));
    EXPECT_EQ(config().paths.streamingMedia,
              "<streamingMedia>one</streamingMedia>\n<streamingMedia>two</streamingMedia>");
}

TEST_F(Configuration, ParametersReplaceTheFilesValuesButTheFirstLanguageWins)
{
    mergeFile("<prefix>Demo</prefix><productCode>54</productCode><language>ES</language>");
    // An empty parameter still replaces the file's value, and the text "false" still switches
    // scorm on. A name that the configuration does not know is kept in otherParameters.
    config().mergeParameters(
        {{"prefix", ""}, {"productCode", "9"}, {"scorm", "false"}, {"language", "FR"}, {"sessionid", "web"}});
    mergeAccount({{"languageCode", "DE"}});

    EXPECT_EQ(config().prefix, "");
    EXPECT_EQ(config().productCode, "9");
    EXPECT_TRUE(config().scorm);
    // ES came first, from the file, so neither FR from the parameters nor DE from the account
    // replaces it.
    EXPECT_EQ(CopyProxy::languageCode, "ES");
    EXPECT_EQ(config().otherParameters, (LaunchParameters{{"sessionid", "web"}}));
}

TEST_F(Configuration, TheAccountFillsThePathsUntilAReset)
{
    // This names the module for product code 60, the code that the account's title brings below.
    settings.setValue("moduleNames", "60", "General");
    mergeFile(
        "<productCode>54</productCode><contentPath>/c/</contentPath>"
        "<courseFile>{productCode}-{productVersion}-{productCode}.xml</courseFile>"
        "<sharedMedia>{contentPath}/shared</sharedMedia><brandingMedia>{prefix}/{prefix}</brandingMedia>");

    mergeAccount({{"productCode", 60}, {"contentLocation", "a"}, {"dbContentLocation", "db/a"}});
    EXPECT_EQ(config().account->id(), "163");
    // The first {productCode} becomes the module name, the version is empty, and the second
    // {productCode} stays as written. In brandingMedia, by contrast, both {prefix} marks are
    // filled.
    EXPECT_EQ(config().paths.menuFilename, "General--{productCode}.xml");
    EXPECT_EQ(config().paths.sharedMedia, "/c/db/a/shared");
    EXPECT_EQ(config().paths.brandingMedia, "Demo/Demo");

    // This title has no dbContentLocation, yet the path still ends in the db/a of the earlier
    // merge.
    mergeAccount({{"contentLocation", "a"}});
    EXPECT_EQ(config().paths.content, "/c/db/a");

    the<ConfigProxy>().reset();
    EXPECT_EQ(config().rootID(), 0);
    EXPECT_EQ(config().productCode, "54");
    EXPECT_EQ(config().paths.menuFilename, config().configFilename);
}

TEST_F(Configuration, TheAccountsAttributesBringCustomisationAndLocalStreaming)
{
    // The capitals in the key do no harm: the logo from this markup is found further down. The
    // folder has no check file, so no channel appears.
    mergeAccount({}, {{"CUSTOMISATION", "<c><logo/></c>"}, {"localStreamingMedia", "Content/none/"}});
    settle();
    EXPECT_THAT(config().channels, IsEmpty());
    EXPECT_EQ(log.count("Could not access local streaming media"), 1);

    // An empty check file is enough, as its presence is what counts.
    writeFile("content/streamingMediaCheck.xml", "");
    mergeAccount({}, {{"customisation", "<broken"}, {"localStreamingMedia", "Content/"}});
    settle();
    EXPECT_THAT(config().channels, ElementsAre(ChannelObject{"network", "local", "Content/"}));
    // Broken markup is logged and ignored, which leaves the customisation of the first merge in
    // force.
    EXPECT_TRUE(the<ConfigProxy>().getBranding("logo"));
    EXPECT_EQ(log.count("Ignoring the account's customisation"), 1);
}

TEST_F(Configuration, ADirectLoginNeedsWhatTheAccountLogsInBy)
{
    // A lambda, so that each use asks the proxy afresh after the configuration has changed.
    const auto directLogin = [this] { return the<ConfigProxy>().getDirectLogin(); };
    launch.parameters = {{"prefix", "Library"}, {"email", "ada@a.example"}, {"password", "secret"}};
    loadAccount();
    EXPECT_EQ(the<ConfigProxy>().getLoginOption(), Config::LOGIN_BY_EMAIL);
    EXPECT_FALSE(directLogin());

    // The e-mail address and password alone gave no direct login; with a username there is one,
    // and it is by name.
    config().username = "Ada";
    ASSERT_TRUE(directLogin());
    EXPECT_EQ(directLogin()->loginOption, Config::LOGIN_BY_NAME);
    EXPECT_EQ(directLogin()->user->password(), "secret");

    // A developer name takes over from the username: without settings under that name there is no
    // direct login at all.
    Config::DEVELOPER.name = "QZ";
    EXPECT_FALSE(directLogin());
    settings.setValue("developer.QZ", "name", "Dev");
    EXPECT_EQ(directLogin().value().user->name(), "Dev");
}

TEST_F(Configuration, ADirectStartComesFromTheStartingPointWithTheCourseOnTop)
{
    const auto& proxy = the<ConfigProxy>();
    EXPECT_EQ(proxy.getDirectStart(), DirectStart());

    // Parts are split at commas and then at colons. "ex:3:x" gives 3, the unknown colour and the
    // bare group leave no trace, and the separate course parameter replaces course 1 with 9.
    config().mergeParameters({{"startingPoint", "course:1,unit:2,ex:3:x,colour:red,group"}, {"course", "9"}});
    EXPECT_EQ(proxy.getDirectStart(), (DirectStart{"9", "2", "3"}));

    // This developer name sets the start by itself, and the starting point merged above no longer
    // shows.
    Config::DEVELOPER.name = "QZweb";
    EXPECT_EQ(proxy.getDirectStart(), DirectStart{.exerciseID = "2287130110005"});
}

} // namespace vindemar::test
