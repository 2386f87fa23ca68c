#include "services/documents/Href.h"

#include "platform/core/Clock.h"
#include "services/records/Wire.h"

namespace vindemar {

Href::Href(QString documentType, QString file, QString folder, bool isServerSide)
    : type(std::move(documentType))
    , filename(std::move(file))
    , currentDir(std::move(folder))
    , serverSide(isServerSide)
{
}

QString Href::url() const
{
    return currentDir.isEmpty() ? filename : currentDir + u'/' + filename;
}

QString Href::rootPath() const
{
    const QString address = url();
    const qsizetype slash = address.lastIndexOf(u'/');
    return slash < 0 ? address : address.first(slash);
}

QString Href::extension() const
{
    if (!filename.contains(u'.') || filename.endsWith(u'.'))
        return {};
    return filename.section(u'.', -1).toLower();
}

HrefPtr Href::createRelativeHref(const QString& documentType, const QString& file, bool isServerSide) const
{
    return std::make_shared<Href>(documentType, file, rootPath(), isServerSide);
}

HrefPtr Href::clone() const
{
    return std::make_shared<Href>(type, filename, currentDir, serverSide);
}

QString Href::toString() const
{
    const auto shown = [](const QString& text) { return text.isNull() ? "null" : text; };
    return QString("[Href type=%1 filename=%2 currentDir=%3%4]")
        .arg(shown(type), shown(filename), shown(currentDir), serverSide ? " *SERVERSIDE*" : "");
}

amf::Value Href::toWire() const
{
    return amf::Object(wireTypeName("Href"), {
                                                 {"type", type},
                                                 {"filename", filename},
                                                 {"currentDir", currentDir},
                                                 {"serverSide", serverSide},
                                                 {"transforms", vindemar::toWire(transforms)},
                                                 {"options", options},
                                             });
}

QString withCacheBuster(const QString& address)
{
    return address + u'?' + QString::number(Clock::current().millisecondsSinceEpoch());
}

} // namespace vindemar
