#pragma once

#include <QList>
#include <QObject>

#include <typeinfo>

/// The classes of objects, and their names.
namespace vindemar::ClassUtil {

/// Null for none. Compare two with `*a == *b`.
using Class = const std::type_info*;

/// The object's exact class, never a base.
template <typename T>
Class getClass(const T* object)
{
    return object ? &typeid(*object) : nullptr;
}

/// The name without its namespaces: "LoginMediator". Throws for none, as does the next.
QString formatClassAsString(Class type);
/// The name with its namespaces, joined by dots. It is the class's logging category.
QString formatQualifiedClassAsString(Class type);

template <typename T>
QString getClassAsString(const T* object)
{
    return formatClassAsString(getClass(object));
}

template <typename T>
QString getQualifiedClassNameAsString(const T* object)
{
    return formatQualifiedClassAsString(getClass(object));
}

/// The class of the first object when all the others are of it or derive from it, as far as
/// `Q_OBJECT` tells; otherwise none.
Class checkObjectClasses(const QList<const QObject*>& objects);

} // namespace vindemar::ClassUtil
