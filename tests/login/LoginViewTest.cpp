/*
 * Drives a LoginView with typed keys and taps and checks the login events it emits. The fixture
 * hands the view a copy provider that echoes keys instead of wording, so an expected label spells
 * out which text was asked for and with what value. Each event lands in a vector, whose size tells
 * a login that went out from one that was held back. The option and the verified value are set
 * before the view is shown, and later steps of a test build on the fields as the earlier ones left
 * them.
 */
#include "login/LoginView.h"

#include "app/Skins.h"
#include "services/config/Config.h"
#include "tests/support/Screen.h"

#include <QTest>

namespace vindemar::test {

namespace {

/// Texts that show their key and what was put into them.
class KeyedCopy : public CopyProvider {
public:
    QString getCopyForId(const QString& id, const CopyReplacements& replace) const override
    {
        // The one id that yields a template instead of its own name, because the address test
        // needs placeholders for the view to fill in.
        if (id == "forgotPasswordLink")
            return "https://help.example/{productCode}/{rootID}?option={loginOption}";
        QString text = id;
        // Each value follows in its own brackets: yourLoginDetail with the single value
        // IDLoginDetail gives yourLoginDetail[IDLoginDetail].
        for (auto it = replace.begin(); it != replace.end(); ++it)
            text += QString("[%1]").arg(it.value());
        return text;
    }
    QString getLanguageCode() const override { return "EN"; }
    QString getDefaultLanguageCode() const override { return "EN"; }
};

} // namespace

class LoginScreen : public Screen {
protected:
    LoginScreen()
    {
        registerSkins(engine);
        view.setCopyProvider(&texts);
        view.setConfig(&config);
        // push_back copies the event, so a test can still read it after the signal has returned.
        QObject::connect(&view, &LoginView::login, &view,
                         [this](const LoginEvent& event) { sent.push_back(event); });
    }

    void showWith(double loginOption, double verified)
    {
        view.setLoginOption(loginOption);
        view.setVerified(verified);
        show(view);
    }

    KeyedCopy texts;
    Config config;
    LoginView view;
    std::vector<LoginEvent> sent;
};

TEST_F(LoginScreen, LabelsTheKeyByTheFirstMatchingLoginOption)
{
    // The options are bits that can be combined: 130 is 128 + 2 and takes the ID label, so 2 is
    // matched before 128. 0 and 8 end up with the same name label as 1 and 4.
    const std::vector<std::pair<double, QString>> cases = {
        {0, "nameLoginDetail"}, {1, "nameLoginDetail"},    {4, "nameLoginDetail"}, {2, "IDLoginDetail"},
        {130, "IDLoginDetail"}, {128, "emailLoginDetail"}, {8, "nameLoginDetail"},
    };
    for (const auto& [option, detail] : cases) {
        LoginView fresh;
        fresh.setCopyProvider(&texts);
        fresh.setLoginOption(option);
        EXPECT_EQ(fresh.loginKeyLabel(), "yourLoginDetail[" + detail + "]") << option;
        EXPECT_EQ(fresh.loginPasswordLabel(), "passwordLabel");
    }
}

TEST_F(LoginScreen, EnterSendsAKeyAndPasswordOrMovesOnToThePassword)
{
    showWith(Config::LOGIN_BY_EMAIL, 1);
    // Blanks alone do not count as a key, so Return sends nothing. They stay in the field and the
    // next typing is added after them, which is why the key expected below begins with three
    // spaces.
    typeInto(find("loginKeyInput"), "   ");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(sent.empty());

    typeInto(find("loginKeyInput"), "ada@school.example");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(find("passwordInput")->hasActiveFocus());

    typeInto(find("passwordInput"), "honey");
    pressKey(Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "login");
    EXPECT_EQ(sent[0].user->email(), "   ada@school.example");
    EXPECT_EQ(sent[0].user->name(), "   ada@school.example");
    EXPECT_EQ(sent[0].user->password(), "honey");
    EXPECT_EQ(sent[0].loginOption, 128u);
    EXPECT_TRUE(sent[0].verified);
}

TEST_F(LoginScreen, WithoutPasswordsAKeyIsEnoughAndTheButtonAlwaysSends)
{
    // With 2 instead of 1 as the verified value, Return in the key field sends at once and the
    // event's flag is false.
    showWith(Config::LOGIN_BY_NAME, 2);
    typeInto(find("loginKeyInput"), "ada");
    pressKey(Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].verified);
    EXPECT_TRUE(sent[0].user->password().isEmpty());

    view.loginKeyInput->clear();
    tap(find("loginButton"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[1].user->name().isEmpty());
}

TEST_F(LoginScreen, WhereTheSchoolChecksPasswordsTheButtonAsksForOneBeforeSending)
{
    // A learner registered by a learning-management system has no password on the service: a typed key
    // alone must not reach it.
    showWith(Config::LOGIN_BY_NAME, 1);
    typeInto(find("loginKeyInput"), "Jun Hayashi");
    tap(find("loginButton"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(find("passwordInput")->hasActiveFocus());

    typeInto(find("passwordInput"), "honey");
    tap(find("loginButton"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].user->password(), "honey");

    // Both fields have to be emptied: with the key left in place this would be the refused case
    // from above again.
    view.loginKeyInput->clear();
    view.passwordInput->clear();
    tap(find("loginButton"));
    ASSERT_EQ(sent.size(), 2u) << "an empty form still goes out, as an anonymous login may";

    // After a logout the account is gone, and with it what the school asks for.
    view.setNoAccount(true);
    typeInto(find("loginKeyInput"), "N-2041");
    tap(find("loginButton"));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[2].user->password().isEmpty());
}

TEST_F(LoginScreen, ClearingKeepsTheKeyAndEmptiesThePassword)
{
    showWith(Config::LOGIN_BY_EMAIL, 1);
    typeInto(find("loginKeyInput"), "ada");
    typeInto(find("passwordInput"), "wrong");
    view.clearData();
    EXPECT_EQ(view.loginKeyInput->text(), "ada");
    EXPECT_EQ(view.passwordInput->text(), "");
}

TEST_F(LoginScreen, TheForgottenPasswordPageGetsEscapedValuesAndKeepsAnUnknownRoot)
{
    // The & and = let the test tell an escaped value, a%26b%3Dc, from one pasted in unchanged.
    // Nothing supplies a rootID, so that placeholder stays.
    config.productCode = "a&b=c";
    showWith(Config::LOGIN_BY_EMAIL, 1);
    EXPECT_EQ(view.forgotPasswordAddress(), "https://help.example/a%26b%3Dc/{rootID}?option=128");

    tap(find("forgotPassword_btn"));
    EXPECT_THAT(browser.shown,
                testing::ElementsAre("https://help.example/a%26b%3Dc/%7BrootID%7D?option=128"));
}

} // namespace vindemar::test
