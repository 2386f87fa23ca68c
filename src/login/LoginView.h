/*
 * Holds what the login screen knows, between the code that fills it and the skin that draws it.
 * Values come in through the LoginComponent setters, are kept in members and partly reach QML as
 * read-only properties, refreshed by three shared signals. What the learner asks for goes out the
 * other way, as the login and addUser signals, so the view itself never decides whether a login
 * succeeds.
 */
#pragma once

#include "login/LoginComponent.h"
#include "platform/ui/Controls.h"
#include "services/login/LoginEvent.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vindemar {

/// The screen where a learner types their login key (a name, a student ID or an e-mail address, as the
/// account decides) and their password.
class LoginView : public vindemar::OrvelView, public LoginComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loginKey_lbl READ loginKeyLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString loginPassword_lbl READ loginPasswordLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString forgotPassword_lbl READ forgotPasswordLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString licencee READ licencee NOTIFY licenceeChanged)
    Q_PROPERTY(bool noAccount READ noAccount NOTIFY settingsChanged)
    Q_PROPERTY(bool isPlatformiPad READ isPlatformiPad NOTIFY settingsChanged)
    Q_PROPERTY(QString loginState READ loginState NOTIFY settingsChanged)

public:
    // A part is empty until the skin adds the item of the quoted name, so test it before use.
    Part<Button> loginButton{this, "loginButton", Required};
    Part<TextInput> loginKeyInput{this, "loginKeyInput", Required};
    Part<TextInput> passwordInput{this, "passwordInput", Required};
    Part<Button> newUserButton{this, "newUserButton", Optional};
    Part<Button> addUserButton{this, "addUserButton", Optional};
    Part<Button> cancelButton{this, "cancelButton", Optional};
    Part<TextInput> loginNameInput{this, "loginNameInput", Optional};
    Part<TextInput> loginIDInput{this, "loginIDInput", Optional};
    Part<TextInput> loginEmailInput{this, "loginEmailInput", Optional};
    Part<TextInput> newPasswordInput{this, "newPasswordInput", Optional};
    // The skin's name for this part differs from the member's; the string is what has to match the
    // skin.
    Part<Button> forgotPasswordButton{this, "forgotPassword_btn", Optional};
    Part<Picture> brandingImage1{this, "brandingImage1", Optional};
    Part<Picture> brandingImage2{this, "brandingImage2", Optional};
    Part<Picture> brandingImage3{this, "brandingImage3", Optional};
    Part<Picture> brandingImage4{this, "brandingImage4", Optional};

    explicit LoginView(QQuickItem* parent = nullptr);

    const QString& loginKeyLabel() const { return m_loginKeyLabel; }
    const QString& loginPasswordLabel() const { return m_loginPasswordLabel; }
    const QString& forgotPasswordLabel() const { return m_forgotPasswordLabel; }
    const QString& licencee() const { return m_licencee; }
    bool noAccount() const { return m_noAccount; }
    // Not a QML property, unlike the iPad flag: a skin cannot bind to it, and its setter emits
    // nothing.
    bool isPlatformTablet() const { return m_isPlatformTablet; }
    bool isPlatformiPad() const { return m_isPlatformiPad; }
    bool isPlatformAndroid() const { return m_isPlatformAndroid; }
    bool verified() const { return m_verified; }
    // Empty until setLoginOption is first called, which tells an unset option from option 0; the
    // events carry 0 in both cases.
    std::optional<double> loginOption() const { return m_loginOption; }
    // A set of bits kept as a double; the four functions below each test it against one Config
    // mask.
    double selfRegister() const { return m_selfRegister; }
    bool selfRegisterName() const;
    bool selfRegisterID() const;
    bool selfRegisterEmail() const;
    bool selfRegisterPassword() const;
    const QString& loginState() const { return m_loginState; }

    /// The address of the page where a learner who has forgotten their password gets help.
    QString forgotPasswordAddress() const;

    /// A document of `image` elements for the branding places. Nothing in the player supplies one.
    void setBranding(const xml::Node& branding);

    // LoginComponent
    void setCopyProvider(const CopyProvider* provider) override { OrvelView::setCopyProvider(provider); }
    void showInvalidLogin(const OrvelError&) override {}
    void setLicencee(const QString& name) override;
    void setLoginOption(double option) override;
    void setSelfRegister(double bits) override { m_selfRegister = bits; }
    // Only exactly 1 turns password checking on; 0, 2 or NaN turn it off.
    void setVerified(double verified) override { m_verified = verified == 1; }
    // Empties the password and keeps the key, so the learner can try again without retyping it.
    void clearData() override;
    /// Empties the login key as well, for the next learner on the tablet.
    void clearLogin();
    /// Puts the keyboard where the learner has something left to type.
    void focusFirstEmptyField();
    void setProductVersion(const QString& version) override { OrvelView::setProductVersion(version); }
    QString getProductVersion() const override { return productVersion(); }
    void setProductCode(const QString& code) override { OrvelView::setProductCode(code); }
    // The text is stored as it comes; the view's own buttons use "register" and "login".
    void setState(const QString& state) override;
    void setNoAccount(bool noAccount) override;
    void setPlatformTablet(bool isTablet) override { m_isPlatformTablet = isTablet; }
    void setPlatformiPad(bool isiPad) override;
    void setPlatformAndroid(bool isAndroid) override { m_isPlatformAndroid = isAndroid; }

signals:
    void login(const vindemar::LoginEvent& event);
    void addUser(const vindemar::LoginEvent& event);
    void labelsChanged();
    void licenceeChanged();
    // Shared by noAccount, isPlatformiPad and loginState, so a change of one makes bindings read
    // all three again.
    void settingsChanged();

private:
    void setUpInput(TextInput& input);
    void onLoginTapped();
    void onEnter();
    void sendLogin(const QString& key, const QString& password);
    void showBranding(Picture& picture);
    void updateLabels();

    // The three labels are empty until updateLabels first runs, which setLoginOption triggers.
    QString m_loginKeyLabel;
    QString m_loginPasswordLabel;
    QString m_forgotPasswordLabel;
    QString m_licencee;
    std::optional<double> m_loginOption;
    double m_selfRegister = 0;
    bool m_verified = false;
    bool m_noAccount = false;
    bool m_isPlatformTablet = false;
    bool m_isPlatformiPad = false;
    bool m_isPlatformAndroid = false;
    QString m_loginState;
    xml::Node m_branding;
    // One count for all views of the class, not one per view; it goes back to 1 only in
    // setBranding.
    static inline quint32 s_brandingImageIndex = 1;
};

} // namespace vindemar
