#pragma once

#include "services/records/Manageable.h"

#include <QDateTime>

namespace vindemar {

/// What a `User` is built from: what was typed in, launched with or remembered.
struct UserDetails {
    QString userID{};
    QString name{};
    QString email{};
    QString studentID{};
    QString password{};
};

/// A learner or a teacher. Dates are texts in the form of `DateUtil`.
struct User : Manageable {
    static constexpr qint32 USER_TYPE_PVX_VIEWER = -2;
    static constexpr qint32 USER_TYPE_PVX = -1;
    static constexpr qint32 USER_TYPE_STUDENT = 0;
    static constexpr qint32 USER_TYPE_TEACHER = 1;
    static constexpr qint32 USER_TYPE_ADMINISTRATOR = 2;
    static constexpr qint32 USER_TYPE_AUTHOR = 3;
    static constexpr qint32 USER_TYPE_REPORTER = 4;

    static UserPtr createDefault() { return std::make_shared<User>(); }
    /// The type that all the users share; -1 when they differ or there are none.
    static qint32 checkUserTypes(const QList<UserPtr>& users);
    static bool containsUserOfType(const QList<UserPtr>& users, qint32 type);

    User() = default;
    explicit User(const UserDetails& init) { buildUser(init); }

    /// Takes the details that are not empty. Their `userID` becomes this record's `id`.
    void buildUser(const UserDetails& init);
    UserDetails details() const { return {userID(), name(), email(), studentID(), password()}; }

    QDateTime expiryDateAsDate() const;
    QDateTime birthdayAsDate() const;
    /// These two store the date in its normal form.
    void setExpiryDateAsString(const QString& text);
    void setBirthdayAsString(const QString& text);
    /// The service keeps the exam date in `birthday`.
    QDateTime examDate() const { return birthdayAsDate(); }
    void setExamDate(const QDateTime& date);

    /// Whether access ended before today.
    bool isExpired() const;
    bool isAnonymous() const { return toNumber(id()) <= 0; }

    QString uid() const override { return "user" + id(); }
    quint32 userCount() const override { return 1; }
    QList<GroupPtr> getSubGroups(const std::optional<QStringList>& = {}) const override { return {}; }
    QList<UserPtr> getSubUsers(qint32 type = ANY_USER_TYPE) override;
    bool contains(const Manageable&) const override { return false; }
    QString toString() const;

    Field<QString> password{this, "password"};
    Field<double> userType{this, "userType"};
    Field<QString> studentID{this, "studentID"};
    Field<QString> expiryDate{this, "expiryDate"};
    Field<QString> startDate{this, "startDate"};
    Field<QString> contactMethod{this, "contactMethod"};
    Field<QString> registrationDate{this, "registrationDate"};
    Field<double> userProfileOption{this, "userProfileOption"};
    Field<QString> registerMethod{this, "registerMethod"};
    Field<QString> birthday{this, "birthday"};
    Field<QString> email{this, "email"};
    Field<QString> country{this, "country"};
    Field<QString> city{this, "city"};
    Field<QString> fullName{this, "fullName"};
    Field<QString> userID{this, "userID"};
};

} // namespace vindemar
