#pragma once

#include <QQmlEngine>
#include <QString>
#include <QtGlobal>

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

/// Each folder with skins is a QML module that the build generates from its sources: its QML files, and
/// the classes whose headers mark them `QML_ELEMENT`. The engine registers a module's types when a file
/// first imports it. A program that links the folder statically would drop the generated registration,
/// which nothing names, so the folder names it here.
///
/// Qt 6.4's registrar knows a base class only by its full name, so a registered class names its base with
/// the namespace, even where the namespace is its own.

/// At file scope: the registration of the module whose URI is `id` with underscores for dots.
#define VINDEMAR_QML_MODULE(id) void qml_register_types_##id();

/// In a function that runs before the first engine loads a skin of the module.
#define VINDEMAR_KEEP_QML_MODULE(id)                                                                         \
    do {                                                                                                     \
        volatile auto registration = &qml_register_types_##id;                                               \
        Q_UNUSED(registration);                                                                              \
    } while (false)
