#include "app/ApplicationMediators.h"

#include "app/PlayerApplication.h"
#include "app/StartupFailureView.h"
#include "platform/ui/NextFrame.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/course/CourseProxy.h"
#include "services/login/LoginProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/JXStates.h"
#include "services/records/OrvelError.h"

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace JXStates;
using namespace std::chrono_literals;

namespace {

constexpr auto TryAgain = "tryAgainButton";

QString reasonOf(const OrvelErrorPtr& error, const QString& otherwise)
{
    return error && !error->errorContext().isEmpty() ? error->errorContext() : otherwise;
}

} // namespace

AbstractApplicationMediator::AbstractApplicationMediator(QString name, OrvelApplication* application)
    : Mediator(std::move(name))
    , m_application(application)
{
    if (!application)
        throw Error("The main application must extend OrvelApplication");

    listen(TRACE_NOTICE, [this](const QString& text) { log().info("{0}", text); });
    listen(TRACE_WARNING, [this](const QString& text) { log().warn("{0}", text); });
    listen(TRACE_ERROR, [this](const QString& text) { log().error("{0}", text); });
    listen(StateMachine::CHANGED, [this](const State& state) { onStateChanged(state); });
    listen(NETWORK_AVAILABLE, [this] {
        setProbePeriod(m_checkNetworkAvailabilityInterval);
        onNetworkBack();
    });
    listen(NETWORK_UNAVAILABLE, [this] {
        setProbePeriod(m_checkNetworkAvailabilityReconnectInterval);
        onNetworkLost();
    });
    listen(CONFIG_LOADED, [this] { onConfigLoaded(); });

    listen(CONFIG_ERROR, [this](const OrvelErrorPtr& error) {
        failToStart(reasonOf(error, "The account could not be loaded."));
    });
    listen(ORVEL_ERROR,
           [this](const OrvelErrorPtr& error) { failToStart(reasonOf(error, "Something went wrong.")); });
    // The error pop-up says why; the login screen lets the learner try again.
    const auto loginFailed = [this] {
        if (std::exchange(m_isLoggingInDirectly, false))
            show("login");
    };
    listen(INVALID_LOGIN, loginFailed);
    listen(INVALID_DATA, loginFailed);
    listen(ADD_USER_FAILED, loginFailed);
    listen(CONFIRM_NEW_USER, [this] { refuseUnknownLearner(); });
    // After a logout that the learner asked for, nobody comes back by themselves.
    const auto loggedOutOnPurpose = [this] {
        m_isDirectLearnerIn = false;
        m_isWaitingToLogInAgain = false;
    };
    listen(LOGOUT, loggedOutOnPurpose);
    listen(EXIT, loggedOutOnPurpose);
}

void AbstractApplicationMediator::onRegister()
{
    // Neither of these says so in a notification.
    if (auto* config = facade().retrieveProxy<ConfigProxy>()) {
        follow(config, &ConfigProxy::loadFailed, [this](const QString& reason) {
            failToStart("The player's settings could not be loaded. " + reason);
        });
    }
    if (auto* copy = facade().retrieveProxy<CopyProxy>()) {
        follow(copy, &CopyProxy::loadFailed, [this](const QString& reason) {
            failToStart("The player's texts could not be loaded. " + reason);
        });
    }
}

void AbstractApplicationMediator::onRemove()
{
    m_probeTimer.reset();
}

void AbstractApplicationMediator::show(const QString& state)
{
    // A failure raised while a state was entered comes before the notice of that state: only another
    // screen than the loading one takes its reason away.
    if (state != "loading" && !m_startupFailure.isEmpty()) {
        m_startupFailure.clear();
        if (auto* view = dynamic_cast<StartupFailureView*>(m_application.data()))
            view->showStartupFailure({}, {});
    }
    if (m_application && m_application->states().contains(state))
        m_application->setCurrentState(state);
    else
        log().warn("The application has no state {0}", state);
}

