/*
 * Wires the skin's buttons, fields and pictures as they are added, and turns what the learner does
 * into signals that carry a LoginEvent. Enter in a login field and a press on the login button
 * weigh the same key and password by different rules, then both go through sendLogin. The setters
 * store what the screen is told and signal it; a new login option also rebuilds the labels.
 * Branding has to be set before its pictures are added, since a picture is filled only at that
 * moment.
 */
#include "login/LoginView.h"

#include "platform/core/Browser.h"
#include "platform/core/Number.h"
#include "services/config/Config.h"

#include <QUrl>

namespace vindemar {

namespace {

// Spaces alone count as blank, but the text itself is left as typed, so a key of " ann" is sent
// with its space.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// One typed key fills all three identity fields; the login option that travels in the same event
// tells which kind of key is meant.
UserDetails detailsWithKey(const QString& key, const QString& password)
{
    return {.name = key, .email = key, .studentID = key, .password = password};
}

// Encodes separators too: a value of a&b becomes a%26b and cannot start a new parameter.
QString escaped(const QString& value)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(value));
}

} // namespace

LoginView::LoginView(QQuickItem* parent)
    : OrvelView(parent)
{
    loginKeyInput.whenAdded([this](TextInput& input) { setUpInput(input); });
    passwordInput.whenAdded([this](TextInput& input) { setUpInput(input); });
    loginButton.whenAdded([this](Button& button) {
        button.setLabel(copy("loginButton"));
        button.onClicked(this, [this] { onLoginTapped(); });
    });
    newUserButton.whenAdded(
        [this](Button& button) { button.onClicked(this, [this] { setState("register"); }); });
    cancelButton.whenAdded([this](Button& button) { button.onClicked(this, [this] { setState("login"); }); });
    addUserButton.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            // The registration fields are optional parts, so one that the skin leaves out is sent
            // as an empty string.
            const auto text = [](Part<TextInput>& input) { return input ? input->text() : QString(); };
            emit addUser(LoginEvent(LoginEvent::ADD_USER,
                                    UserDetails{.name = text(loginNameInput),
                                                .email = text(loginEmailInput),
                                                .studentID = text(loginIDInput),
                                                .password = text(newPasswordInput)},
                                    m_loginOption.value_or(0), m_verified));
        });
    });
    forgotPasswordButton.whenAdded([this](Button& button) {
        button.onClicked(this, [this] {
            if (!Browser::current().open(forgotPasswordAddress()))
                emit notOpened("pageNotOpenedWarning");
        });
    });
    // Pictures take images in the order they are added, not by the number in their name.
    for (Part<Picture>* image : {&brandingImage1, &brandingImage2, &brandingImage3, &brandingImage4})
        image->whenAdded([this](Picture& picture) { showBranding(picture); });
}

void LoginView::setUpInput(TextInput& input)
{
    input.onAccepted(this, [this] { onEnter(); });
}

// Enter with a blank key does nothing. With a key alone, it moves on to the password where
// passwords are verified, and otherwise logs in with an empty one.
void LoginView::onEnter()
{
    const QString key = loginKeyInput ? loginKeyInput->text() : QString();
    const QString password = passwordInput ? passwordInput->text() : QString();
    if (!isBlank(key) && !isBlank(password))
        sendLogin(key, password);
    else if (m_verified && !isBlank(key))
        passwordInput->focus();
    else if (!m_verified && !isBlank(key))
        sendLogin(key, {});
}

// Unlike Enter, a press with a blank key is still sent on.
void LoginView::onLoginTapped()
{
    const QString key = loginKeyInput ? loginKeyInput->text() : QString();
    const QString password = passwordInput ? passwordInput->text() : QString();
    // A learner that a learning-management system registered has no password on the service, so a key
    // alone would let anyone who knows it in as them; where the school checks passwords, ask for one.
    // Without an account (after a logout) the player cannot tell, and a school without passwords must
    // still be reachable.
    if (m_verified && !m_noAccount && !isBlank(key) && isBlank(password) && passwordInput)
        passwordInput->focus();
    else
        sendLogin(key, password);
}

void LoginView::sendLogin(const QString& key, const QString& password)
{
    emit login(
        LoginEvent(LoginEvent::LOGIN, detailsWithKey(key, password), m_loginOption.value_or(0), m_verified));
}

void LoginView::setLicencee(const QString& name)
{
    if (name == m_licencee)
        return;
    m_licencee = name;
    emit licenceeChanged();
}

