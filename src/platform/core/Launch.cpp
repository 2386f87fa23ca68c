/*
 * Resolves addresses against the launch's base folder; an invalid address gives an empty URL.
 */
#include "platform/core/Launch.h"

namespace vindemar {

Launch& Launch::system()
{
    static Launch launch;
    return launch;
}

QUrl Launch::resolve(const QString& address) const
{
    const QUrl url(address);
    return url.isValid() ? base.resolved(url) : QUrl();
}

} // namespace vindemar
