#pragma once

#include <QString>

#include <any>
#include <type_traits>

namespace vindemar {

/// The body of a notification that has none.
struct NoBody {};

/// The name of a notification together with the type of its body, so that a wrong body does not compile.
///
/// The body's type need only be declared where the name is defined.
template <typename Body = NoBody>
struct NotificationName {
    const char* text;

    operator QString() const { return QString::fromLatin1(text); }
};

/// One message: a name, an optional body, and an optional type that tells messages of one name apart.
class Notification {
public:
    /// Without a body. Receivers that ask for one get a default-constructed one.
    explicit Notification(QString name)
        : m_name(std::move(name))
    {
    }

    template <typename Body>
    Notification(NotificationName<Body> name, std::type_identity_t<Body> body, QString type = {})
        : m_name(name)
        , m_body(std::move(body))
        , m_type(std::move(type))
    {
    }

    const QString& name() const { return m_name; }
    const QString& type() const { return m_type; }

    /// The body, read by the name under which it was sent.
    template <typename Body>
    Body body(NotificationName<Body>) const
    {
        return m_body.has_value() ? std::any_cast<Body>(m_body) : Body{};
    }

private:
    QString m_name;
    std::any m_body;
    QString m_type;
};

/// Calls a receiver with as much of a notification as it asks for: body and type, the body, or nothing.
template <typename Body, typename Receiver>
void deliverTo(const Receiver& receiver, NotificationName<Body> name, const Notification& notification)
{
    if constexpr (std::is_invocable_v<Receiver, const Body&, const QString&>)
        receiver(notification.body(name), notification.type());
    else if constexpr (std::is_invocable_v<Receiver, const Body&>)
        receiver(notification.body(name));
    else
        receiver();
}

} // namespace vindemar