void LoginView::setLoginOption(double option)
{
    // An option not yet set equals no number, so a first call with 0 still gets through and fills
    // the labels.
    if (m_loginOption == option)
        return;
    m_loginOption = option;
    updateLabels();
}

void LoginView::updateLabels()
{
    const quint32 bits = toUint32(m_loginOption.value_or(0));
    QString detail = copy("nameLoginDetail");
    // Several bits may be set: name wins over student ID, and ID over e-mail. With none of them
    // set, the name wording from above stays.
    if (bits & (Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID))
        detail = copy("nameLoginDetail");
    else if (bits & Config::LOGIN_BY_ID)
        detail = copy("IDLoginDetail");
    else if (bits & Config::LOGIN_BY_EMAIL)
        detail = copy("emailLoginDetail");
    m_loginKeyLabel = copy("yourLoginDetail", {{"loginDetail", detail}});
    m_loginPasswordLabel = copy("passwordLabel");
    m_forgotPasswordLabel = copy("forgotPasswordLabel");
    emit labelsChanged();
}

void LoginView::clearData()
{
    if (passwordInput)
        passwordInput->clear();
}

void LoginView::clearLogin()
{
    clearData();
    if (loginKeyInput)
        loginKeyInput->clear();
}

void LoginView::focusFirstEmptyField()
{
    if (loginKeyInput && isBlank(loginKeyInput->text()))
        loginKeyInput->focus();
    else if (passwordInput && isBlank(passwordInput->text()))
        passwordInput->focus();
}

void LoginView::setState(const QString& state)
{
    m_loginState = state;
    emit settingsChanged();
    invalidateSkinState();
}

void LoginView::setNoAccount(bool noAccount)
{
    m_noAccount = noAccount;
    emit settingsChanged();
}

void LoginView::setPlatformiPad(bool isiPad)
{
    m_isPlatformiPad = isiPad;
    emit settingsChanged();
}

// The bits are held as a double, which has no bitwise operators, hence the conversion; the three
// tests below work the same way.
bool LoginView::selfRegisterName() const
{
    return toUint32(m_selfRegister) & Config::SELF_REGISTER_NAME;
}

bool LoginView::selfRegisterID() const
{
    return toUint32(m_selfRegister) & Config::SELF_REGISTER_ID;
}

bool LoginView::selfRegisterEmail() const
{
    return toUint32(m_selfRegister) & Config::SELF_REGISTER_EMAIL;
}

bool LoginView::selfRegisterPassword() const
{
    return toUint32(m_selfRegister) & Config::SELF_REGISTER_PASSWORD;
}

QString LoginView::forgotPasswordAddress() const
{
    // The values go into an address, so none of them may change what the address says.
    QString address = copy("forgotPasswordLink");
    if (config()) {
        address.replace("{productCode}", escaped(config()->productCode));
        const double rootID = config()->rootID();
        // NaN is the one value that differs from itself, so only a real, non-zero root ID is
        // filled in.
        if (rootID == rootID && rootID != 0)
            address.replace("{rootID}", numberToText(rootID));
    }
    // An option not yet set leaves its place empty instead of passing for option 0.
    address.replace("{loginOption}", m_loginOption ? numberToText(*m_loginOption) : QString());
    return address;
}

void LoginView::setBranding(const xml::Node& branding)
{
    if (!branding)
        return;
    m_branding = branding;
    // New branding starts again at its first image. An empty node has returned above, so it
    // neither clears the old branding nor resets the count.
    s_brandingImageIndex = 1;
}

void LoginView::showBranding(Picture& picture)
{
    if (!m_branding)
        return;
    const xml::NodeList images = m_branding.children("image");
    // The index counts from 1: with two images, the third picture finds 2 < 3 and is left as it
    // is.
    if (images.isEmpty() || static_cast<quint32>(images.size()) < s_brandingImageIndex)
        return;
    const xml::Node& image = images.at(static_cast<qsizetype>(s_brandingImageIndex) - 1);
    picture.setVisible(true);
    const QString media = config() ? config()->paths.brandingMedia : QString();
    picture.setSource(QUrl(media + image.attribute("src")));
    const double padding = std::trunc(toUint32(toNumber(image.attribute("padding"))));
    picture.alignInParent(image.attribute("horizontalAlign"), image.attribute("verticalAlign"), padding,
                          padding + 40);
    // Reached only when a picture took an image, so a call that returned early uses none up.
    ++s_brandingImageIndex;
}

} // namespace vindemar
