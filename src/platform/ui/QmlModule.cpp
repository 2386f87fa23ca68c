/*
 * Registers a folder's QML files and singletons as version 1.0 of one module URI, while a
 * process-wide set makes the registrations of each URI run a single time.
 */
#include "platform/ui/QmlModule.h"

#include <QSet>
#include <QUrl>

namespace vindemar {

void QmlModule::once(const char* uri, const std::function<void(QmlModule&)>& registrations)
{
    static QSet<QString> registered;
    if (registered.contains(uri))
        return;
    // Entered before the callback runs, so a nested call for the same URI returns at once.
    registered.insert(uri);
    QmlModule module(uri);
    registrations(module);
}

QmlModule& QmlModule::files(const QString& folder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        qmlRegisterType(QUrl(QString("%1/%2.qml").arg(folder, name)), m_uri, 1, 0, name);
    return *this;
}

QmlModule& QmlModule::singleton(const QString& file, const char* name)
{
    qmlRegisterSingletonType(QUrl(file), m_uri, 1, 0, name);
    return *this;
}

} // namespace vindemar
