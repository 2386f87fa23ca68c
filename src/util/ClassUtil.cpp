/*
 * Derives dotted type names from runtime type information and tests a list of objects against its
 * first object's class.
 */
#include "util/ClassUtil.h"

#include "platform/core/Error.h"
#include "platform/core/TypeName.h"

#include <algorithm>

namespace vindemar::ClassUtil {

QString formatClassAsString(Class type)
{
    return formatQualifiedClassAsString(type).section(u'.', -1);
}

QString formatQualifiedClassAsString(Class type)
{
    if (!type)
        throw Error("This method must take a Class as an argument");
    return qualifiedTypeName(*type);
}

Class checkObjectClasses(const QList<const QObject*>& objects)
{
    const QObject* first = objects.value(0);
    const auto isOfFirstClass = [first](const QObject* object) { return first->metaObject()->cast(object); };
    // An empty list gives a null `first` and so no class. The test takes a subclass, but only
    // after its base.
    return first && std::ranges::all_of(objects, isOfFirstClass) ? getClass(first) : nullptr;
}

} // namespace vindemar::ClassUtil
