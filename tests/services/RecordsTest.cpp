/*
 * Builds records from wire values or directly and checks their trees, their way back to the wire,
 * and the rules for dates, marks and numbers. It needs no proxies or service, so it runs on the
 * plain Sandbox. The helpers make small users and groups, and uidsOf turns a list of records into
 * one text, so that order and duplicates are compared too.
 */
#include "services/login/LoginEvent.h"
#include "services/records/Account.h"
#include "services/records/Group.h"
#include "services/records/OrvelError.h"
#include "services/records/Score.h"
#include "tests/support/Sandbox.h"

namespace vindemar::test {

using amf::List;
using amf::Object;
using Records = Sandbox;

namespace {

// The package in front of the type name differs between these tests; the last part decides which
// record is read.
amf::Value user(int id, int type = User::USER_TYPE_STUDENT)
{
    return Object("any.User", {{"id", id}, {"userType", type}});
}

amf::Value group(int id, const List& members)
{
    return Object("any.Group", {{"id", id}, {"name", QString("G%1").arg(id)}, {"manageables", members}});
}

QString uidsOf(const auto& records)
{
    QStringList uids;
    for (const auto& record : records)
        uids << record->uid();
    return uids.join(' ');
}

} // namespace

TEST_F(Records, AGroupTreeCanBeCountedAndSearched)
{
    // Group 1 holds user 1, group 2 and user 3; group 2 holds group 3, and that holds user 2. User
    // 1 alone has another type.
    const auto top = fromWire<GroupPtr>(group(1, {user(1, 1), group(2, {group(3, {user(2)})}), user(3)}));
    const UserPtr inner = top->getSubUsers().at(1);
    const auto other = fromWire<GroupPtr>(group(4, {}));

    EXPECT_EQ(top->userCount(), 3);
    EXPECT_EQ(top->groupCount(), 3);
    // Children come before the group that holds them, and the group asked comes last.
    EXPECT_EQ(uidsOf(top->getSubChildren()), "user1 user2 group3 group2 user3 group1");
    // Group 1 is asked for as well but is not a sub-group of itself, although groupCount does
    // include it.
    EXPECT_EQ(uidsOf(top->getSubGroups(QStringList{"1", "3"})), "group3");
    EXPECT_EQ(uidsOf(top->getSubUsers(User::USER_TYPE_STUDENT)), "user2 user3");
    // The types are mixed, which gives -1 in place of a type.
    EXPECT_EQ(User::checkUserTypes(top->getSubUsers()), -1);
    // The user searched for is a fresh copy, so the match goes by identity of the record and not
    // of the object. The path holds the groups from the outermost inwards, without the user.
    EXPECT_EQ(uidsOf(Manageable::getPathToManageable(*fromWire<UserPtr>(user(2)), {other, top})),
              "group1 group2 group3");
    // User 2 is dropped because group 1 already contains it. The repeated group 1 stays: a
    // duplicate is not a descendant.
    EXPECT_EQ(uidsOf(Manageable::normalizeManageables({top, inner, other, top})), "group1 group4 group1");
    // The caption names the outermost group, not group 3, which directly holds the user.
    EXPECT_EQ(inner->toCaptionObject().value("Group"), "G1");
    EXPECT_EQ(inner->toIDObject(), (QMap<QString, QString>{{"User", "2"}}));
}

TEST_F(Records, ContentKnowsItsPlaceAndCarriesUnknownMembersBack)
{
    // Has to come before the title is read. The type x.Product is then taken for a Title, and the
    // title goes out under the configured name, not the received one.
    settings.setValue("wireTypes", "Title", "com.example.Product");
    const Object unit("Unit", {{"id", 4}, {"exercises", List{Object("Exercise", {{"id", 5}})}}});
    const auto title = fromWire<content::TitlePtr>(
        Object("x.Product", {{"productCode", "54"},
                             {"id", 7},
                             {"colour", "red"},
                             {"courses", List{Object("Course", {{"id", 3}, {"units", List{unit}}})}}}));

    // The title's part of each uid is its productCode 54; its id 7 does not appear.
    EXPECT_EQ(uidsOf(title->getSubChildren()), "54.3.4.5 54.3.4 54.3 54");
    EXPECT_EQ(title->toWire().object().type, "com.example.Product");
    EXPECT_EQ(title->toWire()["colour"], "red");
    EXPECT_TRUE(title->toWire()["stats"].isNone());
    EXPECT_THROW(fromWire<UserPtr>(unit), ShapeError);
}

TEST_F(Records, AUserIsAnonymousWithoutAnIdAndExpiresAfterTheLastDay)
{
    // An id that is not a number still belongs to a known learner; only an empty or negative one
    // is anonymous.
    for (const auto& [id, isAnonymous] : {std::pair("", true), {"-3", true}, {"17", false}, {"abc", false}})
        EXPECT_EQ(User({.userID = id}).isAnonymous(), isAnonymous) << id;

    // The whole last day still counts, so a date without a time has not expired on that day, while
    // one second before its midnight has. The start of 1970 means no expiry, as an empty date
    // does.
    for (const auto& [date, isExpired] : {std::pair("2026-03-09", false),
                                          {"2026-03-08 23:59:59", true},
                                          {"1970-01-01 00:00:00", false},
                                          {"", false}}) {
        User learner;
        learner.setExpiryDateAsString(date);
        EXPECT_EQ(learner.isExpired(), isExpired) << date;
    }
}

TEST_F(Records, AMarkRoundsEachPercentageByItself)
{
    const auto percentages = [](const ExerciseMark& mark) {
        return QList{mark.correctPercent(), mark.incorrectPercent(), mark.missedPercent()};
    };
    // A mark without any questions has -1 as its correct share, which keeps it apart from a real
    // 0.
    EXPECT_THAT(percentages(ExerciseMark()), ElementsAre(-1, 0, 0));
    // One of 8 is 12.5 and rounds up to 13 twice, so the three shares add up to 101. They are not
    // adjusted to make 100.
    EXPECT_THAT(percentages(ExerciseMark(1, 1, 6)), ElementsAre(13, 13, 75));
    EXPECT_THAT(percentages(ExerciseMark(0, 0, 4)), ElementsAre(0, 0, 100));
}

TEST_F(Records, NumbersFromOutsideWrapIntoTheirFields)
{
    // The fraction of 102.5 is cut off, text that is no number gives 0, and -1 wraps round to the
    // largest unsigned 32-bit value.
    for (const auto& [code, number] :
         {std::pair("Client.Error", 0u), {"102.5", 102u}, {"-1", 4'294'967'295u}})
        EXPECT_EQ(OrvelError::create({code})->errorNumber(), number) << code;
    EXPECT_EQ(LoginEvent(LoginEvent::LOGIN, {}, -1).clone().loginOption, 4'294'967'295u);
}

TEST_F(Records, AnObserverHearsOfRealChangesWhileItsReceiverLives)
{
    User learner({.name = "Ada"});
    auto receiver = std::make_unique<QObject>();
    QStringList heard;
    learner.observe(receiver.get(),
                    [&heard](const QString& field, const QVariant& before, const QVariant& after) {
                        heard << field + ": " + before.toString() + " to " + after.toString();
                    });

    learner.name = "Ada";
    // Must not be reported as a change: heard would otherwise hold an entry for userType before
    // the one for Bea.
    learner.userType = NaN;
    learner.name = "Bea";
    // Ends the observation, so the change to Cy goes unheard.
    receiver.reset();
    learner.name = "Cy";

    EXPECT_THAT(heard, ElementsAre("name: Ada to Bea"));
}

} // namespace vindemar::test
