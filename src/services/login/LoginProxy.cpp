/*
 * Sends login, logout, registration and update calls to the service and turns the outcomes into
 * notifications. An outcome comes back under its operation's name, through `handleResult` on
 * success and `onDelegateFault` on failure. A login that fails for an unknown learner can lead to
 * a registration, whose result logs in again; `m_hasJustRegistered` keeps that circle from
 * repeating. The shared `Config` supplies roots and session id for the calls, and takes in the
 * account settings that a successful login brings back.
 */
#include "services/login/LoginProxy.h"

#include "platform/core/Clock.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/host/SCORMProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;

namespace {

/// The service has positions in "login" and "logout" that the player has nothing to put in.
const amf::Value Reserved;

/// Where the service looks for a learner of whom nothing at all is known.
constexpr int AnonymousRootID = 14031;

} // namespace

LoginProxy::LoginProxy()
    : ServiceProxy(NAME)
{
}

void LoginProxy::login(const UserPtr& user, double loginOption, bool verified)
{
    // Cleared for every login, so `onAddUserResult` has to set it after its own call of this
    // method.
    m_hasJustRegistered = false;
    const Config& config = proxy<ConfigProxy>().getConfig();
    const amf::Value credentials = user ? credentialsOf(*user, loginOption) : amf::Value();

    amf::Value rootIDs;
    if (!config.subRoots().isEmpty()) {
        // The first source that is set wins. Sub-roots such as "12,15" go out as the list "12",
        // "15" and hide a single root ID; a known user with neither goes out with `rootIDs` unset.
        rootIDs = toWire(config.subRoots().split(u','));
    } else if (isSet(config.rootID())) {
        rootIDs = amf::List{config.rootID()};
    } else if (!user) {
        // Replaces the caller's option in this branch alone: an anonymous login under a configured
        // root keeps the option it was given.
        loginOption = Config::LOGIN_BY_ANONYMOUS;
        rootIDs = amf::List{AnonymousRootID, 0};
    }

    // The service reads these by position, so a new argument cannot be slipped in between, and the
    // two reserved places must stay filled.
    call("login", {credentials, loginOption, verified, Reserved, Reserved, rootIDs, config.productCode,
                   config.dbHost});
}

amf::Value LoginProxy::credentialsOf(const User& user, double loginOption) const
{
    // The option is a set of bits. When several are set, the first match in the order name,
    // student id, e-mail decides which detail is sent.
    const quint32 bits = toUint32(loginOption);
    amf::Object credentials;
    if (bits & (Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID)) {
        credentials = {{"username", user.name()}};
    } else if (bits & Config::LOGIN_BY_ID) {
        credentials = {{"studentID", user.studentID()}};
    } else if (bits & Config::LOGIN_BY_EMAIL) {
        credentials = {{"email", user.email()}};
    } else {
        sendNotification(ORVEL_ERROR,
                         proxy<CopyProxy>().getOrvelErrorForId("errorInvalidLoginOption",
                                                               {{"loginOption", numberToText(loginOption)}}));
        return {};
    }
    // With the anonymous bit set as well, a learner without name, student id and e-mail gets no
    // credentials at all. One filled detail is enough to send them, password included.
    if ((bits & Config::LOGIN_BY_ANONYMOUS) && (user.name() + user.studentID() + user.email()).isEmpty())
        return {};

    credentials.members.push_back({"password", user.password()});
    if (const QString ip = proxy<ConfigProxy>().getConfig().ip; !ip.isEmpty())
        credentials.members.push_back({"ip", ip});
    // Minutes, counted positive west of Greenwich: at UTC+2 the offset is 7200 seconds, which
    // gives -120.
    credentials.members.push_back({"timezoneOffset", -Clock::current().now().offsetFromUtc() / 60});
    return credentials;
}

void LoginProxy::logout(Logout reason)
{
    const Config& config = proxy<ConfigProxy>().getConfig();
    call("logout", {Reserved, config.sessionID});
    if (reason == Logout::NetworkLost)
        return;
    if (config.scorm)
        proxy<SCORMProxy>().terminate();
    // Otherwise the learner who has just left would still be stored at the next start.
    m_rememberedLogin.forget();
}

void LoginProxy::addUser(const UserPtr& user, double loginOption)
{
    const Config& config = proxy<ConfigProxy>().getConfig();
    call("addUser", {toWire(user), loginOption, config.rootID(), toWire(config.group)});
}

void LoginProxy::updateUser(const UserChanges& changes)
{
    if (!m_user)
        return;

    m_user->buildUser({.email = changes.email, .password = changes.password});
    // An invalid date means no change, so it must not replace the exam date that the learner
    // already has.
    if (changes.examDate.isValid())
        m_user->setExamDate(changes.examDate);
    call("updateUser", {toWire(m_user), proxy<ConfigProxy>().getRootID()});
}

