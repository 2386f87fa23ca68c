#pragma once

#include "platform/messaging/Notifier.h"

#include <QObject>

namespace vindemar {

/// A part of the model, kept by the facade under a name. It sends notifications and receives none.
///
/// A proxy of which there is only one declares that name as `NAME`.
class Proxy : public QObject, public Notifier {
public:
    explicit Proxy(QString name)
        : m_name(std::move(name))
    {
    }

    const QString& proxyName() const { return m_name; }

protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    QString m_name;
};

} // namespace vindemar
