#include "platform/amf/Packet.h"
#include "platform/amf/Remoting.h"
#include "platform/net/RemotingChannel.h"
#include "platform/xml/Parser.h"
#include "tests/support/Footprint.h"
#include "tests/support/online/Online.h"
#include "tools/service/HttpServer.h"
#include "util/Crypt.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>

#include <sys/resource.h>

namespace vindemar::test {

using amf::List;
using amf::Object;
using amf::Value;

namespace {

class StandIn : public Online {
protected:
    /// The result, or the text "fault" with the fault's code.
    Value call(const QString& operation, const List& arguments)
    {
        // Stays an empty Value until a responder runs, so an empty outcome can mean a null result
        // as well as no answer.
        Value outcome;
        RemotingChannel{"test", standIn->gatewayAddress()}
            .send({.source = "VindemarPlayerService", .operation = operation, .arguments = arguments}, false)
            .addResponder({&http, [&](const Value& result) { outcome = result; },
                           [&](const amf::Fault& fault) {
                               // Only the code becomes part of the outcome, as in "fault 104". The
                               // message is kept apart in lastFault, which a later success does
                               // not clear.
                               outcome = "fault " + fault.code;
                               lastFault = fault.message;
                           }});
        // The responders write to locals of this function by reference, so the exchange has to be
        // over before it returns.
        settle();
        return outcome;
    }

    /// The user who has logged in, or the fault.
    Value logIn(const Object& credentials, bool verified = true, const Value& rootIDs = {})
    {
        // The roots come last in the arguments and are empty by default. A test passes a list such
        // as 103 to log in to one particular school.
        const Value result = call("login", {credentials, 128, verified, {}, {}, rootIDs});
        // A login's result wraps the user in a group, whose first manageable is the user. A fault
        // is text and no object, so it is passed on as it is.
        return result.isObject() ? result["group"]["manageables"].list().at(0) : result;
    }
    Value logInLearner() { return logIn({{"email", LearnerEmail}, {"password", LearnerPassword}}); }
    Value logInTeacher() { return logIn({{"email", TeacherEmail}, {"password", TeacherPassword}}); }

    // Needs a login first, as the service answers fault 107 without one. The default folder is the
    // one that holds the learner's own courses.
    Value load(const QString& filename, const QString& transform = "None",
               const QString& from = "Content/harbour")
    {
        // The transform travels as an empty object whose class name ends in the transform's name,
        // so "None" is sent as "any.None".
        return call("xhtmlLoad", {Object{{"filename", filename},
                                         {"currentDir", launch.base.toString() + from},
                                         {"transforms", List{Object("any." + transform, {})}}}});
    }

    /// The whole response to a request that no well-behaved client would tidy up first.
    QString get(const QByteArray& path, const QByteArray& headers = {})
    {
        // The path goes out exactly as given, with its dots, percent signs and zero bytes, where a
        // URL class might normalise it. Each header passed in must end with its own line break.
        return send("GET " + path, headers);
    }

    /// The whole response, as bytes, to a packet that the player would never send.
    QByteArray post(const amf::Packet& packet)
    {
        // Encoded once and kept, because the length in the header must be that of the very bytes
        // that follow.
        const QByteArray body = packet.encode();
        return send("POST /Software/Ledgerly/web/amfphp/gateway.php",
                    "Content-Type: application/x-amf\r\nContent-Length: " + QByteArray::number(body.size())
                        + "\r\n",
                    body);
    }

    // Reads the answer only once the connection has closed, so it relies on the service closing
    // after each response. If the service kept the connection open, the wait would fail instead of
    // returning early.
    QByteArray send(const QByteArray& requestLine, const QByteArray& headers, const QByteArray& body = {})
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(launch.base.port()));
        // The socket buffers what is written while it is still connecting, so no wait is needed
        // before this. The empty line after the headers ends the request's head.
        socket.write(requestLine + " HTTP/1.1\r\n" + headers + "\r\n" + body);
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QTcpSocket::UnconnectedState; }));
        return socket.readAll();
    }

    /// The message of the last fault that `call` met.
    QString lastFault;
};

/// A remoting message as the player sends it, for packets of the test's own making.
amf::Packet::Message callMessage(const QString& operation, const List& arguments, const Value& messageId)
{
    // Every message names the same response target, so replies in a packet of several are told
    // apart by their position or by the message id that they echo.
    return {"null", "/1",
            List{Object(amf::MessageType::Remoting, {{"source", "VindemarPlayerService"},
                                                     {"operation", operation},
                                                     {"body", arguments},
                                                     {"messageId", messageId}})}};
}

