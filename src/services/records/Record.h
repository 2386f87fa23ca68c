#pragma once

#include "services/records/Wire.h"

#include <QPointer>
#include <QVariant>

#include <cmath>
#include <functional>
#include <vector>

namespace vindemar {

class AbstractField;

/// Data made of `Field`s, each of which can be observed and travels to and from the service by its name.
///
/// Records are shared, never copied: make them with `std::make_shared`.
class Record : public std::enable_shared_from_this<Record> {
public:
    using Observer =
        std::function<void(const QString& field, const QVariant& oldValue, const QVariant& newValue)>;

    Record() = default;
    virtual ~Record() = default;
    Q_DISABLE_COPY_MOVE(Record)

    /// Reports each assignment that changes a field, for as long as the receiver lives.
    void observe(QObject* receiver, Observer observer);

    /// A typed object of the fields that are not transient, in their order.
    amf::Value toWire() const;
    /// Throws `ShapeError`.
    void readMembers(const amf::Object& object);

protected:
    /// An open record keeps the members that it has no field for, and sends them back.
    virtual bool isOpen() const { return false; }
    /// Runs after a field has been assigned, before observers hear of it.
    virtual void onAssigned(const AbstractField&) {}

private:
    friend class AbstractField;

    std::vector<AbstractField*> m_fields;
    std::vector<amf::Member> m_furtherMembers;
    std::vector<std::pair<QPointer<QObject>, Observer>> m_observers;
};

/// What a record needs of its fields, whatever their types.
class AbstractField {
public:
    Q_DISABLE_COPY_MOVE(AbstractField)

protected:
    AbstractField(Record* owner, const char* name);
    ~AbstractField() = default;

    void reportAssignment() const { m_owner.onAssigned(*this); }
    void reportChange(const QVariant& oldValue, const QVariant& newValue) const;

private:
    friend class Record;

    /// Nothing for a transient field.
    virtual std::optional<amf::Value> write() const = 0;
    virtual void read(const amf::Value& value) = 0;

    Record& m_owner;
    const char* m_name;
};

enum class Travel { Wire, Transient };

/// One field of a record. Read it as `user.name()` and assign it as `user.name = "Ada"`.
///
/// Unset, a text is null and a real number is NaN.
template <typename T, Travel travel = Travel::Wire>
class Field final : public AbstractField {
public:
    Field(Record* owner, const char* name, T initial = unset())
        : AbstractField(owner, name)
        , m_value(std::move(initial))
    {
    }

    const T& operator()() const { return m_value; }

    Field& operator=(T value)
    {
        const T old = std::exchange(m_value, std::move(value));
        reportAssignment();
        if (!isSame(old, m_value))
            reportChange(QVariant::fromValue(old), QVariant::fromValue(m_value));
        return *this;
    }

    /// The value itself, for a change that is no assignment and that nobody hears of.
    T& inPlace() { return m_value; }

private:
    static T unset()
    {
        if constexpr (std::is_same_v<T, double>)
            return NaN;
        else
            return T{};
    }

    static bool isSame(const T& a, const T& b)
    {
        if constexpr (std::is_same_v<T, QString>)
            return a == b && a.isNull() == b.isNull();
        else if constexpr (std::is_same_v<T, double>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (requires { a.lock(); })
            return a.lock() == b.lock();
        else
            return a == b;
    }

    std::optional<amf::Value> write() const override
    {
        if constexpr (travel == Travel::Wire)
            return vindemar::toWire(m_value);
        return std::nullopt;
    }

    void read([[maybe_unused]] const amf::Value& value) override
    {
        if constexpr (travel == Travel::Wire)
            *this = fromWire<T>(value);
    }

    T m_value;
};

} // namespace vindemar
