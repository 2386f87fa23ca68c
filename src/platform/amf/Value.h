#pragma once

#include "platform/core/Error.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace vindemar::amf {

class Value;
struct Object;

using List = std::vector<Value>;

/// A document that travels under the format's own XML type rather than as a text.
struct Xml {
    bool operator==(const Xml&) const = default;

    QString markup;
};

/// Bytes that are not AMF, or that ask for more than a reader should give.
class FormatError : public Error {
public:
    using Error::Error;
};

/// Anything that travels to or from the service. It cannot be changed and is cheap to copy.
///
/// Services are loose about types: a number may come as a text, a flag as a number. So the `to`
/// functions convert, and a member that is not there reads as none.
class Value {
public:
    /// The wire's null and undefined are both `None`.
    enum class Kind { None, Boolean, Number, Text, Date, Xml, Bytes, List, Object };

    Value() = default;
    template <typename Arithmetic>
    requires std::is_arithmetic_v<Arithmetic> Value(Arithmetic value)
    {
        if constexpr (std::is_same_v<Arithmetic, bool>)
            m_data = value;
        else
            m_data = static_cast<double>(value);
    }
    /// A null text and an invalid date are none.
    Value(const QString& text);
    Value(const char* text);
    Value(const QDateTime& date);
    Value(Xml xml);
    Value(QByteArray bytes);
    Value(List items);
    Value(Object object);

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isList() const { return kind() == Kind::List; }
    bool isObject() const { return kind() == Kind::Object; }

    /// False for none, false, 0, NaN and the empty text.
    bool toBoolean() const;
    /// NaN for whatever is not a number, a flag, a date or the text of a number.
    double toNumber() const;
    /// Null for none, a list and an object.
    QString toText() const;

    /// Each is empty for a value of another kind.
    QDateTime date() const;
    QByteArray bytes() const;
    const List& list() const;
    const Object& object() const;

    /// The member of an object.
    Value operator[](QAnyStringView name) const;

    /// A form for people to read, much like JSON.
    QString toString() const;

    /// Compares contents. NaN equals NaN.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, QString, QDateTime, Xml, QByteArray,
                 std::shared_ptr<const List>, std::shared_ptr<const Object>>
        m_data;
};

struct Member {
    bool operator==(const Member&) const = default;

    QString name;
    Value value;
};

/// Named values in order. With a type name it is a typed record.
struct Object {
    Object() = default;
    Object(std::initializer_list<Member> initialMembers)
        : members(initialMembers)
    {
    }
    Object(QString typeName, std::vector<Member> initialMembers)
        : type(std::move(typeName))
        , members(std::move(initialMembers))
    {
    }

    bool operator==(const Object&) const = default;

    /// The type name's last dotted segment.
    QString shortType() const { return type.section(u'.', -1); }

    QString type;
    std::vector<Member> members;
};

} // namespace vindemar::amf
