#include "tools/service/Refusal.h"
#include "tools/service/Secrets.h"
#include "tools/service/operations/Operations.h"

namespace vindemar::standin {

namespace {

/// The users whom the credentials name: one at most from each of the schools with these ids, or of all.
QList<StoredUser> usersNamedBy(const amf::Value& credentials, const amf::List& rootIDs, Users users)
{
    QList<StoredUser> found;
    for (const School& school : School::all()) {
        const auto isSchool = [&school](const amf::Value& id) { return id.toText() == school.id(); };
        if (!rootIDs.empty() && std::ranges::none_of(rootIDs, isSchool))
            continue;

        const QString member = school.identifyingMember();
        if (const auto user =
                users.find(school, credentials[member == "name" ? "username" : member].toText()))
            found.append(*user);
    }
    return found;
}

/// Takes from a `User` record what its owner may change, saves that, and answers with the outcome.
amf::Value saveDetails(StoredUser user, const amf::Value& record, Users users)
{
    const QString password = record["password"].toText();
    if (!password.isEmpty())
        user.passwordHash = hashPassword(password);
    user.email = record["email"].toText();
    user.birthday = record["birthday"].toText();
    users.save(user);
    return user.toRecord(password);
}

} // namespace

amf::Value login(Invocation& call)
{
    const amf::Value credentials = call.argument(1);
    if (!credentials.isObject())
        throw Refusal("errorNoAnonymousLogin");
    const QList<StoredUser> candidates = usersNamedBy(credentials, call.argument(6).list(), call.users());
    if (candidates.isEmpty())
        throw Refusal("errorNoSuchUser");

    // The school decides whether a password is needed, whatever the player's `verified` says.
    const QString password = credentials["password"].toText();
    // A learner whom a learning-management system registered has no password here (see `Users::save`).
    const auto user = std::ranges::find_if(candidates, [&password](const StoredUser& candidate) {
        return !candidate.school().checksPasswords()
               || (candidate.passwordHash.isEmpty() && password.isEmpty())
               || matchesPassword(candidate.passwordHash, password);
    });
    if (user == candidates.end())
        throw Refusal("errorWrongPassword");

    call.users().logOut(call.caller.loginToken);
    call.caller.loginToken = call.users().logIn(*user);

    const School school = user->school();
    return amf::Object{{"group", school.groupRecord(user->groupId, {user->toRecord(password)})},
                       {"groupTrees", amf::List{school.groupTree()}},
                       {"account", school.accountRecord()},
                       {"rootID", school.id()}};
}

amf::Value logout(Invocation& call)
{
    // The player also logs out after a login that never succeeded, and must hear that it is out.
    if (const auto user = call.users().loggedInWith(call.caller.loginToken)) {
        call.database.run("UPDATE sessions SET isOpen = 0 WHERE id = ? AND userId = ?",
                          {call.argument(2).toText(), user->id});
        call.users().logOut(call.caller.loginToken);
    }
    return true;
}

amf::Value addUser(Invocation& call)
{
    const amf::Value record = call.argument(1);
    const School school = School::withId(call.argument(3).toText());
    if (!school.admitsNewLearners())
        throw Refusal("errorRegistrationClosed");

    return saveDetails({.accountId = school.id(),
                        .groupId = school.topGroupId(),
                        .name = record["name"].toText(),
                        .studentID = record["studentID"].toText()},
                       record, call.users());
}

amf::Value updateUser(Invocation& call)
{
    return saveDetails(call.userNamedBy(call.argument(1)), call.argument(1), call.users());
}

} // namespace vindemar::standin
