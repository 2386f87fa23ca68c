#pragma once

#include "platform/core/Seam.h"

#include <QString>

namespace vindemar {

/// The store "settings": preferences that outlive the run, in a plain file. Never for secrets.
class LocalStore : public Seam<LocalStore> {
public:
    /// The store in the user's configuration folder for this application.
    static LocalStore& system();
    explicit LocalStore(QString path);

    /// Null when nothing is stored under the key.
    QString value(const QString& key) const;
    /// Written through to storage at once; a failure is logged.
    void setValue(const QString& key, const QString& value);

private:
    QString m_path;
};

} // namespace vindemar
