#include "tools/service/Users.h"

#include "tools/service/Refusal.h"
#include "tools/service/Secrets.h"

namespace vindemar::standin {

namespace {

std::optional<StoredUser> firstUser(const QList<QSqlRecord>& rows)
{
    if (rows.isEmpty())
        return std::nullopt;

    const auto text = [&row = rows.first()](const char* column) {
        return row.isNull(column) ? QString() : row.value(column).toString();
    };
    return StoredUser{text("id"),          text("accountId"), text("groupId"), text("userType").toInt(),
                      text("name"),        text("studentID"), text("email"),   text("birthday"),
                      text("passwordHash")};
}

} // namespace

QString StoredUser::identity() const
{
    return toRecord({})[school().identifyingMember()].toText();
}

amf::Value StoredUser::toRecord(const QString& password) const
{
    return record("User", {{"id", id},
                           {"userID", id},
                           {"userType", userType},
                           {"name", name},
                           {"studentID", studentID},
                           {"email", email},
                           {"birthday", birthday},
                           {"password", password}});
}

void Users::seed()
{
    if (!m_database.run("SELECT id FROM users LIMIT 1").isEmpty())
        return;

    for (const School& school : School::all()) {
        for (const xml::Node& element : school.firstUsers()) {
            const QString password = element.attribute("password");
            StoredUser user{.accountId = school.id(),
                            .groupId = element.parent().attribute("id"),
                            .userType = element.attribute("userType").toInt(),
                            .name = element.attribute("name"),
                            .studentID = element.attribute("studentID"),
                            .email = element.attribute("email"),
                            .passwordHash = password.isEmpty() ? QString() : hashPassword(password)};
            save(user);
            seedScores(user, element);
        }
    }
}

void Users::seedScores(const StoredUser& user, const xml::Node& element)
{
    // A history from before this service kept sessions: it belongs to none.
    for (const xml::Node& score : element.children("score")) {
        m_database.run(
            "INSERT INTO scores (userId, sessionId, courseId, exerciseId, score, duration, dateStamp) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {user.id, 0, score.attribute("course"), score.attribute("exercise"),
             score.attribute("score").toInt(), score.attribute("duration").toInt(), score.attribute("date")});
    }
}

std::optional<StoredUser> Users::find(const School& school, const QString& identity)
{
    const QString member = school.identifyingMember();
    const auto ifBy = [&](const char* column) { return member == column ? QVariant(identity) : QVariant(); };
    return firstUser(
        m_database.run("SELECT * FROM users WHERE accountId = ? AND (name = ? OR studentID = ? OR email = ?)",
                       {school.id(), ifBy("name"), ifBy("studentID"), ifBy("email")}));
}

void Users::save(StoredUser& user)
{
    // A learner that a learning-management system registers comes with its student id and without a
    // password: that system has said who they are.
    if (user.identity().isEmpty()
        || (user.school().checksPasswords() && user.passwordHash.isEmpty() && user.studentID.isEmpty()))
        throw Refusal("errorIncompleteDetails");
    if (user.name.size() > StoredUser::MaxNameLength || user.studentID.size() > StoredUser::MaxNameLength
        || user.email.size() > StoredUser::MaxEmailLength
        || (!user.birthday.isEmpty() && !Database::isDate(user.birthday)))
        throw Refusal("errorInvalidDetails");
    if (const auto namesake = find(user.school(), user.identity()); namesake && namesake->id != user.id)
        throw Refusal("errorDuplicateUser");

    user.id = m_database.insert("REPLACE INTO users (id, accountId, groupId, userType, name, studentID, "
                                "email, birthday, passwordHash) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                {user.id.isEmpty() ? QVariant() : user.id, user.accountId, user.groupId,
                                 user.userType, user.name, user.studentID, user.email, user.birthday,
                                 user.passwordHash});
}

QString Users::logIn(const StoredUser& user)
{
    QString token = newToken();
    m_database.run("INSERT INTO logins (tokenHash, userId) VALUES (?, ?)", {hashToken(token), user.id});
    return token;
}

std::optional<StoredUser> Users::loggedInWith(const QString& token)
{
    return firstUser(m_database.run(
        "SELECT users.* FROM users JOIN logins ON userId = id WHERE tokenHash = ?", {hashToken(token)}));
}

void Users::logOut(const QString& token)
{
    m_database.run("DELETE FROM logins WHERE tokenHash = ?", {hashToken(token)});
}

} // namespace vindemar::standin