void AbstractApplicationMediator::onStateChanged(const State& state)
{
    m_machineState = state.name;
    if (state.name == STATE_START_SESSION)
        m_isDirectLearnerIn = m_isLoggingInDirectly;
    m_isLoggingInDirectly = false;
    if (state.name != STATE_LOGIN && state.name != STATE_CREDITS)
        return;

    if (std::exchange(m_mustTellNetworkLost, false)) {
        const auto* copy = facade().retrieveProxy<CopyProxy>();
        const QString id = m_isWaitingToLogInAgain ? "networkLostLoggingInAgain" : "networkLostLoggedOut";
        if (copy && copy->isLoaded())
            sendNotification(ORVEL_ERROR, copy->getOrvelErrorForId(id, {}, false));
    }
    if (state.name == STATE_CREDITS)
        return;
    if (m_isWaitingToLogInAgain && m_isNetworkUp)
        return logInAgain();

    // Once only: after a logout, or a refusal, the learner chooses who logs in.
    const auto directLogin =
        m_hasTriedDirectLogin ? std::nullopt : facade().proxy<ConfigProxy>().getDirectLogin();
    if (directLogin) {
        m_hasTriedDirectLogin = true;
        m_isLoggingInDirectly = true;
        m_directLogin = directLogin->clone();
        m_isLearningManagementLogin = facade().proxy<ConfigProxy>().isLearningManagementLogin();
        sendNotification(LOGIN, *directLogin);
    } else {
        show("login");
    }
}

void AbstractApplicationMediator::refuseUnknownLearner()
{
    // The learning-management system has said who the learner is, and they have no other way in: they are
    // registered, once, as on an account where learners do not register themselves.
    if (m_isLoggingInDirectly && m_isLearningManagementLogin
        && !std::exchange(m_hasRegisteredDirectLearner, true)) {
        const AccountPtr account = facade().proxy<ConfigProxy>().getAccount();
        if (account && m_directLogin && m_directLogin->user) {
            sendNotification(ADD_USER, LoginEvent(LoginEvent::ADD_USER, m_directLogin->user->details(),
                                                  account->loginOption(), account->isVerified()));
            return;
        }
    }
    // The tablet has no form where a new learner registers, so an unknown learner is a refused login.
    const auto* copy = facade().retrieveProxy<CopyProxy>();
    sendNotification(INVALID_LOGIN, copy && copy->isLoaded()
                                        ? copy->getOrvelErrorForId("errorNoSuchUser", {}, false)
                                        : std::make_shared<OrvelError>());
}

void AbstractApplicationMediator::onNetworkLost()
{
    m_isNetworkUp = false;
    // Only a learner who was in is told; each failed probe after it logs out nobody.
    if (m_machineState != STATE_START_SESSION && m_machineState != STATE_TITLE)
        return;
    m_mustTellNetworkLost = true;
    m_isWaitingToLogInAgain = m_isDirectLearnerIn && m_directLogin;
}

void AbstractApplicationMediator::onNetworkBack()
{
    m_isNetworkUp = true;
    if (!m_isWaitingToLogInAgain)
        return;
    if (m_machineState == STATE_LOGIN)
        logInAgain();
    else if (m_machineState == STATE_CREDITS)
        sendNotification(LOGIN_AGAIN);
}

void AbstractApplicationMediator::logInAgain()
{
    m_isWaitingToLogInAgain = false;
    // What the pop-up said is over.
    if (m_application)
        sendNotification(CLOSE_ALL_POPUPS, m_application.data());
    m_isLoggingInDirectly = true;
    sendNotification(LOGIN, m_directLogin->clone());
}

void AbstractApplicationMediator::failToStart(const QString& reason)
{
    const QString screen = m_application ? m_application->currentState() : QString();
    if (screen == "login" || screen == "title" || screen == "credits")
        return;

    log().error("Start-up stopped: {0}", reason);
    m_startupFailure = reason;
    // The copy may be what could not be loaded, or may not have the text.
    const auto* copy = facade().retrieveProxy<CopyProxy>();
    const QString label = copy && copy->isLoaded() ? copy->getCopyForId(TryAgain) : QString();
    if (auto* view = dynamic_cast<StartupFailureView*>(m_application.data()))
        view->showStartupFailure(reason, label.isEmpty() || label == TryAgain ? "Try again" : label);
}

