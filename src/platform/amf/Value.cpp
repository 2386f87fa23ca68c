/*
 * Holds one value of any kind and converts it on request. `kind()` is the index of the variant's
 * active alternative, so the enum and the variant must list the kinds in the same order. An
 * accessor asked for another kind returns something empty, which lets callers chain `operator[]`
 * and `toText` without checking first. Lists and objects sit behind shared pointers to const data,
 * so copies of a value share them.
 */
#include "platform/amf/Value.h"

#include "platform/core/Number.h"

#include <QStringList>

#include <cmath>

namespace vindemar::amf {

Value::Value(const QString& text)
{
    if (!text.isNull())
        m_data = text;
}

// Takes a literal to a `Value` in one implicit step. Through `QString` it would need two, which
// C++ does not chain, so `{"DSId", "nil"}` would not compile.
Value::Value(const char* text)
    : Value(QString(text))
{
}

Value::Value(const QDateTime& date)
{
    if (date.isValid())
        m_data = date;
}

Value::Value(Xml xml)
    : m_data(std::move(xml))
{
}

Value::Value(QByteArray bytes)
    : m_data(std::move(bytes))
{
}

Value::Value(List items)
    : m_data(std::make_shared<const List>(std::move(items)))
{
}

Value::Value(Object object)
    : m_data(std::make_shared<const Object>(std::move(object)))
{
}

bool Value::toBoolean() const
{
    switch (kind()) {
    case Kind::None:
        return false;
    case Kind::Boolean:
    case Kind::Number:
        return isSet(toNumber());
    // The text is not interpreted: "false" and "0" are both true.
    case Kind::Text:
        return !toText().isEmpty();
    // An empty list or object is true as well.
    default:
        return true;
    }
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Boolean:
        return std::get<bool>(m_data) ? 1 : 0;
    case Kind::Number:
        return std::get<double>(m_data);
    case Kind::Text:
        return vindemar::toNumber(std::get<QString>(m_data));
    // `ValueWriter` relies on this form, as it sends a date as the number returned here.
    case Kind::Date:
        return static_cast<double>(date().toMSecsSinceEpoch());
    default:
        return NaN;
    }
}

QString Value::toText() const
{
    switch (kind()) {
    case Kind::Boolean:
        return toBoolean() ? "true" : "false";
    case Kind::Number:
        return numberToText(toNumber());
    case Kind::Text:
        return std::get<QString>(m_data);
    case Kind::Date:
        return date().toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss");
    case Kind::Xml:
        return std::get<Xml>(m_data).markup;
    case Kind::Bytes:
        return QString::fromUtf8(bytes());
    default:
        return {};
    }
}

QDateTime Value::date() const
{
    return kind() == Kind::Date ? std::get<QDateTime>(m_data) : QDateTime();
}

QByteArray Value::bytes() const
{
    return kind() == Kind::Bytes ? std::get<QByteArray>(m_data) : QByteArray();
}

const List& Value::list() const
{
    // Static, so that the returned reference stays valid. A reference to a real list lasts only
    // while some value still shares that list.
    static const List empty;
    return isList() ? *std::get<std::shared_ptr<const List>>(m_data) : empty;
}

const Object& Value::object() const
{
    static const Object empty;
    return isObject() ? *std::get<std::shared_ptr<const Object>>(m_data) : empty;
}

Value Value::operator[](QAnyStringView name) const
{
    // The first of several members with the same name wins. A value of another kind has no members
    // here and ends up as none.
    for (const Member& member : object().members) {
        if (name == member.name)
            return member.value;
    }
    return {};
}

QString Value::toString() const
{
    QStringList parts;
    switch (kind()) {
    case Kind::None:
        return "null";
    case Kind::Text:
        return u'"' + toText() + u'"';
    case Kind::List:
        for (const Value& item : list())
            parts.append(item.toString());
        return u'[' + parts.join(", ") + u']';
    case Kind::Object:
        for (const auto& [name, value] : object().members)
            parts.append(name + ": " + value.toString());
        // An object without a type prints as `{DSId: "nil"}`; a type name goes before the brace.
        return object().type + u'{' + parts.join(", ") + u'}';
    default:
        return toText();
    }
}

bool Value::operator==(const Value& other) const
{
    // Nothing is converted for a comparison: the number 1 differs from the text "1".
    if (kind() != other.kind())
        return false;

    switch (kind()) {
    case Kind::Number:
        return toNumber() == other.toNumber() || (std::isnan(toNumber()) && std::isnan(other.toNumber()));
    // The variant would compare the shared pointers, and so tell apart equal lists that were built
    // separately. For objects, the order of the members counts too.
    case Kind::List:
        return list() == other.list();
    case Kind::Object:
        return object() == other.object();
    default:
        return m_data == other.m_data;
    }
}

} // namespace vindemar::amf
