#pragma once

#include "platform/core/Error.h"

#include <QList>

#include <type_traits>

namespace vindemar {

/// A small map that keeps its entries in the order in which they were last put.
///
/// Keys are compared with `==`, which for nodes and pointers is identity. A null key is refused, and a
/// default-constructed value stands for "none".
template <typename Key, typename Value>
class VectorMap {
public:
    /// An existing key gets the new value and moves to the end.
    void put(Key key, Value value)
    {
        take(indexOf(key, "Attempted to put an entry into the map with a null key"));
        m_keys.append(std::move(key));
        m_values.append(std::move(value));
    }

    Value get(const Key& key) const
    {
        return m_values.value(indexOf(key, "Attempted to get an entry into the map with a null key"));
    }

    Value remove(const Key& key)
    {
        return take(indexOf(key, "Attempted to remove an entry in the map with a null key"));
    }

    bool containsKey(const Key& key) const
    {
        return indexOf(key, "Attempted to test for an entry in the map with a null key") >= 0;
    }

    /// The map's own lists, which change with it. Take a copy to keep their entries.
    const QList<Key>& keys() const { return m_keys; }
    const QList<Value>& values() const { return m_values; }

    void clear()
    {
        m_keys.clear();
        m_values.clear();
    }

private:
    static bool isNull(const Key& key)
    {
        if constexpr (std::is_arithmetic_v<Key>)
            return false;
        else if constexpr (requires { key.isNull(); })
            return key.isNull();
        else
            return key == Key{};
    }

    qsizetype indexOf(const Key& key, const char* refusal) const
    {
        if (isNull(key))
            throw Error(refusal);
        return m_keys.indexOf(key);
    }

    Value take(qsizetype index)
    {
        if (index < 0)
            return {};
        m_keys.removeAt(index);
        return m_values.takeAt(index);
    }

    QList<Key> m_keys;
    QList<Value> m_values;
};

} // namespace vindemar
