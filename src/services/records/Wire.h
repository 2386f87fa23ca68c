#pragma once

// Between the values that travel and the types that the program works with.

#include "platform/amf/Remoting.h"
#include "platform/core/Number.h"

#include <QList>

#include <memory>

namespace vindemar {

class Record;

/// An answer that is sound AMF but not what its operation promises. The message is fit for the learner.
class ShapeError : public Error {
public:
    explicit ShapeError(const QString& message = "The service's answer is not of the expected kind.")
        : Error(message)
    {
    }

    amf::Fault toFault() const { return {"Client.UnexpectedAnswer", messageOf(*this)}; }
};

/// The type name under which a class is sent: its setting in [wireTypes], or else "vindemar." and its name.
QString wireTypeName(const QString& className);

/// The record that a typed object stands for, recognised by the last dotted segment of its type name.
/// Throws `ShapeError` for any other value.
std::shared_ptr<Record> readRecord(const amf::Value& value);

/// How one type travels. None reads as a null text, NaN, 0, false, no record or an empty list.
template <typename T>
struct Wire {
    static amf::Value write(const T& value) { return value; }

    static T read(const amf::Value& value)
    {
        if constexpr (std::is_same_v<T, QString>)
            return value.toText();
        else if constexpr (std::is_same_v<T, bool>)
            return value.toBoolean();
        else if constexpr (std::is_same_v<T, double>)
            return value.toNumber();
        else if constexpr (std::is_same_v<T, qint32>)
            return toInt32(value.toNumber());
        else if constexpr (std::is_same_v<T, quint32>)
            return toUint32(value.toNumber());
        else
            return value;
    }
};

template <typename R>
struct Wire<std::shared_ptr<R>> {
    static amf::Value write(const std::shared_ptr<R>& record)
    {
        return record ? record->toWire() : amf::Value();
    }

    static std::shared_ptr<R> read(const amf::Value& value)
    {
        if (value.isNone())
            return nullptr;
        if (auto record = std::dynamic_pointer_cast<R>(readRecord(value)))
            return record;
        throw ShapeError();
    }
};

template <typename Item>
struct Wire<QList<Item>> {
    static amf::Value write(const QList<Item>& items)
    {
        amf::List list;
        for (const Item& item : items)
            list.push_back(Wire<Item>::write(item));
        return list;
    }

    static QList<Item> read(const amf::Value& value)
    {
        if (!value.isNone() && !value.isList())
            throw ShapeError();

        QList<Item> items;
        for (const amf::Value& item : value.list()) {
            if (!item.isNone())
                items.append(Wire<Item>::read(item));
        }
        return items;
    }
};

template <typename T>
amf::Value toWire(const T& value)
{
    return Wire<T>::write(value);
}

/// Throws `ShapeError` when the value is something else.
template <typename T>
T fromWire(const amf::Value& value)
{
    return Wire<T>::read(value);
}

} // namespace vindemar
