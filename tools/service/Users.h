#pragma once

#include "tools/service/Database.h"
#include "tools/service/School.h"

#include <optional>

namespace vindemar::standin {

/// A learner or a teacher, as stored.
struct StoredUser {
    /// The longest texts kept. An e-mail address can be no longer.
    static constexpr qsizetype MaxNameLength = 128;
    static constexpr qsizetype MaxEmailLength = 254;

    School school() const { return School::withId(accountId); }
    bool isLearner() const { return userType == 0; }
    /// What this user logs in by.
    QString identity() const;
    /// The player remembers the password that comes back, so it gets the one that it has just sent.
    amf::Value toRecord(const QString& password) const;

    QString id{};
    QString accountId{};
    QString groupId{};
    int userType = 0;
    QString name{};
    QString studentID{};
    QString email{};
    QString birthday{};
    QString passwordHash{};
};

/// The users in the database, and who of them is logged in.
class Users {
public:
    explicit Users(Database& database)
        : m_database(database)
    {
    }

    /// Fills an empty database from samples/school.xml.
    void seed();

    /// The user of a school who logs in by this name, student id or e-mail address.
    std::optional<StoredUser> find(const School& school, const QString& identity);
    /// Adds a user without an id, and gives them one. Throws `Refusal` unless they can be told from the
    /// school's other users, and their details fit: texts within their lengths, a birthday that is a date.
    void save(StoredUser& user);

    /// Returns the token that stands for this login.
    QString logIn(const StoredUser& user);
    std::optional<StoredUser> loggedInWith(const QString& token);
    void logOut(const QString& token);

private:
    /// The scores that samples/school.xml gives a user.
    void seedScores(const StoredUser& user, const xml::Node& element);

    Database& m_database;
};

} // namespace vindemar::standin