void AbstractApplicationMediator::retryStartup()
{
    if (m_startupFailure.isEmpty())
        return;
    m_startupFailure.clear();
    if (auto* view = dynamic_cast<StartupFailureView*>(m_application.data()))
        view->showStartupFailure({}, {});

    // The machine is in the step that stopped, or there is none yet when the configuration did.
    if (m_machineState.isEmpty())
        sendNotification(CONFIG_LOAD);
    else if (m_machineState == STATE_LOAD_COPY)
        sendNotification(COPY_LOAD);
    else if (m_machineState == STATE_LOAD_ACCOUNT)
        sendNotification(ACCOUNT_LOAD);
}

void AbstractApplicationMediator::onConfigLoaded()
{
    const Config& config = facade().proxy<ConfigProxy>().getConfig();
    m_checkNetworkAvailabilityInterval = config.checkNetworkAvailabilityInterval;
    m_checkNetworkAvailabilityReconnectInterval = config.checkNetworkAvailabilityReconnectInterval;
    if (m_probeTimer || config.checkNetworkAvailabilityUrl.isEmpty()
        || m_checkNetworkAvailabilityInterval == 0 || m_checkNetworkAvailabilityReconnectInterval == 0)
        return;

    m_probeTimer = std::make_unique<Timer>(Timer::Mode::Repeating,
                                           std::chrono::seconds(m_checkNetworkAvailabilityInterval),
                                           [this] { sendNotification(NETWORK_CHECK_AVAILABILITY); });
    m_probeTimer->start();
}

void AbstractApplicationMediator::setProbePeriod(quint32 seconds)
{
    // Counted from now, so a period that stays the same is left to run on.
    if (m_probeTimer && m_probeTimer->delay() != std::chrono::seconds(seconds))
        m_probeTimer->setDelay(std::chrono::seconds(seconds));
}

PlayerApplicationMediator::PlayerApplicationMediator(OrvelApplication* application)
    : AbstractApplicationMediator(NAME, application)
{
    listen(StateMachine::CHANGED, [this](const State& state) { onStateChanged(state); });
}

void PlayerApplicationMediator::onRegister()
{
    AbstractApplicationMediator::onRegister();
    if (auto* player = qobject_cast<PlayerApplication*>(application()))
        follow(player, &PlayerApplication::startupRetried, [this] { retryStartup(); });
}

void PlayerApplicationMediator::onStateChanged(const State& state)
{
    log().debug("State machine moved into state {0}", state.name);
    if (state.name == STATE_LOAD_COPY || state.name == STATE_LOAD_ACCOUNT || state.name == STATE_LOAD_MENU) {
        show("loading");
    } else if (state.name == STATE_CREDITS) {
        show("credits");
    } else if (state.name == STATE_TITLE) {
        show("title");
        const QPointer<QObject> registered = registration();
        callNextFrame(application(), [this, registered] {
            if (registered)
                directStart();
        });
    }
}

void PlayerApplicationMediator::directStart()
{
    // The launch named where its learner starts; whoever logs in after them chooses for themselves.
    const UserPtr& learner = facade().proxy<LoginProxy>().user();
    const QString who = learner ? learner->uid() : QString();
    if (!m_directStartLearner)
        m_directStartLearner = who;
    const auto start =
        *m_directStartLearner == who ? facade().proxy<ConfigProxy>().getDirectStart() : std::nullopt;
    facade().proxy<CourseProxy>().setDirectStart(start);
    const QString courseID = start ? start->courseID : QString();
    if (courseID.isEmpty())
        return;
    // It comes from outside and becomes part of a path.
    if (courseID.contains('/') || courseID.contains('\\') || courseID == "..") {
        log().warn("The course {0} to start with is refused", courseID);
        return;
    }
    sendNotification(MENU_XHTML_LOAD, MenuRequest{.filename = courseID + "/menu.xml"});
}

} // namespace vindemar
