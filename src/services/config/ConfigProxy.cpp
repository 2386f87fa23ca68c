/*
 * Takes start-up from the config file to a known account, then answers what the launch has
 * decided. loadConfig() parses the file into m_config and points remote calls at its gateway, so
 * it has to reach CONFIG_LOADED before getApplicationParameters() asks the service for the
 * account. The reply comes back through handleResult() or onDelegateFault(), which fill in the
 * account, fall back on a blank one or report an error. The login and start questions read the
 * merged m_config and leave it unchanged.
 */
#include "services/config/ConfigProxy.h"

#include "platform/core/Clock.h"
#include "platform/core/DeploymentSettings.h"
#include "platform/xml/Parser.h"
#include "services/copy/CopyProxy.h"
#include "services/host/SCORMProxy.h"
#include "services/login/LoginProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"

#include <QGuiApplication>
#include <QWindow>

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace std::chrono_literals;

ConfigProxy::ConfigProxy()
    : ServiceProxy(NAME)
{
}

void ConfigProxy::loadConfig(const QString& filename)
{
    log().info("Open config file: {0}", filename);
    // The time in the query makes the address differ from one load to the next, so that no cached
    // copy of the file is served.
    HttpClient::current().get(
        filename + "?cache=" + QString::number(Clock::current().millisecondsSinceEpoch()), this,
        [this, filename](const HttpResponse& response) { onConfigFile(response, filename); });
}

void ConfigProxy::onConfigFile(const HttpResponse& response, const QString& filename)
{
    if (response.failure == HttpResponse::Failure::Security) {
        log().error("A SecurityError has occurred for the config file {0}", filename);
        emit loadFailed(response.errorText);
        return;
    }
    if (!response.succeeded())
        return failToLoad(response.errorText);
    try {
        m_config.mergeFileData(xml::parse(response.text()));
    } catch (const xml::ParseError& error) {
        return failToLoad(messageOf(error));
    }

    const QString gateway = m_config.remoteGateway + "gateway.php";
    // Read straight from the launch, as its parameters are not merged until
    // getApplicationParameters(). Sent as PHPSESSID, it lets the remote calls join the PHP session
    // that is already open.
    if (const QString webSession = Launch::current().parameters.value("sessionid"); !webSession.isEmpty())
        RemoteDelegate::setGateway(gateway, FormFields{{"PHPSESSID", webSession}});
    else
        RemoteDelegate::setGateway(gateway);
    RemoteDelegate::setService(m_config.remoteService);

    // The keyring answers later, and `getDirectLogin` may be asked as soon as start-up goes on.
    if (m_config.rememberLogin)
        proxy<LoginProxy>().rememberedLogin().load(this, [this] { announceConfig(); });
    else
        announceConfig();
}

void ConfigProxy::failToLoad(const QString& reason)
{
    log().error("Problem loading the config file: {0}", reason);
    emit loadFailed(reason);
}

void ConfigProxy::announceConfig()
{
    facade().removeCommand(ACTIVITY_TIMER_RESET);
    sendNotification(NETWORK_CHECK_AVAILABILITY);
    sendNotification(CONFIG_LOADED);
}

void ConfigProxy::getApplicationParameters()
{
    m_config.mergeParameters(Launch::current().parameters);
    SCORMProxy& lms = proxy<SCORMProxy>();
    if (!m_config.scorm || lms.isConnected() || lms.initialise())
        lookUpAccount();
}

void ConfigProxy::lookUpAccount()
{
    Config& config = m_config;
    // Has to come before the choice below: the prefix set here sends developers "QZ" and "QZweb"
    // to getAccountSettings instead of the match by IP.
    if (Config::DEVELOPER.name.contains("QZ") && config.prefix.isEmpty())
        config.prefix = "Quillory";

    // The IP is matched when a login option is set but nothing names the account. Login option 1
    // with no prefix and a NaN root id calls getIPMatch; the same with root id 50 calls
    // getAccountSettings.
    if (isSet(config.loginOption) && config.prefix.isEmpty() && !isSet(config.rootID())) {
        call(
            "getIPMatch",
            {amf::Object{{"dbHost", config.dbHost}, {"ip", config.ip}, {"productCode", config.productCode}}});
    } else {
        call("getAccountSettings", {amf::Object{{"dbHost", config.dbHost},
                                                {"prefix", config.prefix},
                                                {"rootID", config.rootID()},
                                                {"productCode", config.productCode}}});
    }
}

bool ConfigProxy::handleResult(const QString& operation, const amf::Value& result)
{
    if (operation != "getIPMatch" && operation != "getAccountSettings")
        return false;

    // A reply that counts as false holds no account. For getIPMatch the login goes on with a blank
    // account; for getAccountSettings it is an error.
    if (result.toBoolean()) {
        const auto settings = AccountSettings::fromResult(result);
        m_config.mergeAccountData(settings);
        // Both tests are needed: anyError() counts numbers above 0, so an error numbered 0 shows
        // in settings.error alone.
        if (settings.error || m_config.anyError()) {
            sendNotification(CONFIG_ERROR, m_config.error);
        } else {
            m_schoolName = m_config.account->name();
            sendNotification(ACCOUNT_LOADED);
        }
    } else if (operation == "getIPMatch") {
        createDummyAccount();
    } else {
        sendNotification(CONFIG_ERROR, std::make_shared<OrvelError>(0, "Unable to read from database"));
    }
    return true;
}

void ConfigProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    const OrvelErrorPtr error = OrvelError::create(fault);
    // isErrorFor() finds the code in the copy, which must have loaded before a numbered fault
    // arrives here, or the look-up throws.
    if (operation == "getIPMatch" && proxy<CopyProxy>().isErrorFor(*error, "errorNoPrefixOrRoot"))
        createDummyAccount();
    else if (operation == "getIPMatch" || operation == "getAccountSettings")
        sendNotification(CONFIG_ERROR, error);
    sendNotification(TRACE_ERROR, fault.message);
}

// The blank account is in place on return, while ACCOUNT_LOADED follows 100 ms later, once the
// caller has finished.
void ConfigProxy::createDummyAccount()
{
    useBlankAccount();
    Clock::current().callAfter(100ms, this, [this] { sendNotification(ACCOUNT_LOADED); });
}

void ConfigProxy::reset()
{
    useBlankAccount();
    // The tablet stays with its school: the next learner sees its name on the login screen.
    m_config.account->name = m_schoolName;
    m_config.productCode = m_config.configProductCode;
    m_config.paths.menuFilename = m_config.configFilename;
}

// Builds a new object instead of clearing the old one, so whoever still holds the earlier
// AccountPtr keeps it intact. The login option copied here may be NaN.
void ConfigProxy::useBlankAccount()
{
    const auto account = std::make_shared<Account>();
    account->titles = {std::make_shared<content::Title>()};
    account->name = "";
    account->verified = 1;
    account->selfRegister = 0;
    account->loginOption = m_config.loginOption;
    m_config.account = account;
}

double ConfigProxy::getLoginOption() const
{
    return isSet(m_config.loginOption) || !m_config.account ? m_config.loginOption
                                                            : m_config.account->loginOption();
}

QString ConfigProxy::getAndroidSize() const
{
    const QWindow* window = QGuiApplication::topLevelWindows().value(0);
    return window && window->width() >= 1280 ? "10Inches" : "7Inches";
}

// Prefers the account's option, the reverse of getLoginOption(), and takes the configuration's
// when the account is missing or has 0. With 2 in the account and 128 in the configuration this
// gives 2, where getLoginOption() gives 128.
quint32 ConfigProxy::directLoginOption() const
{
    const AccountPtr& account = m_config.account;
    const quint32 accountOption = account ? toUint32(account->loginOption()) : 0;
    return accountOption != 0 ? accountOption : toUint32(m_config.loginOption);
}

std::optional<LoginEvent> ConfigProxy::getDirectLogin() const
{
    const quint32 option = directLoginOption();
    if (const auto user = directUser(option))
        return LoginEvent(LoginEvent::LOGIN, user, option,
                          m_config.account && m_config.account->isVerified());
    return std::nullopt;
}

bool ConfigProxy::isLearningManagementLogin() const
{
    bool isLearningManagement = false;
    directUser(directLoginOption(), &isLearningManagement);
    return isLearningManagement;
}

// The first source that matches ends the search. One of the four developer names ends it even when
// developerUser() finds nothing. isLearningManagement is written in the last branch alone, so the
// caller sets it to false beforehand.
std::optional<UserDetails> ConfigProxy::directUser(quint32 loginOption, bool* isLearningManagement) const
{
    const Config& config = m_config;
    if (QStringList{"XW", "QZweb", "QZ", "network"}.contains(Config::DEVELOPER.name))
        return developerUser();

    if (config.rememberLogin) {
        if (const auto& remembered = proxy<LoginProxy>().rememberedLogin().user())
            return remembered;
    }

    // A value counts if the login option has one of its bits. Option 128 accepts an email but
    // ignores a username; option 4 needs the username, and a studentID by itself does not do.
    const auto identifies = [loginOption](const QString& value, quint32 bits) {
        return !value.isEmpty() && (loginOption & bits) != 0;
    };
    if (identifies(config.username, Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID)
        || identifies(config.studentID, Config::LOGIN_BY_ID)
        || identifies(config.email, Config::LOGIN_BY_EMAIL)) {
        return UserDetails{.name = config.username,
                           .email = config.email,
                           .studentID = config.studentID,
                           .password = config.password};
    }

    // After a logout the session with the learning-management system is over, and the learner with it.
    if (config.scorm && proxy<SCORMProxy>().isConnected()) {
        if (isLearningManagement)
            *isLearningManagement = true;
        return proxy<SCORMProxy>().learner();
    }
    return std::nullopt;
}

std::optional<UserDetails> ConfigProxy::developerUser() const
{
    const QString section = "developer." + Config::DEVELOPER.name;
    const auto setting = [&section](const char* key) {
        return DeploymentSettings::current().value(section, key);
    };

    UserDetails user{.name = setting("name"),
                     .email = setting("email"),
                     .studentID = setting("studentID"),
                     .password = setting("password")};
    if (!(user.name + user.email + user.studentID).isEmpty())
        return user;
    log().warn("The settings have no login in [{0}]", section);
    return std::nullopt;
}

std::optional<DirectStart> ConfigProxy::getDirectStart() const
{
    if (Config::DEVELOPER.name == "QZweb")
        return DirectStart{.exerciseID = "2287130110005"};

    // Starts as an empty value, so a launch that names nothing returns a DirectStart with empty
    // ids, not nullopt. A scorm launch uses the bookmark and ignores startingPoint.
    std::optional<DirectStart> start = DirectStart();
    if (m_config.scorm)
        start = proxy<SCORMProxy>().getBookmark();
    else if (!m_config.startingPoint.isEmpty())
        start = SCORMProxy::parseSCORMdata(m_config.startingPoint, u':');

    if (!m_config.courseID.isEmpty()) {
        // The step before may have given nullopt, which would leave no object to write to. The
        // launch's course replaces the one found there, while the other ids stay.
        start = start.value_or(DirectStart());
        start->courseID = m_config.courseID;
    }
    return start;
}

} // namespace vindemar
