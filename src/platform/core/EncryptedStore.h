#pragma once

#include "platform/core/Seam.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace vindemar {

/// Secrets that outlive the run. Requests are carried out later, in the order in which they were made.
class EncryptedStore : public Seam<EncryptedStore> {
public:
    /// The system's keyring. Without one nothing is kept, and one warning says so.
    static EncryptedStore& system();
    virtual ~EncryptedStore() = default;

    /// Answers with the secret, which is empty when there is none, unless the receiver has gone by then.
    virtual void read(const QString& key, QObject* receiver,
                      std::function<void(const QByteArray&)> onRead) = 0;
    virtual void write(const QString& key, const QByteArray& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace vindemar
