#include "services/records/User.h"

#include "platform/core/Clock.h"
#include "util/DateUtil.h"

#include <algorithm>

namespace vindemar {

qint32 User::checkUserTypes(const QList<UserPtr>& users)
{
    const auto isLikeFirst = [&users](const UserPtr& user) {
        return user->userType() == users.first()->userType();
    };
    return !users.isEmpty() && std::ranges::all_of(users, isLikeFirst) ? toInt32(users.first()->userType())
                                                                       : -1;
}

bool User::containsUserOfType(const QList<UserPtr>& users, qint32 type)
{
    return std::ranges::any_of(users, [type](const UserPtr& user) { return user->userType() == type; });
}

void User::buildUser(const UserDetails& init)
{
    const auto take = [](Field<QString>& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    take(id, init.userID);
    take(name, init.name);
    take(email, init.email);
    take(studentID, init.studentID);
    take(password, init.password);
}

QDateTime User::expiryDateAsDate() const
{
    return DateUtil::ansiStringToDate(expiryDate());
}

QDateTime User::birthdayAsDate() const
{
    return DateUtil::ansiStringToDate(birthday());
}

void User::setExpiryDateAsString(const QString& text)
{
    expiryDate = DateUtil::dateToAnsiString(DateUtil::ansiStringToDate(text));
}

void User::setBirthdayAsString(const QString& text)
{
    setExamDate(DateUtil::ansiStringToDate(text));
}

void User::setExamDate(const QDateTime& date)
{
    birthday = DateUtil::dateToAnsiString(date);
}

bool User::isExpired() const
{
    // The first moment of 1970 means "no end", and is written the same way in every time zone.
    const QDateTime expiry = expiryDateAsDate();
    if (!expiry.isValid() || expiry.toMSecsSinceEpoch() == 0 || expiryDate() == DateUtil::EPOCH_TEXT)
        return false;
    return expiry < Clock::current().now().date().startOfDay();
}

QList<UserPtr> User::getSubUsers(qint32 type)
{
    if (type == ANY_USER_TYPE || type == userType())
        return {std::static_pointer_cast<User>(shared_from_this())};
    return {};
}

QString User::toString() const
{
    return "U:" + name() + " expiry:" + expiryDate();
}

} // namespace vindemar
