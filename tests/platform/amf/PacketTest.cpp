// The player and the stand-in share this codec, so it is held to bytes worked out from the format.

#include "platform/amf/Packet.h"

#include "platform/amf/Remoting.h"
#include "tests/support/Expectations.h"

namespace vindemar::test {

using amf::List;
using amf::Object;
using amf::Value;

namespace {

/// Hexadecimal digits, with any text between single quotes standing for its own bytes.
QByteArray bytes(const QByteArray& notation)
{
    QByteArray result;
    bool isText = false;
    // Splitting at the quotes makes the pieces alternate, hexadecimal first, so every second one
    // is taken as text: "04 7f" is a single piece, while "'T' 01" gives an empty piece, then T,
    // then 01. fromHex skips the spaces. A quoted text cannot itself hold a single quote.
    for (const QByteArray& piece : notation.split('\''))
        result += std::exchange(isText, !isText) ? piece : QByteArray::fromHex(piece);
    return result;
}

/// A packet of one message whose body is of unknown length.
QByteArray packetAround(const QByteArray& body, const QByteArray& target = "000b '/1/onResult'")
{
    // The target is still notation and carries its own two-byte length, 000b for the eleven
    // characters of /1/onResult, whereas the body is appended as finished bytes.
    return bytes("0003 0000 0001" + target + "0004 'null' ffffffff") + body;
}

Value decode(const QByteArray& body)
{
    return amf::Packet::decode(packetAround(body)).messages.at(0).body;
}

const QDateTime OneDayIn = QDateTime::fromMSecsSinceEpoch(86'400'000, Qt::UTC);

} // namespace

TEST(Amf, WritesAndReadsEachKindOfValue)
{
    // AMF3 integers have 29 bits, seven in each of the first three bytes and eight in a fourth, so
    // 268'435'456, one past the largest, goes out as a double. A text is preceded by its length
    // doubled plus one: Zoë is four bytes in UTF-8, hence 4 × 2 + 1 = 09. The 23 before x.T is
    // binary 100011: two names listed up front and nothing dynamic.
    const std::pair<Value, QByteArray> cases[] = {
        {{}, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16'384, "04 81 80 00"},
        {2'097'151, "04 ff ff 7f"},
        {2'097'152, "04 80 c0 80 00"},
        {268'435'455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268'435'456, "04 c0 80 80 00"},
        {268'435'456, "05 41b0000000000000"},
        {1.5, "05 3ff8000000000000"},
        {"", "06 01"},
        {"Zoë", "06 09 'Zo' c3ab"},
        {OneDayIn, "08 01 4194997000000000"},
        {amf::Xml{"<a/>"}, "0b 09 '<a/>'"},
        {QByteArray("\0\1", 2), "0c 05 0001"},
        {Object{{"a", List{1, {}}}}, "0a 0b 01 03 'a' 09 05 01 0401 01 01"},
        {Object("x.T", {{"a", 1}, {"b", true}}), "0a 23 07 'x.T' 03 'a' 03 'b' 0401 03"},
    };
    for (const auto& [value, notation] : cases) {
        const QByteArray body = bytes("11" + notation);
        // The length is three zero bytes and one byte of size, which holds only while a body in
        // this table stays below 256 bytes.
        const QByteArray envelope = bytes("0003 0000 0001 0001 't' 0001 'r' 000000") + char(body.size());
        EXPECT_EQ((amf::Packet{{{"t", "r", value}}}.encode()), envelope + body);
        EXPECT_EQ(decode(body), value);
    }
}

TEST(Amf, ReadsWhatOnlyGatewaysWrite)
{
    const Object a1{{"a", 1}};
    const Object typed("T", {{"a", 1}});
    // The offset ffc4 after a date leaves the instant unchanged. An AMF0 array with keys 0 and 1
    // becomes a List even though its count says 0, and one with the key a becomes an Object. Value
    // references count containers too, so 07 0001 passes over the list at 0 and finds a1 at 1. An
    // empty text takes no place in the AMF3 text table, so 06 02, index 1, is b; a lone byte order
    // mark reads as empty but does take place 0, so there 06 02 is a. Both flex wrappers vanish,
    // leaving what they wrap.
    const std::pair<QByteArray, Value> cases[] = {
        // AMF0
        {"00 3ff8000000000000", 1.5},
        {"0a 00000005 0101 05 06 02 0001 'a' 0c 00000001 'b'", List{true, {}, {}, "a", "b"}},
        {"0b 4194997000000000 ffc4", OneDayIn},
        {"0f 00000004 '<a/>'", amf::Xml{"<a/>"}},
        {"10 0001 'T' 0001 'a' 11 0401 0000 09", typed},
        {"08 00000000 0001 '0' 0100 0001 '1' 05 0000 09", List{false, {}}},
        {"08 00000001 0001 'a' 11 0401 0000 09", a1},
        {"0a 00000002 03 0001 'a' 11 0401 0000 09 07 0001", List{a1, a1}},
        // AMF3: references to texts, traits and values
        {"11 09 09 01 06 01 06 03 'a' 06 03 'b' 06 02", List{"", "a", "b", "b"}},
        {"11 09 07 01 06 07 efbbbf 06 03 'a' 06 02", List{"", "a", "a"}},
        {"11 09 07 01 0a 13 03 'T' 03 'a' 0401 0a 01 0402 0a 02",
         List{typed, Object("T", {{"a", 2}}), typed}},
        {"11 09 07 01 08 01 4194997000000000 0c 03 'z' 0c 04",
         List{OneDayIn, QByteArray("z"), QByteArray("z")}},
        // AMF3: the rarer shapes
        {"11 0a 1b 03 'T' 03 'a' 0401 03 'b' 00 01", Object("T", {{"a", 1}, {"b", {}}})},
        {"11 09 03 03 'a' 0401 01 03", Object{{"0", true}, {"a", 1}}},
        {"11 07 09 '<a/>'", amf::Xml{"<a/>"}},
        {"11 0d 05 00 ffffffff 00000002", List{-1, 2}},
        {"11 10 03 00 03 '*' 03", List{true}},
        {"11 11 03 00 06 03 'a' 0401", a1},
        {"11 0a 07 43 'flex.messaging.io.ArrayCollection' 09 03 01 03", List{true}},
        {"11 0a 0f 3b 'flex.messaging.io.ObjectProxy' 0a 0b 01 03 'a' 0401 01", a1},
    };
    for (const auto& [notation, value] : cases)
        EXPECT_EQ(decode(bytes(notation)), value) << notation.toStdString();
}

TEST(Amf, ACallIsOneRemotingMessageInAnArray)
{
    const QByteArray packet = amf::encodeCall({"channel", "destination", "Service", "add", {1, "two"}});

    EXPECT_TRUE(packet.startsWith(bytes("0003 0000 0001 0004 'null' 0002 '/1'")));
    // The body starts at 20: 6 bytes of version and counts, 6 for null, 4 for /1 and 4 of length.
    // The 11 switches the array's one element to AMF3.
    EXPECT_EQ(packet.sliced(20, 6), bytes("0a 00000001 11"));
    const Value message = amf::Packet::decode(packet).messages.at(0).body.list().at(0);
    EXPECT_EQ(message.object().type, "flex.messaging.messages.RemotingMessage");
    EXPECT_EQ((List{message["destination"], message["source"], message["operation"], message["body"]}),
              (List{"destination", "Service", "add", List{1, "two"}}));
}

TEST(Amf, AnAnswerIsAMessageOrAPlainBody)
{
    const auto outcome = [](const QByteArray& packet) {
        const amf::Answer answer = amf::decodeAnswer(packet);
        const auto* fault = std::get_if<amf::Fault>(&answer);
        return fault ? "fault " + fault->code + ' ' + fault->message : std::get<Value>(answer).toString();
    };
    const QByteArray onStatus = "000b '/1/onStatus'";
    const QByteArray error = bytes(
        "11 0a 23 49 'flex.messaging.messages.ErrorMessage' 13 'faultCode' 17 'faultString' 0468 06 05 'No'");

    EXPECT_EQ(outcome(packetAround(
                  bytes("11 0a 13 55 'flex.messaging.messages.AcknowledgeMessage' 09 'body' 0407"))),
              "7");
    EXPECT_EQ(outcome(packetAround(error, onStatus)), "fault 104 No");
    // The same error under /1/onResult is still a fault, so the target alone does not decide.
    EXPECT_EQ(outcome(packetAround(error)), "fault 104 No");
    EXPECT_EQ(outcome(packetAround(
                  bytes("03 0004 'code' 02 0001 '9' 000b 'description' 02 0002 'No' 0000 09"), onStatus)),
              "fault 9 No");
    // With a header, and with a message for the debugger before the answer.
    EXPECT_EQ(
        outcome(bytes("0000 0001 0001 'h' 00 00000001 05 0002"
                      "0010 '/1/onDebugEvents' 0000 00000001 05 000b '/1/onResult' 0000 00000002 0101")),
        "true");
    // The body is readable, but an answer addressed to /2 does not belong to the call sent as /1.
    EXPECT_THROW(outcome(packetAround(bytes("05"), "000b '/2/onResult'")), amf::FormatError);
}

TEST(Amf, RefusesHostileBytesQuickly)
{
    // The outer list is value 0 and the empty list in it value 1, so the two references at each
    // level point at the list just before, with the index doubled. Written out in full, the last
    // list would hold 2^60 empty ones, so the limit has to follow the expanded size and not the
    // few bytes read.
    QByteArray doubling = "11 09 7b 01 09 01 01";
    for (int level = 1; level <= 60; ++level)
        doubling += "09 05 01" + QByteArray("09" + QByteArray(1, char(level * 2)).toHex()).repeated(2);
    // 8c 9a 41 is 200'001, the length 100'000 doubled plus one.
    const QByteArray longText = "8c 9a 41" + QByteArray("78").repeated(100'000);

    const std::pair<QByteArray, const char*> cases[] = {
        {"0a ffffffff 05", "ends too early"},
        {"0c ffffffff 'a'", "ends too early"},
        {"11 09 ffffffff 01 01", "ends too early"},
        {"11 0c ffffffff", "ends too early"},
        {"11 0f ffffffff 00", "too many values"},
        {"11 0a fffffff3 01", "too many values"},
        {"07 0000", "points at nothing"},
        {"11 06 00", "points at nothing"},
        {"11 0a 05", "points at nothing"},
        {"0a 00000001 07 0000", "contains itself"},
        {"11 0a 0b 01 03 'a' 0a 00 01", "contains itself"},
        {QByteArray("0a 00000001").repeated(100'000), "nested too deeply"},
        {"11" + QByteArray("09 03 01").repeated(100'000), "nested too deeply"},
        {doubling, "too many values"},
        {"11 09 819c43 01 06" + longText + QByteArray("06 00").repeated(10'000), "too many values"},
        {"11 11 819c43 00 0c" + longText + "01" + QByteArray("0c 02 01").repeated(10'000), "too many values"},
        {"04", "Unknown AMF0 type"},
        {"11 12", "Unknown AMF3 type"},
        {"11 0a 07 03 'T'", "encoding of its own"},
    };
    for (const auto& [notation, reason] : cases) {
        // The init-capture gives the lambda an ordinary name for the structured binding. The
        // notation is cut to 40 characters because one of them runs past a million.
        EXPECT_THAT([&packet = notation] { decode(bytes(packet)); }, FailsWith(reason))
            << notation.left(40).toStdString();
    }
    EXPECT_THAT([] { amf::decodeAnswer("<html>Bad gateway</html>"); }, FailsWith("not AMF"));
}

TEST(Amf, ADamagedPacketIsReadOrRefusedButNothingElse)
{
    const QByteArray packet = amf::encodeCall(
        {.arguments = {Object("T", {{"a", List{1.5, "b", OneDayIn}}}), amf::Xml{"<a/>"}, QByteArray("z")}});

    // Each proper prefix, from no bytes up to one short of the whole, has to be refused rather
    // than yield a partial value.
    for (qsizetype size = 0; size < packet.size(); ++size)
        EXPECT_THROW(amf::Packet::decode(packet.first(size)), amf::FormatError) << size;

    // Each round changes one byte in a fresh copy. Any exception other than FormatError passes the
    // inner catch and fails the test.
    for (qsizetype position = 0; position < packet.size(); ++position) {
        for (const char byte : bytes("00 01 07 09 0a 0d 11 7f ff")) {
            try {
                amf::Packet::decode(QByteArray(packet).replace(position, 1, QByteArray(1, byte)));
            } catch (const amf::FormatError&) {
            }
        }
    }
}

} // namespace vindemar::test