// Measures elapsed time, not processor time, so waiting counts too. The work must finish before it
// returns, or only its start is measured.
qint64 millisecondsTaken(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

/// The most memory that the process has held so far.
qint64 peakMemoryMiB()
{
    // Linux gives this figure in KiB, hence the division. It is a high-water mark that never
    // falls, so a difference between two readings shows only growth beyond the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

// Both ends of a range count and positions start at 0, so in this file of ten digits each byte
// equals its own position.
TEST_F(StandIn, ServesRangesOfItsContent)
{
    writeFile("content/my clip.mp3", "0123456789");
    const auto range = [this](const QByteArray& bytes) {
        return get("/Content/my%20clip.mp3", "Range: bytes=" + bytes + "\r\n");
    };

    using testing::AllOf;
    EXPECT_THAT(get("/Content/my%20clip.mp3"),
                AllOf(HasText("200"), HasText("audio/mpeg"), HasText("0123456789")));
    // The end is inclusive: 2-4 is three bytes. In the next request the end of 99 is cut to 9, the
    // last position, which leaves two bytes.
    EXPECT_THAT(range("2-4"), AllOf(HasText("206"), HasText("bytes 2-4/10"), HasText("\r\n\r\n234")));
    EXPECT_THAT(range("8-99"), AllOf(HasText("206"), HasText("bytes 8-9/10"), HasText("\r\n\r\n89")));
    // Position 10 is one past the end, so nothing can be sent and the refusal gives the length
    // alone.
    EXPECT_THAT(range("10-"), AllOf(HasText("416"), HasText("bytes */10")));
    EXPECT_THAT(get("/probe.html"), HasText("200 OK"));
}

TEST_F(StandIn, AnswersOneRangeAtATime)
{
    // The header below holds 2,700 ranges of 8,192 bytes, about 21 MiB for one answer if each were
    // served, and about 127 MiB for the six requests.
    writeFile("content/clip.mp3", QByteArray(8192, 'x'));
    // Each of these asks for the whole file again.
    const QByteArray manyRanges = "Range: bytes=0-" + QByteArray(",0-").repeated(2'699) + "\r\n";
    const qint64 memoryBefore = peakMemoryMiB();

    // Adds up the six answers, so that the limit below allows less than 1 KiB for each on average.
    qsizetype answered = 0;
    const qint64 taken = millisecondsTaken([&] {
        for (int time = 0; time < 6; ++time) {
            const QString answer = get("/Content/clip.mp3", manyRanges);
            // Only the start is matched, which keeps a failure from printing an answer of many
            // megabytes.
            EXPECT_THAT(answer.left(512), testing::AllOf(HasText("416"), HasText("bytes */8192")));
            answered += answer.size();
        }
    });
    EXPECT_LT(answered, 6 * 1024);
    EXPECT_LT(taken, 2'000);
    EXPECT_LT(peakMemoryMiB() - memoryBefore, 50);

    // Two small ranges that do not overlap are refused as well, so it is the number of ranges that
    // decides and not their size.
    EXPECT_THAT(get("/Content/clip.mp3", "Range: bytes=0-1,4-5\r\n"), HasText("416"));
    EXPECT_THAT(get("/Content/clip.mp3", "Range: bytes=8190-\r\n"),
                testing::AllOf(HasText("206"), HasText("bytes 8190-8191/8192"), HasText("\r\n\r\nxx")));
}

// A document is asked for by its type and an exercise by a uid of four numbers joined by dots.
TEST_F(StandIn, AnswersAThumbnailForEveryDocumentAndEveryExercise)
{
    const QByteArray script = "/Software/Ledgerly/web/amfphp/services/thumbnail.php";
    const QString document = get(script + "?type=pdf");
    const QString exercise = get(script + "?uid=54.1001.1100.1107");
    EXPECT_THAT(document, testing::AllOf(HasText("200 OK"), HasText("image/png")));
    EXPECT_THAT(exercise, testing::AllOf(HasText("200 OK"), HasText("image/png")));
    EXPECT_NE(document, exercise);
    // The uids have too few parts, too many, a letter, a path, or a line feed after an otherwise
    // good value. The first query is empty and asks for neither kind of thumbnail.
    for (const QByteArray query :
         {"", "?type=doc", "?uid=", "?uid=54.1001.1100", "?uid=54.1001.1100.1107.1", "?uid=54.1001.x.1107",
          "?uid=..%2F..%2Fetc.1.2.3", "?uid=54.1001.1100.1107%0A"})
        EXPECT_THAT(get(script + query), HasText("400 Bad Request")) << query.toStdString();
}

TEST_F(StandIn, NoNameLeadsOutOfTheContentFolderOrOutOfTheSchoolsOwn)
{
    // This file lies beside the content folder and its name starts with that folder's name, so a
    // check that compared only the beginnings of paths would let it through.
    const QString secret = writeFile("content-secret.xml", "<secret/>");
    // The link's own path is inside the school's folder. Only following it to its target shows
    // that it leads out.
    QFile::link(secret, folder.filePath("content/harbour/link.xml"));
    writeFile("content/other/courses.xml", "<secret/>");

    for (const QByteArray& path :
         {QByteArray("/Content/../content-secret.xml"), QByteArray("/Content/%2e%2e%2fcontent-secret.xml"),
          "/Content/" + secret.toUtf8(), QByteArray("/Content/harbour/link.xml"),
          QByteArray("/Content/harbour"), QByteArray("/Content/harbour/courses.xml%00.png"),
          QByteArray("/../samples/school.xml")}) {
        // All of these get the same 404, so the answer does not tell a file that exists out of
        // reach from one that does not exist.
        EXPECT_THAT(get(path), HasText("404 Not Found")) << path.toStdString();
    }

    // Asked before the login, a good name gets fault 107. The same name works right after it,
    // which shows that the later refusals are about the names.
    EXPECT_EQ(load("courses.xml"), "fault 107");
    logInLearner();
    EXPECT_THAT(load("courses.xml").toText(), HasText("<courses>"));
    for (const QString filename : {"../../content-secret.xml", "link.xml", "../other/courses.xml"})
        EXPECT_EQ(load(filename), "fault 306") << filename;
    // The name is good here and the folder is another school's, so the folder that the caller
    // sends is checked as well as the name.
    EXPECT_EQ(load("courses.xml", "None", "Content/other"), "fault 306");
}

// The faults tell the cases apart: 102 where the password is missing and 104 where no learner of
// that school matches.
TEST_F(StandIn, TheSchoolDecidesHowItsLearnersLogIn)
{
    const Object mira{{"email", "Mira@Harbour.example"}, {"password", LearnerPassword}};

    EXPECT_EQ(logIn(mira)["name"], "Mira Okafor");
    // The same details that worked a line earlier fail under root 102, so an account counts only
    // within its own school.
    EXPECT_EQ(logIn(mira, true, List{102}), "fault 104");
    EXPECT_EQ(logIn({{"email", LearnerEmail}}, false), "fault 102");
    // The text is looked up as an ordinary email address. If it became part of a database
    // statement, it would match every learner.
    EXPECT_EQ(logIn({{"email", "' OR 1=1 --"}, {"password", LearnerPassword}}), "fault 104");
    EXPECT_EQ(logIn({{"username", "Mira Okafor"}, {"password", LearnerPassword}}), "fault 104");
    // A student id is enough here without a password, while an email address is not.
    EXPECT_EQ(logIn({{"studentID", "N-2041"}})["name"], "Jun Hayashi");
}

// Root 101 refuses registration and root 103 allows it, so the same details give a different
// answer for each.
TEST_F(StandIn, RegistersOnlyLearnersAndOnlyWhereTheSchoolAllows)
{
    // The request claims user type 1, but the account that is made has type 0: a caller cannot
    // choose its own type.
    const Object ada{{"name", "Ada"}, {"email", "ada@a.example"}, {"password", "secret"}, {"userType", 1}};

    EXPECT_EQ(call("addUser", {ada, 1, 101}), "fault 110");
    EXPECT_EQ(call("addUser", {Object{{"name", "Ada"}}, 1, 103}), "fault 112");
    EXPECT_EQ(call("addUser", {ada, 1, 103})["userType"], 0);
    EXPECT_EQ(call("addUser", {ada, 1, 103}), "fault 111");

    // The learner of a learning-management system comes with an id and no password, and logs in without one.
    const Object jun{{"name", "Jun Hayashi"}, {"studentID", "N-2041"}};
    EXPECT_EQ(call("addUser", {jun, 1, 103})["name"], "Jun Hayashi");
    EXPECT_EQ(logIn({{"username", "Jun Hayashi"}}, true, amf::List{103})["studentID"], "N-2041");
    // A login by name alone works under root 103 only for an account that has no password.
    EXPECT_EQ(logIn({{"username", "Ada"}}, true, amf::List{103}), "fault 102") << "Ada has a password";
}

TEST_F(StandIn, NobodyActsForAnotherOrAfterTheirLogout)
{
    const Value mark = Object{{"UID", "54.1001.1100.1101"}};
    // Jun logs in first so that a real session of his exists. The login of Mira that follows takes
    // his place as the one for whom later calls act.
    const Value jun = logIn({{"studentID", "N-2041"}});
    const Value junsSession = call("startSession", {jun})["sessionID"];
    const Value mira = logInLearner();
    const Value session = call("startSession", {mira})["sessionID"];

    EXPECT_EQ(call("updateUser", {jun}), "fault 108");
    // The date "today" would be refused with fault 101, so getting 108 and 109 here shows that
    // user and session are checked before the mark.
    EXPECT_EQ(call("writeScore", {jun, session, "today", mark}), "fault 108");
    EXPECT_EQ(call("writeScore", {mira, junsSession, "today", mark}), "fault 109");

    call("logout", {{}, session});
    EXPECT_EQ(call("updateSession", {session}), "fault 107");
    // Logging in again does not revive the old session. The fault changes from 107, nobody logged
    // in, to 109, a session that is not open to this learner.
    logInLearner();
    EXPECT_EQ(call("updateSession", {session}), "fault 109");
}

TEST_F(StandIn, LoginsSessionsAndScoresSurviveARestart)
{
    const Value mira = logInLearner();
    const Value session = call("startSession", {mira})["sessionID"];
    call("writeScore",
         {mira, session, "2026-03-09 10:00:00", Object{{"UID", "54.1001.1100.1107"}, {"correctCount", 1}}});

    // No login follows the restart, so the call below succeeds only if login and session were both
    // read back from storage.
    stopStandIn();
    startStandIn();

    EXPECT_EQ(call("updateSession", {session}), true);
    // One correct answer and no others gives 1 of 1, a score of 100. The duration was left out of
    // the mark and is stored as 0.
    EXPECT_THAT(load("1001/menu.xml", "ProgressExerciseScoresTransform").toText(),
                HasText(R"(done="1"><score score="100" duration="0" datetime="2026-03-09 10:00:00"/>)"));
}

TEST_F(StandIn, TheScheduleOfTheNearestGroupOpensUnitsAndListsTheCourse)
{
    // Today is 9 March 2026. The learner's group is 12, inside 11, inside 10.
    const auto openUnits = [this](const QByteArray& groups) {
        // The menu is written anew for each case, so the service has to read the file again for
        // each request and must not hold on to an earlier schedule.
        writeFile("content/harbour/1001/menu.xml",
                  "<orvel><head><script id='model' type='application/xml'><menu><course><publication>"
                      + groups
                      + "</publication><unit id='a'/><unit id='b'/><unit "
                        "id='c'/></course></menu></script></head></orvel>");
        // The mark for an unlisted course comes first in the text and the open units follow it. A
        // case that expects just "unlisted" therefore also requires that no unit is open.
        QString ids =
            load("courses.xml", "PublicationCourseTransform").toText().contains("1001") ? "" : "unlisted";
        for (const xml::Node& unit :
             xml::parse(load("1001/menu.xml", "PublicationUnitTransform").toText()).descendants("unit")) {
            // A unit counts as open when this bit is clear. The other bits of the flag play no
            // part here.
            if (!(unit.attribute("enabledFlag").toInt() & 8))
                ids += unit.attribute("id");
        }
        return ids;
    };
    // One more unit opens with each full interval. From 3 March six days have passed, so only a is
    // open; from 2 March seven have, so b is reached, and a stays open only with seePastUnits.
    // Group 11 is nearer than group 10, whose open schedule is then ignored. Long after the start,
    // the last unit stays open. An end date of today still counts, while yesterday's end,
    // tomorrow's start or a group outside the chain unlists the course.
    const std::pair<QByteArray, QString> cases[] = {
        {"<group id='12' startDate='2026-03-09' unitInterval='0' endDate='null'/>", "abc"},
        {"<group id='12' startDate='2026-03-03' unitInterval='7' seePastUnits='true'/>", "a"},
        {"<group id='10' startDate='2026-03-02 00:00:00' unitInterval='7' seePastUnits='true'/>", "ab"},
        {"<group id='10' startDate='2020-01-01'/><group id='11' startDate='2026-03-02' unitInterval='7'/>",
         "b"},
        {"<group id='12' startDate='2020-01-01' unitInterval='7' endDate='2026-03-09'/>", "c"},
        {"<group id='12' startDate='2020-01-01' endDate='2026-03-08'/>", "unlisted"},
        {"<group id='12' startDate='2026-03-10'/>", "unlisted"},
        {"<group id='14' startDate='2020-01-01'/>", "unlisted"},
    };
    logInLearner();
    for (const auto& [groups, expected] : cases)
        EXPECT_EQ(openUnits(groups), expected) << groups.toStdString();

    logIn({{"email", TeacherEmail}, {"password", TeacherPassword}});
    // With no schedule at all, a teacher still sees the course and every unit.
    EXPECT_EQ(openUnits(""), "abc");
}

TEST_F(StandIn, OnlyATeacherChangesTheCourses)
{
    const QString list = folder.filePath("content/harbour/courses.xml");
    const Value course = amf::Xml{"<course id=\"1002\" href=\"1002/menu.xml\"/>"};
    // Runs all four calls and gives their outcomes as text, so that one matcher covers them. The
    // same list is tried without a login and as a learner.
    const auto refusals = [&] {
        return QStringList{call("courseCreate", {Object{{"caption", "Pronunciation"}}}).toText(),
                           call("courseSave", {"1002/menu.xml", "<orvel/>"}).toText(),
                           call("courseDelete", {course}).toText(),
                           call("sendWelcomeEmail", {course, 12}).toText()};
    };

    EXPECT_EQ(call("courseSessionUpdate", {"1002"}), "fault 107");
    EXPECT_THAT(refusals(), Each(QString("fault 107")));
    logInLearner();
    // Reporting on a course is open to learners too: an empty value here is a result and not a
    // fault.
    EXPECT_EQ(call("courseSessionUpdate", {"1002"}), Value());
    EXPECT_THAT(refusals(), Each(QString("fault 113")));
    // A refusal must also leave the files alone, so the list is compared with the sample byte for
    // byte.
    EXPECT_EQ(readFile(list), readFile(sourcePath("samples/content/harbour/courses.xml")));
    EXPECT_TRUE(QFile::exists(folder.filePath("content/harbour/1002/menu.xml")));

    logInTeacher();
    EXPECT_EQ(call("sendWelcomeEmail", {course, 12}), true);
    // A teacher is limited as well: group 20 is refused although the course exists, and course 7
    // is refused although the group is allowed.
    EXPECT_EQ(call("sendWelcomeEmail", {course, 20}), "fault 108");
    EXPECT_EQ(call("sendWelcomeEmail", {amf::Xml{"<course id=\"7\"/>"}, 12}), "fault 304");
}

TEST_F(StandIn, ATeacherCreatesSavesAndDeletesACourse)
{
    logInTeacher();
    // The caption holds angle brackets so that the list has to escape them. Written as they are,
    // they would break the list for every later reader.
    const Value created =
        call("courseCreate", {Object{{"caption", "Pronunciation <clinic>"}, {"class", "sounds"}}});
    EXPECT_EQ(created, (Object{{"filename", "1004/menu.xml"}, {"id", "1004"}}));
    const QString menu = folder.filePath("content/harbour/1004/menu.xml");
    EXPECT_THAT(
        load("courses.xml", "CourseAttributeCopyTransform").toText(),
        HasText(
            R"(<course id="1004" href="1004/menu.xml" caption="Pronunciation &lt;clinic&gt;" class="sounds"/>)"));

    const QString saved = "<orvel xmlns=\"http://www.w3.org/1999/xhtml\"><head/><body>Saved</body></orvel>";
    EXPECT_EQ(call("courseSave", {"1004/menu.xml", saved})["filename"], "1004/menu.xml");
    EXPECT_EQ(QString::fromUtf8(readFile(menu)), saved);
    // The first text is not well formed. The second is, but its root element is the wrong one.
    for (const QString& text : {QString("<orvel><head></orvel>"), QString("<html/>")})
        EXPECT_EQ(call("courseSave", {"1004/menu.xml", text}), "fault 307") << text;
    // Saving replaces the menu of a listed course and creates nothing: 1005 is not in the list,
    // and the other two names are no course's menu.
    for (const QString name : {"1005/menu.xml", "../../content-secret.xml", "courses.xml"})
        EXPECT_EQ(call("courseSave", {name, saved}), "fault 304") << name;
    EXPECT_EQ(QString::fromUtf8(readFile(menu)), saved);

    EXPECT_EQ(call("courseDelete", {amf::Xml{"<course id=\"1004\"/>"}})["id"], "1004");
    EXPECT_FALSE(QFile::exists(menu));
    EXPECT_THAT(load("courses.xml").toText(), Not(HasText("1004")));
    EXPECT_EQ(call("courseDelete", {amf::Xml{"<course id=\"1004\"/>"}}), "fault 304");
    // The deleted course's number is free again and is given out once more. An empty object is
    // enough to create a course.
    EXPECT_EQ(call("courseCreate", {Object{}})["id"], "1004");
}

TEST_F(StandIn, APacketOfManyCallsOrAnOutsizedAnswerGetsAPlainRefusal)
{
    const Object mira{{"email", LearnerEmail}, {"password", LearnerPassword}};
    const QString uuid = "0B9D3F2A-6C1E-4F7B-9A2D-5E8C1B3A7F60";
    // The calls are logins with good details, so each would do real work if the packet were
    // carried out before its calls were counted.
    amf::Packet logins;
    for (int count = 0; count < 2'000; ++count)
        logins.messages.push_back(callMessage("login", {mira, 128, true}, uuid));

    const qint64 memoryBefore = peakMemoryMiB();
    QByteArray answer;
    const qint64 taken = millisecondsTaken([&] { answer = post(logins); });
    EXPECT_LT(peakMemoryMiB() - memoryBefore, 50);
    EXPECT_THAT(QString(answer.left(512)), testing::AllOf(HasText("400"), HasText("2000 calls")));
    EXPECT_LT(answer.size(), 1024);
    EXPECT_LT(taken, 1'000 * Footprint::slack());

    // An identifier that is no short text is not echoed, as it would be sent back once for each call.
    amf::Packet echoes;
    // A long text, a long list and a usual identifier, in that order, which is also the order of
    // the replies checked below.
    for (const Value& messageId : {Value(QString(60'000, u'x')), Value(List(1'000, uuid)), Value(uuid)})
        echoes.messages.push_back(callMessage("getCopy", {"EN"}, messageId));
    const QByteArray copies = post(echoes);
    EXPECT_THAT(QString(copies.left(512)), HasText("200 OK"));
    // The packet starts after the empty line that ends the head; the 4 skips those line-break
    // characters.
    const amf::Packet replies = amf::Packet::decode(copies.sliced(copies.indexOf("\r\n\r\n") + 4));
    // Stops the test on a wrong count, as the lines below index the replies.
    ASSERT_EQ(replies.messages.size(), 3);
    EXPECT_EQ(replies.messages[0].body["correlationId"], Value());
    EXPECT_EQ(replies.messages[1].body["correlationId"], Value());
    EXPECT_EQ(replies.messages[2].body["correlationId"], uuid);
    // Three replies each carry the same copy, so a limit of four leaves about the size of one for
    // all that surrounds them.
    EXPECT_LT(copies.size(), 4 * replies.messages[2].body["body"].toText().size());

    // Larger than any answer should be.
    writeFile("content/harbour/huge.xml", "<orvel><p>" + QByteArray(17 * 1024 * 1024, 'w') + "</p></orvel>");
    logInLearner();
    // Compared inside the condition, so that a failure does not print a text of 17 MiB.
    EXPECT_TRUE(load("huge.xml") == "fault 1");
    EXPECT_EQ(lastFault, "The answer is too large to send.");
    EXPECT_THAT(call("getCopy", {"EN"}).toText(), HasText("<copy>"));
}

TEST_F(StandIn, SlowCallersDoNotKeepOthersWaiting)
{
    // Each holds a connection open with a request that it never finishes.
    std::vector<std::unique_ptr<QTcpSocket>> slowCallers;
    // The requests lack the empty line that ends a head, so the service keeps waiting for more
    // from each of the 40.
    for (int count = 0; count < 40; ++count) {
        auto& socket = slowCallers.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(launch.base.port()));
        // The system accepts the connection before the service has looked at it, so this succeeds
        // even while the service is busy.
        ASSERT_TRUE(socket->waitForConnected(1'000)) << count;
        socket->write("GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        // Sends the bytes at once instead of leaving them until events are next handled.
        socket->flush();
    }

    Value copy;
    EXPECT_LT(millisecondsTaken([&] { copy = call("getCopy", {"EN"}); }), 1'000);
    EXPECT_THAT(copy.toText(), HasText("<copy>"));

    // A caller that pauses for seconds between two lines is let go.
    const qint64 taken = millisecondsTaken([&] {
        EXPECT_TRUE(waitUntil([&] {
            return std::ranges::all_of(slowCallers, [](const auto& socket) {
                return socket->state() == QTcpSocket::UnconnectedState;
            });
        }));
    });
    EXPECT_LT(taken, 3'000);
}

TEST_F(StandIn, TheProgramServesOthersWhileTwoHundredCallersDripTheirRequestsAndTurnsAwayTooManyAtOnce)
{
    QProcess program;
    // Port 0 lets the system choose a free port, and the first line that the program prints tells
    // which address it got.
    program.start(SERVICE_PROGRAM, {"--data=" + folder.filePath("other"),
                                    "--content=" + folder.filePath("content"), "--port=0"});
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }));
    launch.base = QString(program.readLine().trimmed());
    // A failed assertion leaves the test early, so stopping the program is tied to the scope and
    // not to the last line.
    const auto stop = qScopeGuard([&] {
        program.terminate();
        program.waitForFinished();
    });

    // Each sends a byte of its request's head a second, on and on; none could finish it within a minute.
    const QByteArray head = "GET /probe.html HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + QByteArray(60, 's');
    std::vector<std::unique_ptr<QTcpSocket>> dripping;
    // Runs in step with the sockets: the number at an index is how many bytes that socket has
    // sent, and so the position of its next byte.
    std::vector<int> sent;
    const auto connectMore = [&](int count) {
        for (int made = 0; made < count; ++made) {
            auto& socket = dripping.emplace_back(std::make_unique<QTcpSocket>());
            socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(launch.base.port()));
            ASSERT_TRUE(socket->waitForConnected(1'000));
            socket->write(head.left(1));
            sent.push_back(1);
        }
    };
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        // The timer fires only while events are handled, so the dripping goes on during the waits
        // and stops while the test itself is busy.
        for (size_t at = 0; at < dripping.size(); ++at) {
            if (dripping[at]->state() == QTcpSocket::ConnectedState && sent[at] < head.size())
                dripping[at]->write(head.mid(sent[at]++, 1));
        }
    });
    drip.start(1'000);
    // A caller that was turned away may still look connected until its socket closes. Having
    // nothing to read shows that it is still held.
    const auto connectedCount = [&] {
        return std::ranges::count_if(dripping, [](const auto& socket) {
            return socket->state() == QTcpSocket::ConnectedState && socket->bytesAvailable() == 0;
        });
    };

    connectMore(200);
    QElapsedTimer dripped;
    dripped.start();
    // Longer than one tick of the timer, so that each caller has had its second byte due before
    // they are counted.
    ASSERT_TRUE(waitUntil([&] { return dripped.elapsed() > 1'500; }));
    ASSERT_EQ(connectedCount(), 200) << "all are held while they drip";
    for (const QByteArray path : {"/probe.html", "/ios-config.xml"}) {
        QString answer;
        EXPECT_LT(millisecondsTaken([&] { answer = get(path); }), 2'000 * Footprint::slack())
            << path.toStdString();
        EXPECT_THAT(answer, HasText("200 OK")) << path.toStdString();
    }
    EXPECT_EQ(connectedCount(), 200);

    // Beyond what it serves at once, a caller hears so at once instead of waiting in a queue.
    connectMore(int(standin::HttpServer::MaxConnections) - 200 + 10);
    // There are now ten callers more than the limit, and this request is one more on top of them.
    QString refused;
    EXPECT_LT(millisecondsTaken([&] { refused = get("/probe.html"); }), 1'000 * Footprint::slack());
    EXPECT_THAT(refused, HasText("503 Service Unavailable"));
    // Twelve bytes are just "HTTP/1.1 503". Peeking leaves them in the socket, so the condition
    // can be tried again and again.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::count_if(dripping,
                                     [](const auto& socket) { return socket->peek(12).contains("503"); })
               == 10;
    }));

    // However steadily they drip, their requests run out of time.
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::all_of(
            dripping, [](const auto& socket) { return socket->state() == QTcpSocket::UnconnectedState; });
    }));
    // Counted from the first 200 callers. The four extra seconds make room for those that
    // connected later, whose time started later.
    EXPECT_LT(dripped.elapsed(), (standin::HttpServer::RequestTime.count() + 4) * 1'000 * Footprint::slack());
    // Once the callers have gone, their places are free again and the same request that got 503 is
    // served.
    EXPECT_THAT(get("/probe.html"), HasText("200 OK"));
}

TEST_F(StandIn, KeepsItsDatabaseToItselfAndItsErrorsInItsLog)
{
    // The mask takes away the flags for the current user, which repeat the owner's. What is left
    // must equal the owner's rights exactly, so one right for the group or for others fails the
    // test.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    EXPECT_EQ(QFileInfo(folder.filePath("data")).permissions() & ~QFile::Permissions(0x0700),
              ownerOnly | QFile::ExeOwner);
    EXPECT_EQ(QFileInfo(folder.filePath("data/service.sqlite")).permissions() & ~QFile::Permissions(0x0700),
              ownerOnly);

    {
        // The inner scope ends the connection and its query before the name is removed, as Qt
        // warns of a connection still in use otherwise.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "test");
        database.setDatabaseName(folder.filePath("data/service.sqlite"));
        ASSERT_TRUE(database.open());
        // Makes every insert of a score fail with a known message, while the other tables go on
        // working.
        EXPECT_TRUE(QSqlQuery(database).exec("CREATE TRIGGER full BEFORE INSERT ON scores "
                                             "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END"));
    }
    QSqlDatabase::removeDatabase("test");

    const Value mira = logInLearner();
    const Value session = call("startSession", {mira})["sessionID"];
    EXPECT_EQ(
        call("writeScore", {mira, session, "2026-03-09 10:00:00", Object{{"UID", "54.1001.1100.1101"}}}),
        "fault 1");
    // The caller learns only that it failed. The database's own words belong in the log, once for
    // the one failed call.
    EXPECT_THAT(lastFault, Not(HasText("disk")));
    EXPECT_EQ(log.count("database or disk is full"), 1);
    // The failure touches that one call: login and session still hold.
    EXPECT_EQ(call("updateSession", {session}), true);
}

TEST_F(StandIn, AScoreIsForAnExerciseOfTheLearnersCoursesAndWithinWhatItAllows)
{
    // Course 2001 is real but belongs to another school, so a lookup across all schools would
    // wrongly accept it.
    writeFile("content/other/courses.xml",
              R"(<orvel><courses><course id="2001" href="2001/menu.xml"/></courses></orvel>)");
    const Value mira = logInLearner();
    const Value session = call("startSession", {mira})["sessionID"];
    const auto score = [&](const QString& uid, qint32 correct, qint32 incorrect = 0, qint32 duration = 0) {
        return call("writeScore", {mira, session, "2026-03-09 10:00:00",
                                   Object{{"UID", uid},
                                          {"correctCount", correct},
                                          {"incorrectCount", incorrect},
                                          {"duration", duration}}});
    };

    // Seven right and two wrong give 7 of 9, or 77.8, rounded to 78. No answers at all give -1
    // instead of a division by zero. The counts 12 and -11 add up to a harmless 1, so each count
    // has to be checked by itself and not only the sum.
    const struct {
        QString uid;
        qint32 correct;
        qint32 incorrect;
        Value expected;
    } cases[] = {
        {"54.1001.1100.1107", 7, 2, 78},
        {"54.1001.1100.1106", 0, 0, -1},
        {"54.1001.1100.1107", 1'000'000, 0, "fault 101"},
        {"54.1001.1100.1107", 12, -11, "fault 101"},
        {"54.7777.1100.1107", 1, 0, "fault 108"},
        {"54.2001.1.1", 1, 0, "fault 108"},
        {"54.1001.1100.9999", 1, 0, "fault 108"},
        {"54.0.0.0", 0, 0, "fault 108"},
    };
    for (const auto& [uid, correct, incorrect, expected] : cases) {
        const Value written = score(uid, correct, incorrect, 60);
        EXPECT_EQ(written.isObject() ? written["score"] : written, expected)
            << uid.toStdString() << " " << correct;
    }

    const Value summary = call("getEveryoneSummary", {"54"});
    // The scores of 78 and -1 would average 38.5, so the mark without answers is left out.
    EXPECT_EQ(summary["1001"]["AverageScore"], 78);
    EXPECT_EQ(summary["7777"], Value());
}

TEST_F(StandIn, AScoreIsStoredOnlyWithWholeNumbersAndADateAsTheyWereSent)
{
    const Value mira = logInLearner();
    const Value session = call("startSession", {mira})["sessionID"];
    const QString database = folder.filePath("data/service.sqlite");
    const qint64 sizeBefore = QFileInfo(database).size();
    constexpr auto Date = "2026-03-09 10:00:00";
    // Two to the power of 40 is a whole number that a double holds exactly, but far too large for
    // 32 bits.
    const double huge = std::ldexp(1.0, 40);

    // 4294967297 is 2 to the power of 32 plus 1, so cutting it to 32 bits would leave a believable
    // 1. Dates must name a real day and time in exactly this form: a T, an hour of 24 or a
    // trailing line feed is refused. The last two cases pass, as text that reads as a whole number
    // and a double without a fraction both count.
    const struct {
        const char* member;
        Value value;
        QString date;
        Value expected;
    } cases[] = {
        {"correctCount", 4294967297.0, Date, "fault 101"},
        {"correctCount", huge, Date, "fault 101"},
        {"correctCount", -huge, Date, "fault 101"},
        {"incorrectCount", std::numeric_limits<double>::quiet_NaN(), Date, "fault 101"},
        {"missedCount", std::numeric_limits<double>::infinity(), Date, "fault 101"},
        {"correctCount", 2.5, Date, "fault 101"},
        {"correctCount", "x", Date, "fault 101"},
        {"duration", huge, Date, "fault 101"},
        {"coverage", -1, Date, "fault 101"},
        {"correctCount", 1, QString(1'000'000, u'7'), "fault 101"},
        {"correctCount", 1, "today", "fault 101"},
        {"correctCount", 1, "2026-02-30 10:00:00", "fault 101"},
        {"correctCount", 1, "2026-03-09 24:00:00", "fault 101"},
        {"correctCount", 1, "2026-03-09T10:00:00", "fault 101"},
        {"correctCount", 1, "2026-03-09 10:00:00\n", "fault 101"},
        {"correctCount", 1, "", "fault 101"},
        {"correctCount", "3", "2026-03-10 08:30:00", 100},
        {"incorrectCount", 1000.0, Date, 0},
    };
    for (const auto& [member, value, date, expected] : cases) {
        const Value written =
            call("writeScore", {mira, session, date, Object{{"UID", "54.1001.1100.1107"}, {member, value}}});
        // The date is cut short for the failure text, because one of them is a million characters
        // long.
        EXPECT_EQ(written.isObject() ? written["score"] : written, expected)
            << member << " " << value.toString().toStdString() << " " << date.left(30).toStdString();
    }

    QStringList stored;
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
        reader.setDatabaseName(database);
        ASSERT_TRUE(reader.open());
        QSqlQuery rows(reader);
        // Narrowed to this learner and this session, so that scores from elsewhere do not count.
        ASSERT_TRUE(rows.exec("SELECT score, duration, dateStamp FROM scores WHERE userId = "
                              + mira["id"].toText() + " AND sessionId = " + session.toText()));
        while (rows.next())
            stored << QString("%1 %2 %3")
                          .arg(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString());
    }
    QSqlDatabase::removeDatabase("reader");
    // Only the two accepted cases have left a row; a refused mark is not stored in part.
    EXPECT_THAT(stored, ElementsAre("100 0 2026-03-10 08:30:00", "0 0 2026-03-09 10:00:00"));
    EXPECT_LT(QFileInfo(database).size() - sizeBefore, 64 * 1024);
}

TEST_F(StandIn, ALearnersDetailsAreKeptOnlyWithinTheirLengthsAndABirthdayIsADate)
{
    const auto learner = [](const QString& name, const QString& email, const QString& birthday = {}) {
        return Object{{"name", name}, {"email", email}, {"password", "secret"}, {"birthday", birthday}};
    };
    // The longest name that is kept. One more letter is refused, as is an email address of 255
    // characters, 250 and the five after them.
    const QString longest(128, u'n');
    EXPECT_EQ(call("addUser", {learner(longest + "n", "ada@a.example"), 1, 103}), "fault 114");
    EXPECT_EQ(call("addUser", {learner("Ada", QString(250, u'a') + "@a.ex"), 1, 103}), "fault 114");
    EXPECT_EQ(call("addUser", {learner("Ada", "ada@a.example", "soon"), 1, 103}), "fault 114");
    EXPECT_EQ(call("addUser", {learner(longest, "ada@a.example"), 1, 103})["name"], longest);

    const Value mira = logInLearner();
    const auto withBirthday = [&](const QString& birthday) {
        return Object("vindemar.User", {{"id", mira["id"]}, {"email", LearnerEmail}, {"birthday", birthday}});
    };
    EXPECT_EQ(call("updateUser", {withBirthday(QString(1'000'000, u'1'))}), "fault 114");
    EXPECT_EQ(call("updateUser", {withBirthday("2027-06-31 00:00:00")}), "fault 114");
    EXPECT_EQ(call("updateUser", {withBirthday("2027-06-30 00:00:00")})["birthday"], "2027-06-30 00:00:00");
    // Logs in again to read the birthday from storage, where the line before could be only an echo
    // of the request.
    EXPECT_EQ(logInLearner()["birthday"], "2027-06-30 00:00:00");
}

TEST_F(StandIn, ACourseWithDeclarationsOfItsOwnIsRefusedAtOnce)
{
    // Read through, the declarations below would hold the gateway for minutes.
    ASSERT_THROW(xml::parse(R"(<!DOCTYPE r [<!ATTLIST a b CDATA "v">]><r/>)"), xml::ParseError);
    QString declarations;
    for (int count = 0; count < 40'000; ++count)
        declarations += QString(R"(<!ATTLIST z a%1 CDATA "v">)").arg(count);
    // The 40,000 declarations all apply to one element and differ in name, and 250,000 elements
    // follow them. The refusal has to come without working through both.
    const QString text =
        "<!DOCTYPE orvel [" + declarations + "]><orvel>" + QString("<q/>").repeated(250'000) + "</orvel>";
    const QString menu = readFile(folder.filePath("content/harbour/1002/menu.xml"));
    logInTeacher();

    Value saved;
    EXPECT_LT(millisecondsTaken([&] { saved = call("courseSave", {"1002/menu.xml", text}); }), 2'000);
    EXPECT_EQ(saved, "fault 307");
    // The course still has its old menu, so the refusal came before anything was written.
    EXPECT_EQ(readFile(folder.filePath("content/harbour/1002/menu.xml")), menu);
    EXPECT_THAT(call("getCopy", {"EN"}).toText(), HasText("<copy>"));
}

TEST_F(StandIn, AStartPageShowsWhomItTakesInAndWhere)
{
    // Set before the first page is asked for, since the queries below reach the service encrypted.
    settings.setValue("startPages", "key", "Marmalade");
    const auto page = [this](const QByteArray& folderAndPage, const QString& query) {
        return get("/area1/" + folderAndPage + "?data=" + Crypt().encryptURL(query).toLatin1());
    };
    // The %26 stands for an ampersand within the name; a bare one would end the name there. On the
    // page both it and the angle brackets must appear escaped.
    const QString query =
        "prefix=Harbour&userName=Ann %26 <Bo>&password=p4ss-word&course=12&startingPoint=unit:3";

    using testing::AllOf;
    EXPECT_THAT(page("harbour-english/TMX-Start.php", query),
                AllOf(HasText("200 OK"), HasText(R"(<dd id="learner">Ann &amp; &lt;Bo&gt;</dd>)"),
                      HasText(R"(<dd id="startingPoint">Unit 3</dd>)"), HasText(R"(<dd id="course">12</dd>)"),
                      Not(HasText("p4ss-word"))));
    EXPECT_THAT(page("foundation-course/Foundation-Start-2.php", "userName=Ann&startingPoint=ex:7"),
                HasText(R"(<dd id="startingPoint">Exercise 7</dd>)"));
    // A query without a starting point is no error and gets a text of its own.
    EXPECT_THAT(page("harbour-english/TMX-Start.php", "userName=Ann"),
                HasText(R"(<dd id="startingPoint">The start of the course</dd>)"));
    EXPECT_THAT(page("no-such-title/TMX-Start.php", query), HasText("404 Not Found"));
    EXPECT_THAT(page("harbour-english/menu.xml", query), HasText("404 Not Found"));
    // An unknown title or page gets 404, while data that the page cannot use gets 400.
    EXPECT_THAT(get("/area1/harbour-english/TMX-Start.php?data=JZFnOxb_GDQ~"), HasText("400 Bad Request"));
}

TEST_F(StandIn, TheProgramPrintsItsAddressOrOneLineAboutABadArgument)
{
    QProcess program;
    const QString data = "--data=" + folder.filePath("other");
    for (const QString& argument : {QString("--port=x"), QString("--colour"), QString("--content=/none"),
                                    QString("--port=%1").arg(launch.base.port())}) {
        program.start(SERVICE_PROGRAM, {data, argument});
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 2) << argument;
        EXPECT_EQ(program.readAllStandardError().count('\n'), 1) << argument;
    }

    program.start(SERVICE_PROGRAM, {data, "--port=0"});
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }));
    launch.base = QString(program.readLine().trimmed());
    // The address must carry the port that the system chose, not the 0 that was asked for.
    EXPECT_THAT(get("/ios-config.xml"), HasText("<remoteGateway>" + launch.base.toString()));
    program.terminate();
    EXPECT_TRUE(program.waitForFinished());
}

} // namespace vindemar::test
