#pragma once

#include "platform/core/Seam.h"

#include <QMap>
#include <QUrl>

namespace vindemar {

using LaunchParameters = QMap<QString, QString>;

/// How the player was launched: where its files are, and the parameters that its host passed.
struct Launch : Seam<Launch> {
    /// The application's own files, and no parameters.
    static Launch& system();

    /// The absolute form of an address that may be relative to `base`.
    QUrl resolve(const QString& address) const;

    /// The folder of the configuration file, ending in "/".
    QUrl base{"qrc:/config/"};
    LaunchParameters parameters;
};

} // namespace vindemar
