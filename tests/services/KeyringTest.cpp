// Started by scripts/with-keyring, beside a real keyring of its own.

#include "tests/services/Services.h"

namespace vindemar::test {

using Keyring = Services;

TEST_F(Keyring, RemembersALoginAcrossARestartUntilTheLogout)
{
    const EncryptedStore::Override real(EncryptedStore::system());
    service.configure("rememberLogin", "true");
    loadAccount();
    EXPECT_FALSE(the<ConfigProxy>().getDirectLogin());
    logIn();

    // The new facade and proxies hold nothing of the first run, so a login found from here on must
    // come from the store, which the override keeps in place until the test ends.
    restart();
    loadAccount();
    const LoginEvent remembered = the<ConfigProxy>().getDirectLogin().value();
    the<LoginProxy>().login(remembered.user, remembered.loginOption, remembered.verified);
    EXPECT_THAT(outcome(), ElementsAre("logged_in"));
    EXPECT_THAT(tracesOf(LearnerPassword), IsEmpty());
    the<LoginProxy>().logout();
    settle();

    // The third run reads the same store, so an empty result shows that the logout cleared it.
    restart();
    loadAccount();
    EXPECT_FALSE(the<ConfigProxy>().getDirectLogin());
    EXPECT_THAT(log.lines().filter("[WARN]"), IsEmpty());
}

} // namespace vindemar::test
