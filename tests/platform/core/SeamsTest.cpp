#include "tests/support/Sandbox.h"

namespace vindemar::test {

using Seams = Sandbox;

TEST_F(Seams, OnlyWebAndMailAddressesReachTheBrowser)
{
    for (const QString address :
         {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "guide.pdf", ""})
        EXPECT_FALSE(browser.open(address)) << address;
    EXPECT_THAT(browser.shown, IsEmpty());

    launch.base = QUrl("https://school.example/player/");
    for (const QString address : {"HTTP://a.example/x?y=1", "mailto:help@a.example", "media/my guide.pdf"})
        EXPECT_TRUE(browser.open(address)) << address;
    EXPECT_THAT(browser.shown, ElementsAre("http://a.example/x?y=1", "mailto:help@a.example",
                                           "https://school.example/player/media/my%20guide.pdf"));
}

TEST_F(Seams, AMailAddressKeepsOnlyWhatThePersonWritingSees)
{
    for (const QString address : {
             "mailto:help@a.example?attach=/etc/passwd&Subject=Hi%20there&body=a%26b&cc=c@a.example"
             "&ATTACHMENT=file:///etc/shadow&bcc=d@a.example&from=me#x",
             "mailto:help@a.example?attach=%2Fetc%2Fpasswd",
         })
        EXPECT_TRUE(browser.open(address)) << address;
    EXPECT_THAT(
        browser.shown,
        ElementsAre("mailto:help@a.example?subject=Hi%20there&body=a%26b&cc=c@a.example&bcc=d@a.example",
                    "mailto:help@a.example"));
}

TEST_F(Seams, AStoredValueIsOnDiskAtOnce)
{
    EXPECT_TRUE(localStore.value("languageCode").isNull());
    localStore.setValue("languageCode", "FR");

    EXPECT_THAT(readFile(folder.filePath("settings.ini")), HasText("languageCode=FR"));
    EXPECT_EQ(LocalStore(folder.filePath("settings.ini")).value("languageCode"), "FR");
}

TEST_F(Seams, DeploymentSettingsComeFromAnIniFile)
{
    const auto read = DeploymentSettings::fromFile(
        writeFile("a.ini", "; note\r\n[one]\r\nplain = a, b\r\nodd=@@pa\\ss=\"x\";1\n"));

    EXPECT_EQ(read.value("one", "plain"), "a, b");
    EXPECT_EQ(read.value("one", "odd"), R"(@@pa\ss="x";1)");
    EXPECT_TRUE(read.value("two", "plain").isNull());
    EXPECT_THAT([&] { DeploymentSettings::fromFile(folder.filePath("none.ini")); }, FailsWith("Cannot read"));
    EXPECT_THAT([&] { DeploymentSettings::fromFile(writeFile("b.ini", "[one\n")); }, FailsWith("Line 1"));
}

} // namespace vindemar::test
