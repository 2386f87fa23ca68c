#include "services/records/Reportable.h"

#include "util/ClassUtil.h"

namespace vindemar {

namespace {

template <typename Describe>
QMap<QString, QString> describeUpwards(const Reportable& start, Describe describe)
{
    QMap<QString, QString> descriptions{{ClassUtil::getClassAsString(&start), describe(start)}};
    for (ReportablePtr record = start.parent().lock(); record; record = record->parent().lock())
        descriptions.insert(ClassUtil::getClassAsString(record.get()), describe(*record));
    return descriptions;
}

} // namespace

QString Reportable::uid() const
{
    failAsNotOverridden();
}

QList<ReportablePtr> Reportable::getSubChildren()
{
    QList<ReportablePtr> records;
    for (const ReportablePtr& child : children())
        records += child->getSubChildren();
    return records << std::static_pointer_cast<Reportable>(shared_from_this());
}

QMap<QString, QString> Reportable::toIDObject() const
{
    return describeUpwards(*this, [](const Reportable& record) { return record.id(); });
}

QMap<QString, QString> Reportable::toCaptionObject() const
{
    return describeUpwards(*this, [](const Reportable& record) { return record.reportableLabel(); });
}

void Reportable::failAsNotOverridden()
{
    throw Error("Must be overridden by children");
}

void Reportable::adopt(const QList<ReportablePtr>& children)
{
    for (const ReportablePtr& child : children)
        child->parent = std::static_pointer_cast<Reportable>(shared_from_this());
}

} // namespace vindemar
