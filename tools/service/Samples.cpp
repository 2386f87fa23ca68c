#include "tools/service/Samples.h"

#include "platform/xml/Parser.h"

#include <QFile>

namespace vindemar::standin {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

xml::Node readXml(const QString& path)
{
    return xml::parse(readText(path));
}

} // namespace vindemar::standin
