#pragma once

#include "login/LoginView.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Fills the login screen with the account's and the configuration's values each time it is shown, and
/// turns its requests into `LOGIN` and `ADD_USER`.
class LoginMediator : public OrvelMediator {
public:
    LoginMediator(QString name, LoginView* view);

protected:
    void onRegister() override;

private:
    LoginComponent* component() const { return viewAs<LoginView>(); }

    bool m_hasLearner = false;
};

} // namespace vindemar
