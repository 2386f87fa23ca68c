#include "services/data/DataProxy.h"

#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

namespace {

bool countsAsTrue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();

    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? isSet(number) : !value.isNull();
}

} // namespace

DataProxy::DataProxy()
    : Proxy(NAME)
{
}

QVariant DataProxy::get(const QString& key)
{
    if (QVariant value = m_data.value(key); countsAsTrue(value))
        return value;
    if (const DefaultFunction function = m_defaultFunctions.value(key))
        return *m_data.insert(key, function(facade()));
    return {};
}

QString DataProxy::getString(const QString& key)
{
    const QVariant value = get(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void DataProxy::set(const QString& key, const QVariant& value)
{
    m_data.insert(key, value);
    log().info("Set {0}={1}", key, value);
    sendNotification(DATA_CHANGED, value, key);
}

void DataProxy::clear(const QString& key)
{
    m_data.remove(key);
    sendNotification(DATA_CHANGED, {}, key);
}

void DataProxy::setDefaultFunction(const QString& key, const DefaultFunction& function)
{
    m_defaultFunctions.insert(key, function);
}

} // namespace vindemar
