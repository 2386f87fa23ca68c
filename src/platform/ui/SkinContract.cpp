#include "platform/ui/SkinContract.h"

#include "platform/core/Logger.h"

#include <QMetaObject>
#include <QObject>

namespace vindemar {

void SkinContract::breach(const QString& message)
{
    Logger(category()).error(message);
}

QString SkinContract::describe(const QObject* object)
{
    if (!object)
        return QStringLiteral("a control that has gone");
    // QML names the type of an object made from a file after the file, with a suffix of its own.
    QString type = QString::fromLatin1(object->metaObject()->className());
    type = type.section(QStringLiteral("_QML"), 0, 0).section(QStringLiteral("_QMLTYPE"), 0, 0);
    return object->objectName().isEmpty() ? type
                                          : QStringLiteral("%1 \"%2\"").arg(type, object->objectName());
}

} // namespace vindemar
