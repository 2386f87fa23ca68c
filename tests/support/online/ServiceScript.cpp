#include "tests/support/online/ServiceScript.h"

#include <algorithm>

namespace vindemar::test {

QStringList ServiceScript::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

QStringList ServiceScript::operations() const
{
    const std::scoped_lock lock(m_mutex);
    QStringList names;
    for (const amf::Call& call : m_calls)
        names.append(call.operation);
    return names;
}

amf::Call ServiceScript::lastCall(const QString& operation) const
{
    const std::scoped_lock lock(m_mutex);
    // Searched from the newest call back. The result is a copy, so calls that arrive later cannot
    // disturb it.
    const auto latest = std::find_if(m_calls.crbegin(), m_calls.crend(),
                                     [&](const amf::Call& call) { return call.operation == operation; });
    if (latest != m_calls.crend())
        return *latest;
    throw Error("The stand-in has had no call of " + operation);
}

void ServiceScript::answer(const QString& operation, const amf::Value& result)
{
    replace(operation, amf::Answer(result));
}

void ServiceScript::fail(const QString& operation, const QString& code, const QString& message)
{
    replace(operation, amf::Answer(amf::Fault{code, message}));
}

void ServiceScript::garble(const QString& operation, const QByteArray& bytes)
{
    replace(operation, Reply(std::in_place_type<QByteArray>, bytes));
}

void ServiceScript::hangUp(const QString& operation)
{
    replace(operation, Reply(std::in_place_type<HangUp>));
}

void ServiceScript::replace(const QString& operation, Reply reply)
{
    const std::scoped_lock lock(m_mutex);
    // QHash::emplace overwrites, so after an answer and then a fail for one operation, the fail
    // counts.
    m_replies.emplace(operation, std::move(reply));
}

void ServiceScript::restore(const QString& operation)
{
    const std::scoped_lock lock(m_mutex);
    m_replies.remove(operation);
}

void ServiceScript::hangUpPath(const QString& path)
{
    const std::scoped_lock lock(m_mutex);
    m_hungUpPaths.insert(path);
}

void ServiceScript::answerPath(const QString& path)
{
    const std::scoped_lock lock(m_mutex);
    m_hungUpPaths.remove(path);
}

bool ServiceScript::hangsUp(const QString& path)
{
    const std::scoped_lock lock(m_mutex);
    return m_hungUpPaths.contains(path);
}

void ServiceScript::hold(const QString& operation)
{
    const std::scoped_lock lock(m_mutex);
    m_held.insert(operation);
}

void ServiceScript::release()
{
    const std::scoped_lock lock(m_mutex);
    // Emptied before the waiting calls are woken, since each of them checks the set again. This
    // releases every held operation, not a single one.
    m_held.clear();
    m_released.notify_all();
}

void ServiceScript::configure(const QString& name, const QString& value)
{
    const std::scoped_lock lock(m_mutex);
    m_configuration.insert(name, value);
}

void ServiceScript::onRequest(const QString& target)
{
    const std::scoped_lock lock(m_mutex);
    m_requests.append(target);
}

void ServiceScript::onConfiguration(const xml::Node& root)
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& [name, value] : m_configuration.asKeyValueRange())
        (root.child(name) ? root.child(name) : root.appendChild(xml::Node::element(name))).setText(value);
}

std::optional<ServiceScript::Reply> ServiceScript::onCall(const amf::Call& call)
{
    std::unique_lock lock(m_mutex);
    m_calls.append(call);
    // Waiting gives up the mutex, so the test can meanwhile see the call in operations(), script
    // its reply and release it. The reply is looked up after the wait, so one that was set during
    // it is used.
    m_released.wait(lock, [&] { return !m_held.contains(call.operation); });
    if (m_replies.contains(call.operation))
        return m_replies.value(call.operation);
    return std::nullopt;
}

} // namespace vindemar::test
