/*
 * Decodes a tree of values from AMF0 or AMF3 bytes. `readAmf0` and `readAmf3` take a marker,
 * return simple values directly and send the rest through `readReferable`, which gives each a slot
 * that `resolve` can look up later. The two versions keep separate slots, and AMF3 texts and
 * traits have tables of their own. AMF0 can switch to AMF3 for one value, but AMF3 never switches
 * back. Values and expanded references draw on the allowance behind `m_valuesLeft`, while
 * `m_depth` follows the nesting.
 */
#include "platform/amf/ValueReader.h"

#include "platform/core/Number.h"

#include <algorithm>
#include <cmath>

namespace vindemar::amf {

namespace {

Value dateFrom(double milliseconds)
{
    constexpr double range = 8.64e15;
    // NaN fails this comparison, so it becomes none like a date out of range.
    return std::abs(milliseconds) <= range ? QDateTime::fromMSecsSinceEpoch(toInt64(milliseconds), Qt::UTC)
                                           : Value();
}

/// An array with keys is a list when they count up from 0, and otherwise an object.
Value fromMixedArray(std::vector<Member> members)
{
    // Keys "0", "1" give a list of two; "0", "2" or "1", "0" give an object with all members. No
    // members at all give an empty list.
    List items;
    for (const auto& [name, value] : members) {
        if (name != QString::number(items.size()))
            return Object({}, std::move(members));
        items.push_back(value);
    }
    return items;
}

bool isCollectionWrapper(const QString& type)
{
    return type == u"flex.messaging.io.ArrayCollection" || type == u"flex.messaging.io.ArrayList";
}

bool isObjectWrapper(const QString& type)
{
    return type == u"flex.messaging.io.ObjectProxy";
}

/// Some gateways write a collection as an ordinary typed object around its list.
Value unwrapped(Object object)
{
    const Value value(std::move(object));
    // The wrapper goes only if "source" really is a list; otherwise the whole object is kept.
    return isCollectionWrapper(value.object().type) && value["source"].isList() ? value["source"] : value;
}

[[noreturn]] void failOnMarker(int version, quint8 marker)
{
    throw FormatError(QString("Unknown AMF%1 type %2").arg(version).arg(marker));
}

template <typename Table>
const auto& entryOf(const Table& table, quint32 index)
{
    if (std::cmp_greater_equal(index, table.size()))
        throw FormatError("An AMF reference points at nothing");
    return table[index];
}

/// The lowest bit of an AMF3 header tells a value that follows from a reference to an earlier one.
bool isReference(quint32 header)
{
    // Header 6 (0b110) refers to entry 3; header 7 (0b111) announces a value that follows, with 3
    // as its count or size.
    return (header & 1) == 0;
}

} // namespace

ValueReader::ValueReader(ByteReader& input, qsizetype& valuesLeft)
    : m_input(input)
    , m_valuesLeft(valuesLeft)
{
}

template <typename Read>
Value ValueReader::readReferable(References& table, Read read)
{
    // The slot is taken before the contents are read, because references number values by where
    // they start. It is kept as an index, since nested values grow the table and may move its
    // entries.
    const size_t slot = table.size();
    table.emplace_back();
    const qsizetype valuesBefore = m_valuesLeft;
    const qsizetype bytesBefore = m_input.remaining();
    // Starting from 0 measures this value's own subtree; the outer maximum is merged back below.
    const int deepestBefore = std::exchange(m_deepest, 0);

    reachDepth(++m_depth);
    Value value = read();
    --m_depth;

    // The value itself was counted before this call, so a list of three numbers stores a count of
    // 3. Its height is 1: entered from depth 2 it reaches 3, and 3 - 2 = 1.
    table[slot] = {value, valuesBefore - m_valuesLeft, bytesBefore - m_input.remaining(),
                   m_deepest - m_depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

Value ValueReader::resolve(const References& table, quint32 index)
{
    const Referable& target = entryOf(table, index);
    // The slot is filled only after its value is complete, so an empty one belongs to a value
    // still being read.
    if (!target.value)
        throw FormatError("An AMF value contains itself");
    // The reference has paid for one value already; this adds what its target holds. With the
    // target's height, a reference at depth 250 to something 7 high fails, as 257 exceeds the
    // limit.
    countValues(target.valueCount);
    countBytes(target.size);
    reachDepth(m_depth + target.height);
    return *target.value;
}

void ValueReader::countValues(qsizetype count)
{
    m_valuesLeft -= count;
    if (m_valuesLeft < 0)
        throw FormatError("The AMF data holds too many values");
}

void ValueReader::countBytes(qsizetype size)
{
    constexpr qsizetype bytesPerValue = 128;
    // Integer division: 300 bytes cost 2 values and 100 cost nothing, beyond what the values
    // themselves cost.
    countValues(size / bytesPerValue);
}

void ValueReader::reachDepth(int depth)
{
    if (depth > MaxDepth)
        throw FormatError("The AMF data is nested too deeply");
    // `readReferable` derives a value's height from this maximum.
    m_deepest = std::max(m_deepest, depth);
}

Value ValueReader::readAmf0()
{
    countValues(1);
    const auto marker = static_cast<Amf0>(m_input.read<quint8>());
    switch (marker) {
    case Amf0::Null:
    case Amf0::Undefined:
    case Amf0::Unsupported:
        return {};
    case Amf0::Boolean:
        return m_input.read<quint8>() != 0;
    case Amf0::Number:
        return m_input.read<double>();
    case Amf0::String:
        return m_input.readShortText();
    case Amf0::LongString:
        return m_input.readText(m_input.read<quint32>());
    case Amf0::XmlDocument:
        return Xml{m_input.readText(m_input.read<quint32>())};
    case Amf0::Date: {
        const auto milliseconds = m_input.read<double>();
        m_input.read<qint16>(); // A time zone, which the format says to ignore.
        return dateFrom(milliseconds);
    }
    case Amf0::Reference:
        return resolve(m_amf0References, m_input.read<quint16>());
    case Amf0::SwitchToAmf3:
        return readAmf3();
    default:
        // Unknown markers, and an `ObjectEnd` where a value should start, also come here and fail
        // in `readAmf0Composite`.
        return readReferable(m_amf0References, [&] { return readAmf0Composite(marker); });
    }
}

Value ValueReader::readAmf0Composite(Amf0 marker)
{
    switch (marker) {
    case Amf0::Object:
        return Object({}, readAmf0Members());
    case Amf0::TypedObject: {
        const QString type = m_input.readShortText();
        return unwrapped(Object(type, readAmf0Members()));
    }
    case Amf0::MixedArray:
        m_input.read<quint32>(); // A count that gateways do not agree on; the end marker decides.
        return fromMixedArray(readAmf0Members());
    case Amf0::StrictArray: {
        List items;
        // The list grows as items arrive, so an inflated count fails when the data or the
        // allowance runs out.
        for (auto left = m_input.read<quint32>(); left > 0; --left)
            items.push_back(readAmf0());
        return items;
    }
    default:
        failOnMarker(0, qToUnderlying(marker));
    }
}

std::vector<Member> ValueReader::readAmf0Members()
{
    std::vector<Member> members;
    while (true) {
        const QString name = m_input.readShortText();
        // An empty name is allowed for a member, so the end also needs its marker. A copy of the
        // reader peeks at that byte, leaving it in place for `readAmf0` if a value follows.
        if (name.isEmpty() && ByteReader(m_input).read<quint8>() == qToUnderlying(Amf0::ObjectEnd))
            break;
        members.push_back({name, readAmf0()});
    }
    // Consumes the end marker that was only peeked at.
    m_input.read<quint8>();
    return members;
}

Value ValueReader::readAmf3()
{
    countValues(1);
    const auto marker = static_cast<Amf3>(m_input.read<quint8>());
    switch (marker) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
        return false;
    case Amf3::True:
        return true;
    case Amf3::Integer:
        // 0x1fffffff shifted left is 0xfffffff8, or -8 as a signed number, and shifting back gives
        // -1.
        return static_cast<qint32>(m_input.readU29() << 3) >> 3; // Spreads the sign of 29 bits over 32.
    case Amf3::Double:
        return m_input.read<double>();
    case Amf3::String:
        return readAmf3Text();
    default:
        break;
    }

    // Checked before the header is read, so an unknown type is reported as such. What passes has a
    // header whose lowest bit tells a reference from a new value.
    if (marker > Amf3::Dictionary)
        failOnMarker(3, qToUnderlying(marker));
    const quint32 header = m_input.readU29();
    if (isReference(header))
        return resolve(m_amf3References, header >> 1);
    return readReferable(m_amf3References, [&] { return readAmf3Composite(marker, header >> 1); });
}

QString ValueReader::readAmf3Text()
{
    const quint32 header = m_input.readU29();
    if (isReference(header)) {
        const QString& earlier = entryOf(m_texts, header >> 1);
        // Only repeats are charged: a text read in full has already cost its own bytes of input.
        countBytes(earlier.size());
        return earlier;
    }

    QString text = m_input.readText(header >> 1);
    // The empty text takes no entry; storing it would shift the index of every later one.
    if (header >> 1 != 0)
        m_texts.append(text);
    return text;
}

std::vector<Member> ValueReader::readAmf3Members()
{
    std::vector<Member> members;
    for (QString name = readAmf3Text(); !name.isEmpty(); name = readAmf3Text())
        members.push_back({name, readAmf3()});
    return members;
}

Value ValueReader::readAmf3Composite(Amf3 marker, quint32 header)
{
    switch (marker) {
    case Amf3::XmlDocument:
    case Amf3::Xml:
        return Xml{m_input.readText(header)};
    case Amf3::ByteArray:
        // Copied, so the value does not depend on the input buffer.
        return m_input.take(header).toByteArray();
    case Amf3::Date:
        return dateFrom(m_input.read<double>());
    case Amf3::Object:
        return readAmf3Object(header);
    case Amf3::Array: {
        // The stream gives keyed members before the counted ones, but they are appended last. An
        // array without keys therefore yields "0", "1" and so on and becomes a list, while a key
        // such as "name" makes the whole an object.
        const std::vector<Member> keyed = readAmf3Members();
        std::vector<Member> members;
        for (quint32 index = 0; index < header; ++index)
            members.push_back({QString::number(index), readAmf3()});
        members.insert(members.end(), keyed.begin(), keyed.end());
        return fromMixedArray(std::move(members));
    }
    case Amf3::Dictionary: {
        m_input.read<quint8>(); // Whether the keys are weak.
        Object object;
        // Keys can be values of any type and are kept as their text, so a true key becomes "true".
        for (quint32 left = header; left > 0; --left)
            object.members.push_back({readAmf3().toText(), readAmf3()});
        return object;
    }
    default:
        return readAmf3Vector(marker, header);
    }
}

Value ValueReader::readAmf3Vector(Amf3 marker, quint32 count)
{
    m_input.read<quint8>(); // Whether the length is fixed.
    // Items of an object vector have markers and are charged by `readAmf3`. Plain numbers have
    // none, so all are charged here, before the loop starts.
    if (marker == Amf3::ObjectVector)
        readAmf3Text(); // The items' type, which each of them names again.
    else
        countValues(count);

    List items;
    for (; count > 0; --count) {
        if (marker == Amf3::IntVector)
            items.emplace_back(m_input.read<qint32>());
        else if (marker == Amf3::UintVector)
            items.emplace_back(m_input.read<quint32>());
        else if (marker == Amf3::DoubleVector)
            items.emplace_back(m_input.read<double>());
        else
            items.push_back(readAmf3());
    }
    return items;
}

ValueReader::Traits ValueReader::readAmf3Traits(quint32 header)
{
    if (isReference(header))
        return entryOf(m_traits, header >> 1);

    // The reference bit of the object is already shifted out. For header 17 (0b10001) the traits
    // follow, neither flag is set, and 17 >> 3 = 2 sealed names come next.
    Traits traits{readAmf3Text(), {}, (header & 0b100) != 0, (header & 0b10) != 0};
    const quint32 sealedCount = traits.isExternal ? 0 : header >> 3;
    countValues(sealedCount);
    for (quint32 left = sealedCount; left > 0; --left)
        traits.sealedNames.append(readAmf3Text());
    return m_traits.emplace_back(std::move(traits));
}

Value ValueReader::readAmf3Object(quint32 header)
{
    // A copy, because objects nested in the members can add to `m_traits` and move its entries.
    const Traits traits = readAmf3Traits(header);
    if (traits.isExternal) {
        // A wrapper's content is a single AMF3 value, which takes the wrapper's place and its
        // slot. For other types the content's layout and length are unknown, so it cannot even be
        // skipped.
        if (!isCollectionWrapper(traits.type) && !isObjectWrapper(traits.type))
            throw FormatError(
                QString("The AMF type %1 has an encoding of its own").arg(traits.type.left(100)));
        return readAmf3();
    }

    countBytes(traits.type.size());
    Object object(traits.type, {});
    for (const QString& name : traits.sealedNames) {
        // Traits can be reused by a short reference, so the names are charged for each object that
        // repeats them.
        countBytes(name.size());
        object.members.push_back({name, readAmf3()});
    }
    if (traits.isDynamic)
        std::ranges::move(readAmf3Members(), std::back_inserter(object.members));
    return unwrapped(std::move(object));
}

} // namespace vindemar::amf
