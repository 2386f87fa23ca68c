/*
 * Exercises the places where the program meets its surroundings: the browser, the stored settings
 * and the deployment file. The sandbox records the addresses that would be shown and offers a
 * folder for real files. Address tests compare that record with the exact text expected, while the
 * settings tests write a file and read it back.
 */
#include "tests/support/Sandbox.h"

#include <QUrlQuery>

namespace vindemar::test {

using Seams = Sandbox;

TEST_F(Seams, OnlyWebAndMailAddressesReachTheBrowser)
{
    for (const QString address :
         {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "guide.pdf", ""})
        EXPECT_FALSE(browser.open(address)) << address;
    EXPECT_THAT(browser.shown, IsEmpty());

    // The base is set only now: the loop above refuses the relative "guide.pdf", whereas "media/my
    // guide.pdf" here resolves against the base and its blank becomes %20.
    launch.base = QUrl("https://school.example/player/");
    for (const QString address : {"HTTP://a.example/x?y=1", "mailto:help@a.example", "media/my guide.pdf"})
        EXPECT_TRUE(browser.open(address)) << address;
    EXPECT_THAT(browser.shown, ElementsAre("http://a.example/x?y=1", "mailto:help@a.example",
                                           "https://school.example/player/media/my%20guide.pdf"));
}

TEST_F(Seams, AMailAddressKeepsOnlyWhatThePersonWritingSees)
{
    // Fields outside the accepted ones, such as attach and from, disappear together with the
    // fragment. The others keep their order and get lower-case names. Values stay encoded:
    // decoding the %26 in "a%26b" would split the body into two fields.
    const struct {
        QString link;
        QString sent;
    } cases[] = {
        {"mailto:help@a.example?attach=/etc/passwd&Subject=Hi%20there&body=a%26b&cc=c@a.example"
         "&ATTACHMENT=file:///etc/shadow&bcc=d@a.example&from=me#x",
         "mailto:help@a.example?subject=Hi%20there&body=a%26b&cc=c@a.example&bcc=d@a.example"},
        {"mailto:help@a.example?attach=%2Fetc%2Fpasswd", "mailto:help@a.example"},
        {"mailto:?to=a@b.example&attachment=/etc/passwd&Body=Gr%C3%BC%C3%9Fe",
         "mailto:?to=a@b.example&body=Gr%C3%BC%C3%9Fe"},
        {"mailto:a@b.example,c+d@e.example?TO=f@g.example",
         "mailto:a@b.example,c+d@e.example?to=f@g.example"},
        // An encoded "?" is part of the address; read as the start of the fields, it would bring one in.
        {"mailto:help@a.example%3Fattach=/etc/passwd", "mailto:help@a.example%3Fattach%3D%2Fetc%2Fpasswd"},
        {"mailto:?to=a%3Fattach%3D/etc/passwd%40b.example",
         "mailto:?to=a%3Fattach%3D%2Fetc%2Fpasswd@b.example"},
        {"mailto:a@b.example?cc=c%3F@d.example%26attach%3D/etc/passwd&subject=x%3Fattach%3Dy",
         "mailto:a@b.example?cc=c%3F@d.example%26attach%3D%2Fetc%2Fpasswd&subject=x%3Fattach%3Dy"},
    };
    for (const auto& [link, sent] : cases) {
        // The record grows with each opened address, so it is emptied for ElementsAre to see this
        // case alone.
        browser.shown.clear();
        EXPECT_TRUE(browser.open(link)) << link;
        EXPECT_THAT(browser.shown, ElementsAre(sent)) << link;
        // Parses the result again as a receiver would, so the check does not depend on the
        // expected text in the table being right.
        for (const QString& shown : std::as_const(browser.shown)) {
            const QUrlQuery fields{QUrl(shown)};
            EXPECT_FALSE(fields.hasQueryItem("attach") || fields.hasQueryItem("attachment")) << shown;
        }
    }
}

TEST_F(Seams, AStoredValueIsOnDiskAtOnce)
{
    EXPECT_TRUE(localStore.value("languageCode").isNull());
    localStore.setValue("languageCode", "FR");

    EXPECT_THAT(readFile(folder.filePath("settings.ini")), HasText("languageCode=FR"));
    // A second store opens the same file while the first still exists, so the value cannot have
    // waited for a destructor to write it.
    EXPECT_EQ(LocalStore(folder.filePath("settings.ini")).value("languageCode"), "FR");
}

TEST_F(Seams, DeploymentSettingsComeFromAnIniFile)
{
    // The file mixes both kinds of line end. Only the first "=" of a line splits it, and a ";"
    // starts a comment at the start of a line but not inside a value.
    const auto read = DeploymentSettings::fromFile(
        writeFile("a.ini", "; note\r\n[one]\r\nplain = a, b\r\nodd=@@pa\\ss=\"x\";1\n"));

    EXPECT_EQ(read.value("one", "plain"), "a, b");
    EXPECT_EQ(read.value("one", "odd"), R"(@@pa\ss="x";1)");
    // An unknown section yields a null value, unlike an unreadable file or a broken line, which
    // throw.
    EXPECT_TRUE(read.value("two", "plain").isNull());
    EXPECT_THAT([&] { DeploymentSettings::fromFile(folder.filePath("none.ini")); }, FailsWith("Cannot read"));
    EXPECT_THAT([&] { DeploymentSettings::fromFile(writeFile("b.ini", "[one\n")); }, FailsWith("Line 1"));
}

} // namespace vindemar::test