// Returns false for an operation that is not one of these four, which leaves it unhandled here.
bool LoginProxy::handleResult(const QString& operation, const amf::Value& result)
{
    if (operation == "login")
        onLoginResult(result);
    else if (operation == "logout")
        sendNotification(LOGGED_OUT);
    else if (operation == "addUser")
        onAddUserResult(result);
    else if (operation == "updateUser")
        sendNotification(USER_UPDATED, result);
    else
        return false;
    return true;
}

void LoginProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    // Logout has no branch here because its notification follows the trace below, which is sent
    // for every operation.
    if (operation == "login")
        onLoginFault(fault);
    else if (operation == "addUser")
        sendNotification(ADD_USER_FAILED, OrvelError::create(fault));
    else if (operation == "updateUser")
        sendNotification(UPDATE_FAILED);
    sendNotification(TRACE_ERROR, fault.message);
    // The player has already let go of the learner: left on their screens, they could not log out at all
    // while the service is away, and the next learner on the tablet would start in their place.
    if (operation == "logout")
        sendNotification(LOGGED_OUT);
}

void LoginProxy::onLoginResult(const amf::Value& result)
{
    if (!result.toBoolean())
        return sendNotification(INVALID_LOGIN);

    // Everything is read from the answer before the first member is assigned. An answer that
    // cannot be read throws here and leaves the previous learner, group and trees untouched.
    const auto group = fromWire<GroupPtr>(result["group"]);
    // The learner is the group's first member. An empty group, or a first member of another kind,
    // gives null and so the error below.
    const auto user = group ? std::dynamic_pointer_cast<User>(group->manageables().value(0)) : nullptr;
    if (!user)
        throw ShapeError("The service did not say who has logged in.");
    const auto groupTrees = fromWire<QList<GroupPtr>>(result["groupTrees"]);
    const auto settings =
        result["account"].isNone() ? std::nullopt : std::optional(AccountSettings::fromResult(result));

    m_user = user;
    m_group = group;
    m_groupTrees = groupTrees;

    Config& config = proxy<ConfigProxy>().getConfig();
    if (config.rememberLogin)
        m_rememberedLogin.remember(*user);

    // An answer without an account leaves root ID, menu filename and account data as they were.
    if (settings) {
        const double rootID = result["rootID"].toNumber();
        log().info("rootID changed from {0} to {1}", config.rootID(), rootID);
        config.setRootID(rootID);
        QString& menuFilename = config.paths.menuFilename;
        // The menu filename survives only with both placeholders in it; if either is absent, the
        // configuration filename takes its place.
        if (!menuFilename.contains("{productVersion}") || !menuFilename.contains("{productCode}"))
            menuFilename = config.configFilename;
        config.mergeAccountData(*settings);
    }
    // Comes last, so that receivers find the new learner and the merged configuration in place.
    sendNotification(LOGGED_IN, result);
}

void LoginProxy::onLoginFault(const amf::Fault& fault)
{
    m_rememberedLogin.forget();

    const Config& config = proxy<ConfigProxy>().getConfig();
    const OrvelErrorPtr error = OrvelError::create(fault, false);
    const bool isUnknownLearner = config.account && proxy<CopyProxy>().isErrorFor(*error, "errorNoSuchUser");

    // Self-registration goes first and asks the learner. Without it, an open session with the
    // learning-management system supplies the details and the learner is added unasked.
    if (isUnknownLearner && config.account->selfRegister() > 0) {
        sendNotification(CONFIRM_NEW_USER);
    } else if (isUnknownLearner && config.scorm && proxy<SCORMProxy>().isConnected()
               && !m_hasJustRegistered) {
        // Only once: a service that never finds the learner would get a new one in each round.
        sendNotification(ADD_USER, LoginEvent(LoginEvent::ADD_USER, proxy<SCORMProxy>().learner(),
                                              config.account->loginOption(), config.account->isVerified()));
    } else {
        sendNotification(INVALID_LOGIN, error);
    }
}

void LoginProxy::onAddUserResult(const amf::Value& result)
{
    if (!result.toBoolean())
        return sendNotification(ADD_USER_FAILED);

    const AccountPtr account = proxy<ConfigProxy>().getAccount();
    // Logs in with the user the service sent back, not the one that was submitted.
    login(fromWire<UserPtr>(result), account ? account->loginOption() : NaN, true);
    // Must follow `login`, which clears the flag. If this login fails too, `onLoginFault` reports
    // it instead of adding the learner again.
    m_hasJustRegistered = true;
}

} // namespace vindemar
