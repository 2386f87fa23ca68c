/*
 * Runs the learner's session with the learning-management system: reads who the learner is and
 * where to start, and writes scores and completion back. `initialise` creates `m_scorm` and comes
 * first; while there is none, the writing methods return without doing anything. `writeScore` adds
 * each result to the suspend data, whose current text stays in `m_scorm`, and `completeSCO` takes
 * the final average from that text. All writing goes through `store`, which turns a refusal by the
 * page into a notification.
 */
#include "services/host/SCORMProxy.h"

#include "platform/core/Clock.h"
#include "platform/core/HostPage.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "util/DateUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vindemar {

namespace {

/// Anything but a JSON object counts as an empty one.
QJsonObject parseSuspendData(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

/// Entries of the form "ex:54.1.2.3|80".
QStringList scoresSoFar(const QJsonObject& suspendData)
{
    // Empty parts are skipped because splitting a missing or empty text would otherwise give one
    // blank entry.
    return suspendData["scoreSoFar"].toString().split(u',', Qt::SkipEmptyParts);
}

QString textOf(const QJsonObject& data)
{
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

/// Within `limit` characters, the oldest scores giving way to the newest: past the limit the page refuses
/// the whole text, and every later result would be lost.
QString withResult(const QString& suspendData, const QString& uid, qint32 score, qsizetype limit)
{
    QJsonObject data = parseSuspendData(suspendData);
    QStringList scores = scoresSoFar(data);
    // A negative score means there is none to record: no entry is added.
    if (score >= 0)
        scores << "ex:" + uid + u'|' + QString::number(score);
    data["percentComplete"] = isSet(data.value("percentComplete").toVariant().toDouble()) ? 51 : 10;
    if (score >= 0)
        data["scoreSoFar"] = scores.join(u',');
    QString text = textOf(data);
    // Each pass drops at least one entry, so the loop ends. It also ends once no scores are left,
    // even if the other members alone exceed the limit, as those are kept.
    while (text.size() > limit && !scores.isEmpty()) {
        // Most entries are alike in length, so the first guess is close.
        const qsizetype excess = text.size() - limit;
        qsizetype dropped = 0;
        qsizetype count = 0;
        while (count < scores.size() && dropped < excess)
            dropped += scores[count++].size() + 1;
        scores.remove(0, count);
        data["scoreSoFar"] = scores.join(u',');
        text = textOf(data);
    }
    return text;
}

double averageScore(const QString& suspendData)
{
    double sum = 0;
    int count = 0;
    for (const QString& entry : scoresSoFar(parseSuspendData(suspendData))) {
        // The score is whatever follows the last "|"; an entry without a finite number there is
        // left out of both sum and count. Scores of 80 and 90 give 85, and no scores at all give 0
        // rather than a division by zero.
        if (const double score = toNumber(entry.section(u'|', -1)); std::isfinite(score)) {
            sum += score;
            ++count;
        }
    }
    return count == 0 ? 0 : roundHalfUp(sum / count);
}

QString timeSince(double startTime)
{
    const double seconds =
        (static_cast<double>(Clock::current().millisecondsSinceEpoch()) - startTime) / 1000;
    // A start that lies in the future, after a change of the clock, or that is not a number gives
    // a time of zero.
    return DateUtil::secondsToHMS(seconds > 0 ? seconds : 0, true) + ".00";
}

} // namespace

// With "=" as separator, "course=54,unit=2" sets the course to "54" and the unit to "2". Unknown
// keys are ignored, a repeated key keeps its last value, and a key without a separator sets an
// empty text. Only an empty text gives no result; one without a known key still gives an empty
// start.
std::optional<DirectStart> SCORMProxy::parseSCORMdata(const QString& text, QChar separator)
{
    static const QHash<QString, QString DirectStart::*> members{
        {"course", &DirectStart::courseID},     {"courseID", &DirectStart::courseID},
        {"unit", &DirectStart::unitID},         {"ex", &DirectStart::exerciseID},
        {"exercise", &DirectStart::exerciseID}, {"group", &DirectStart::groupID},
    };
    if (text.isEmpty())
        return std::nullopt;

    DirectStart start;
    for (const QString& piece : text.split(u',')) {
        const QStringList parts = piece.split(separator);
        if (const auto member = members.value(parts.first()))
            start.*member = parts.value(1);
    }
    return start;
}

SCORMProxy::SCORMProxy()
    : Proxy(NAME)
{
}

bool SCORMProxy::initialise()
{
    m_scorm = std::make_unique<SCORM>();
    SCORM& lms = *m_scorm;
    if (!lms.connect()) {
        const CopyProxy& copy = proxy<CopyProxy>();
        const QString id = "SCORMcantInitialize";
        QString told = copy.getCopyForId(id, {{"errorCode", "100"}, {"errorMessage", "SCORMError"}});
        // A page that stopped answering says so after the general account.
        if (const QString problem = HostPage::current().problem(); !problem.isEmpty())
            told += ' ' + problem;
        sendNotification(CommonNotifications::ORVEL_ERROR,
                         std::make_shared<OrvelError>(copy.getCodeForId(id), told));
        return false;
    }

    // These reads need the open connection, and the names behind them depend on the version that
    // `connect` learnt.
    lms.studentName = lms.getParameter("studentName");
    lms.studentID = lms.getParameter("studentID");
    lms.studentLanguage = lms.getParameter("interfaceLanguage");
    lms.entry = lms.getParameter("entry");
    // The count is also the first free index, which `writeScore` uses for its next objective.
    lms.objectiveCount = toUint32(toNumber(lms.getParameter("objective.count")));
    lms.launchData = parseSCORMdata(lms.getParameter("launchData"));
    // On any other entry the suspend data stays empty, and the first `writeScore` starts a new
    // object.
    if (lms.entry == "resume")
        lms.suspendData = lms.getParameter("suspendData");
    return true;
}

void SCORMProxy::terminate()
{
    if (m_scorm)
        m_scorm->disconnect();
}

UserDetails SCORMProxy::learner() const
{
    // Once the session with the learning-management system has ended, its learner is no longer here.
    return isConnected() ? UserDetails{.name = m_scorm->studentName, .studentID = m_scorm->studentID}
                         : UserDetails();
}

std::optional<DirectStart> SCORMProxy::getBookmark()
{
    if (!m_scorm)
        return std::nullopt;
    m_scorm->bookmark = parseSCORMdata(m_scorm->getParameter("bookmark"));
    // Without a bookmark the learner starts where the launch data says, if it says anything.
    if (!m_scorm->bookmark)
        return m_scorm->launchData;

    // `writeScore` bookmarks an exercise by its content identifier, which also names its course and unit:
    // read as a bare exercise id, it would match no exercise and open no course.
    DirectStart start = *m_scorm->bookmark;
    if (const QStringList uid = start.exerciseID.split(u'.'); uid.size() == 4) {
        start.courseID = uid[1];
        start.unitID = uid[2];
        start.exerciseID = uid[3];
    }
    return start;
}

bool SCORMProxy::writeScore(const QString& uid, qint32 score)
{
    if (!m_scorm)
        return true;

    SCORM& lms = *m_scorm;
    // Each result gets an objective of its own: with three present, this one takes index 3 and the
    // count becomes 4.
    const quint32 index = lms.objectiveCount++;
    // The identifier goes first, because SCORM 2004 refuses the other fields of an objective that
    // has none.
    store("objective.id", uid, index);
    store("objective.status", "completed", index);
    // Nothing says whether the learner passed.
    if (lms.is2004())
        store("objective.success", "unknown", index);
    if (score >= 0)
        store("objective.score", QString::number(score), index);

    // The new text is kept here as well as sent, so the next result builds on it without asking
    // the page again.
    lms.suspendData = withResult(lms.suspendData, uid, score, lms.suspendDataLimit());
    store("suspendData", lms.suspendData);
    store("bookmark", "ex=" + uid);
    return true;
}

// Needs `m_scorm`, which its callers check. Failure on a closed connection leaves `lastRefusal`
// empty and so sends nothing.
void SCORMProxy::store(const QString& logicalName, const QString& value, quint32 index)
{
    if (!m_scorm->setParameter(logicalName, value, index) && !m_scorm->lastRefusal.isEmpty())
        sendNotification(CommonNotifications::TRACE_ERROR, m_scorm->lastRefusal);
}

void SCORMProxy::completeSCO()
{
    if (!m_scorm)
        return;
    m_scorm->complete = true;
    store("lessonStatus", "completed");
    // The average covers the scores still in the suspend data; those dropped to keep within the
    // limit no longer count.
    store("rawScore", numberToText(averageScore(m_scorm->suspendData)));
    store("sessionTime", timeSince(proxy<ConfigProxy>().getConfig().sessionStartTime));
}

void SCORMProxy::unfinishedSCO()
{
    if (!m_scorm)
        return;
    m_scorm->complete = false;
    store("lessonStatus", "incomplete");
}

} // namespace vindemar
