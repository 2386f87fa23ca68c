#include "login/LoginMediator.h"

#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/records/Account.h"
#include "services/records/User.h"

namespace vindemar {

using namespace CommonNotifications;

LoginMediator::LoginMediator(QString name, LoginView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(INVALID_LOGIN, [this] {
        if (component())
            component()->clearData();
    });
    // A learner who logged in from this screen and leaves it up, as when their session could not start,
    // takes their login with them. The logout of a failed network probe, with nobody logged in, comes
    // every few seconds and must leave alone what is being typed.
    listen(LOGGED_IN, [this] { m_hasLearner = true; });
    listen(LOGGED_OUT, [this] {
        auto* view = viewAs<LoginView>();
        if (!view || !std::exchange(m_hasLearner, false))
            return;
        view->clearLogin();
        view->focusFirstEmptyField();
    });
    listen(COPY_LOADED, [this] {
        if (!component())
            return;
        component()->setCopyProvider(facade().retrieveProxy<CopyProxy>());
        component()->clearData();
    });
    listen(ADDED_USER, [this](const UserPtr& user) {
        if (!component())
            return;
        if (!user) {
            component()->setState("registerError");
            return;
        }
        const AccountPtr account = proxy<ConfigProxy>().getAccount();
        sendNotification(LOGIN, LoginEvent(LoginEvent::LOGIN, user->details(),
                                           account ? account->loginOption() : 0, true));
    });
}

void LoginMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* loginView = viewAs<LoginView>();
    if (!loginView)
        return;
    follow(loginView, &LoginView::login, [this](const LoginEvent& event) { sendNotification(LOGIN, event); });
    follow(loginView, &LoginView::addUser,
           [this](const LoginEvent& event) { sendNotification(ADD_USER, event); });

    const ConfigProxy& config = proxy<ConfigProxy>();
    const AccountPtr account = config.getAccount();
    loginView->setLicencee(account ? account->name() : QString());
    if (config.isPlatformTablet()) {
        loginView->setPlatformTablet(true);
        if (config.isPlatformiPad())
            loginView->setPlatformiPad(true);
        else if (config.isPlatformAndroid())
            loginView->setPlatformAndroid(true);
    } else {
        loginView->setPlatformTablet(false);
    }
    loginView->setProductVersion(config.getProductVersion());
    loginView->setProductCode(config.getProductCode());
    loginView->setLoginOption(config.getLoginOption());
    loginView->setSelfRegister(account ? account->selfRegister() : 0);
    loginView->setVerified(account ? account->verified() : 0);
    const double rootID = config.getRootID();
    loginView->setNoAccount(rootID != rootID || rootID == 0);
    // The screen comes back after each logout: nothing of the last learner's login may wait in it.
    loginView->clearLogin();
    loginView->focusFirstEmptyField();
}

} // namespace vindemar
