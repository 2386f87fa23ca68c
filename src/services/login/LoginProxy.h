#pragma once

#include "services/ServiceProxy.h"
#include "services/login/RememberedLogin.h"
#include "services/records/Group.h"

namespace vindemar {

/// What `USER_UPDATE` changes of the learner; whatever is left empty stays as it is.
struct UserChanges {
    QString password{};
    QDateTime examDate{};
    QString email{};
};

/// Logs the learner in and out, registers and updates them, and keeps the last one who logged in.
class LoginProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "LoginProxy";

    LoginProxy();

    /// Empty before the first login. A logout does not clear them; the next login replaces them.
    const UserPtr& user() const { return m_user; }
    const GroupPtr& group() const { return m_group; }
    const QList<GroupPtr>& groupTrees() const { return m_groupTrees; }

    RememberedLogin& rememberedLogin() { return m_rememberedLogin; }

    /// Without a user the login is anonymous.
    void login(const UserPtr& user, double loginOption, bool verified = true);
    /// Who wanted the learner logged out. Only the learner's own choice ends the session with the
    /// learning-management system and forgets the remembered login: a lost network is no reason to.
    enum class Logout { Asked, NetworkLost };
    void logout(Logout reason = Logout::Asked);
    /// A learner who has been added is then logged in.
    void addUser(const UserPtr& user, double loginOption);
    /// Does nothing before the first login.
    void updateUser(const UserChanges& changes);

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    amf::Value credentialsOf(const User& user, double loginOption) const;
    void onLoginResult(const amf::Value& result);
    void onLoginFault(const amf::Fault& fault);
    void onAddUserResult(const amf::Value& result);

    UserPtr m_user;
    GroupPtr m_group;
    QList<GroupPtr> m_groupTrees;
    /// The login under way is that of a learner who has just been added.
    bool m_hasJustRegistered = false;
    RememberedLogin m_rememberedLogin;
};

} // namespace vindemar
