#include "platform/core/Clock.h"
#include "services/documents/XHTML.h"
#include "services/records/Score.h"
#include "tools/service/Refusal.h"
#include "tools/service/Samples.h"
#include "tools/service/operations/Operations.h"

#include <cmath>
#include <limits>

namespace vindemar::standin {

namespace {

/// Notes a sign of life from a session, which must be open and the user's own. Returns its id.
QString touchSession(Invocation& call, const StoredUser& user, const amf::Value& sessionID)
{
    QString id = sessionID.toText();
    if (call.database.run("SELECT id FROM sessions WHERE id = ? AND userId = ? AND isOpen", {id, user.id})
            .isEmpty())
        throw Refusal("errorNoSuchSession");
    call.database.run("UPDATE sessions SET seenAt = ? WHERE id = ?",
                      {Clock::current().millisecondsSinceEpoch(), id});
    return id;
}

/// The menu's entry for an exercise of a course that the user's school lists. None when there is none.
xml::Node exerciseOf(const Invocation& call, const StoredUser& user, const QString& courseId,
                     const QString& exerciseId)
{
    const QString school = ContentFolder::UrlPath + user.school().contentLocation() + u'/';
    const auto fileNamed = [&](const QString& name) {
        const QString file = call.content.fileAt(school + name);
        return file.startsWith(call.content.path() + u'/' + user.school().contentLocation() + u'/')
                   ? file
                   : QString();
    };
    try {
        const xml::Node list = readXml(fileNamed("courses.xml"));
        list.setDeclaredNamespace({});
        for (const xml::Node& entry : list.child("courses").children("course")) {
            if (entry.attribute("id") != courseId)
                continue;
            const QString menu = fileNamed(entry.attribute("href"));
            if (menu.isNull())
                return {};
            for (const xml::Node& exercise :
                 XHTML(readXml(menu)).menu().child("course").descendants("exercise")) {
                if (exercise.attribute("id") == exerciseId)
                    return exercise;
            }
        }
    } catch (const Error&) {
        // A list or menu that cannot be read holds no exercise.
    }
    return {};
}

/// Checks that a mark's numbers are whole and within what its fields hold, as they were sent: read into the
/// fields first, 4294967297 answers would be 1 and NaN would be 0. Throws `Refusal` otherwise, and for more
/// than 1,000 answers, which no exercise gives and which would outweigh a school's real marks.
void checkNumbers(const amf::Value& sent)
{
    constexpr double MaxAnswers = 1000;
    constexpr double MaxField = std::numeric_limits<qint32>::max();
    const std::pair<const char*, double> limits[] = {
        {"correctCount", MaxAnswers}, {"incorrectCount", MaxAnswers}, {"missedCount", MaxAnswers},
        {"coverage", MaxField},       {"duration", MaxField},
    };
    double answers = 0;
    for (const auto& [name, limit] : limits) {
        const amf::Value value = sent[name];
        const double number = value.isNone() ? 0 : value.toNumber();
        if (!(number >= 0 && number <= limit && number == std::floor(number)))
            throw Refusal("errorDatabaseWriting");
        if (limit == MaxAnswers)
            answers += number;
    }
    if (answers > MaxAnswers)
        throw Refusal("errorDatabaseWriting");
}

} // namespace

amf::Value startSession(Invocation& call)
{
    const StoredUser user = call.userNamedBy(call.argument(1));
    const qint64 now = Clock::current().millisecondsSinceEpoch();
    const QString id = call.database.insert(
        "INSERT INTO sessions (userId, startedAt, seenAt) VALUES (?, ?, ?)", {user.id, now, now});
    return amf::Object{{"sessionID", id}};
}

amf::Value updateSession(Invocation& call)
{
    touchSession(call, call.user(), call.argument(1));
    return true;
}

amf::Value stopSession(Invocation& call)
{
    const QString id = touchSession(call, call.user(), call.argument(1));
    call.database.run("UPDATE sessions SET isOpen = 0 WHERE id = ?", {id});
    return amf::Object{{"sessionID", id}};
}

amf::Value writeScore(Invocation& call)
{
    const StoredUser user = call.userNamedBy(call.argument(1));
    const QString sessionId = touchSession(call, user, call.argument(2));
    const QString dateStamp = call.argument(3).toText();

    checkNumbers(call.argument(4));
    ExerciseMark mark;
    mark.readMembers(call.argument(4).object());
    const QStringList ids = mark.UID().split(u'.');
    if (ids.size() != 4 || !Database::isDate(dateStamp))
        throw Refusal("errorDatabaseWriting");
    const QString& courseId = ids[1];
    const QString& exerciseId = ids[3];
    const xml::Node exercise = exerciseOf(call, user, courseId, exerciseId);
    if (!exercise)
        throw Refusal("errorNotAllowed");

    call.database.run(
        "INSERT INTO scores (userId, sessionId, courseId, exerciseId, score, duration, dateStamp) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {user.id, sessionId, courseId, exerciseId, mark.correctPercent(), mark.duration(), dateStamp});
    return record("Score", {{"score", mark.correctPercent()},
                            {"correct", mark.correctCount()},
                            {"wrong", mark.incorrectCount()},
                            {"skipped", mark.missedCount()},
                            {"coverage", mark.coverage()},
                            {"duration", mark.duration()},
                            {"dateStamp", dateStamp},
                            {"courseID", courseId},
                            {"exerciseID", exerciseId}});
}

} // namespace vindemar::standin

namespace vindemar::standin {

amf::Value getEveryoneSummary(Invocation& call)
{
    const StoredUser user = call.user();
    // Everyone is the learners of the caller's own school; a score below 0 is a visit, not a mark.
    amf::Object summaries;
    for (const QSqlRecord& row : call.database.run(
             "SELECT courseId, AVG(score) AS average FROM scores JOIN users ON users.id = scores.userId "
             "WHERE users.accountId = ? AND score >= 0 GROUP BY courseId ORDER BY courseId",
             {user.accountId})) {
        summaries.members.push_back({row.value("courseId").toString(),
                                     amf::Object{{"AverageScore", row.value("average").toDouble()}}});
    }
    return summaries;
}

} // namespace vindemar::standin
