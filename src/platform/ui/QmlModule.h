#pragma once

#include <QQmlEngine>
#include <QString>

#include <cstring>
#include <functional>
#include <initializer_list>

namespace vindemar {

/// Registers the QML types of one folder under its module, version 1.0, once in a run of the program
/// however many times the folder is asked to.
class QmlModule {
public:
    /// Runs the registrations the first time the module is named, and never again.
    static void once(const char* uri, const std::function<void(QmlModule&)>& registrations);

    /// Under the class's own name, without its namespace, unless another is given.
    template <typename T>
    QmlModule& type(const char* name = nullptr)
    {
        qmlRegisterType<T>(m_uri, 1, 0, name ? name : shortName(T::staticMetaObject));
        return *this;
    }
    /// A type that QML may name but not make.
    template <typename T>
    QmlModule& uncreatable(const char* reason)
    {
        qmlRegisterUncreatableType<T>(m_uri, 1, 0, shortName(T::staticMetaObject), reason);
        return *this;
    }
    /// A type that QML only meets as the value of a property.
    template <typename T>
    QmlModule& anonymous()
    {
        qmlRegisterAnonymousType<T>(m_uri, 1);
        return *this;
    }
    /// QML files of one folder of the resources, each under its file's name.
    QmlModule& files(const QString& folder, std::initializer_list<const char*> names);
    QmlModule& singleton(const QString& file, const char* name);

private:
    explicit QmlModule(const char* uri)
        : m_uri(uri)
    {
    }

    static const char* shortName(const QMetaObject& type)
    {
        const char* name = type.className();
        const char* colon = std::strrchr(name, ':');
        return colon ? colon + 1 : name;
    }

    const char* m_uri;
};

} // namespace vindemar
