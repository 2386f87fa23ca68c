#include "services/sessions/ProgressProxy.h"

#include "platform/core/Clock.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/login/LoginProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "util/DateUtil.h"

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;

ProgressProxy::ProgressProxy()
    : ServiceProxy(NAME)
{
}

void ProgressProxy::startSession(const UserPtr& user, const AccountPtr& account)
{
    const qint64 now = Clock::current().millisecondsSinceEpoch();
    proxy<ConfigProxy>().getConfig().sessionStartTime = static_cast<double>(now);

    const content::TitlePtr title = account ? account->getTitle() : nullptr;
    callForThisLogin("startSession", {toWire(user), account ? account->id() : QString(),
                                      title ? title->id() : QString(), now});
}

void ProgressProxy::updateSession()
{
    // A host page may ask in a loop; one keep-alive under way keeps the session as well as thousands would.
    if (m_isKeepingAlive)
        return;
    m_isKeepingAlive = true;
    call("updateSession", {sessionID()})
        .addResponder(ResultResponder(
            this, [this](const amf::Value&) { m_isKeepingAlive = false; },
            [this](const amf::Fault&) { m_isKeepingAlive = false; }));
}

void ProgressProxy::stopSession()
{
    call("stopSession", {sessionID(), Clock::current().millisecondsSinceEpoch()});
}

void ProgressProxy::writeScore(const ExerciseMarkPtr& mark)
{
    log().debug("Writing the score for exercise to the database");
    callForThisLogin("writeScore", {toWire(proxy<LoginProxy>().user()), sessionID(),
                                    DateUtil::dateToAnsiString(Clock::current().now()), toWire(mark)});
}

void ProgressProxy::callForThisLogin(const QString& operation, amf::List args)
{
    // Told to the next learner, a late answer would count the last one's score in their progress, or tell
    // them that their own progress was lost.
    const quint64 login = m_login;
    RemoteDelegate(operation, std::move(args))
        .execute()
        .addResponder(ResultResponder(
            this,
            [this, login, operation](const amf::Value& result) {
                if (login == m_login)
                    onDelegateResult(operation, result);
            },
            [this, login, operation](const amf::Fault& fault) {
                if (login == m_login)
                    onDelegateFault(operation, fault);
                else
                    log().info("Dropped the answer of {0} that came after a logout", operation);
            }));
}

bool ProgressProxy::handleResult(const QString& operation, const amf::Value& result)
{
    if (operation == "updateSession")
        return true;
    if (operation != "startSession" && operation != "stopSession" && operation != "writeScore")
        return false;

    if (!result.toBoolean())
        reportWritingError(true);
    else if (operation == "startSession")
        onSessionStarted(result);
    else if (operation == "stopSession")
        sendNotification(SESSION_STOPPED, result);
    else
        sendNotification(SCORE_WRITTEN, fromWire<ScorePtr>(result));
    return true;
}

void ProgressProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    // Without a session the learner cannot go on; without one score they can, but should know.
    if (operation == "startSession")
        reportWritingError(true);
    else if (operation == "writeScore")
        reportWritingError(false);
    sendNotification(TRACE_ERROR, fault.message);
}

QString& ProgressProxy::sessionID() const
{
    return proxy<ConfigProxy>().getConfig().sessionID;
}

void ProgressProxy::onSessionStarted(const amf::Value& result)
{
    const QString id = result["sessionID"].toText();
    if (id.isEmpty())
        throw ShapeError("The service started no session.");
    sessionID() = id;
    sendNotification(SESSION_STARTED, result);
}

void ProgressProxy::reportWritingError(bool isFatal) const
{
    sendNotification(ORVEL_ERROR, proxy<CopyProxy>().getOrvelErrorForId("errorDatabaseWriting", {}, isFatal));
}

} // namespace vindemar
