#pragma once

#include "platform/messaging/Proxy.h"

#include <QVariant>

namespace vindemar {

/// Values that screens share without knowing each other. They last for the whole run, across logouts.
class DataProxy : public Proxy {
public:
    static constexpr auto NAME = "DataProxy";

    using DefaultFunction = std::function<QVariant(Facade&)>;

    DataProxy();

    /// The value, unless it is none, false, 0, NaN or the empty text. Then it is the result of the key's
    /// default function, which is stored without an announcement, or none.
    QVariant get(const QString& key);
    /// Null unless the value is a text.
    QString getString(const QString& key);
    /// Whether anything at all is stored under the key.
    bool has(const QString& key) const { return m_data.contains(key); }

    /// These two always send `DATA_CHANGED`.
    void set(const QString& key, const QVariant& value);
    void clear(const QString& key);

    void setDefaultFunction(const QString& key, const DefaultFunction& function);

private:
    QVariantHash m_data;
    QHash<QString, DefaultFunction> m_defaultFunctions;
};

} // namespace vindemar
