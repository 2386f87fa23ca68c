#include "services/records/Record.h"

#include "util/ClassUtil.h"

#include <algorithm>

namespace vindemar {

void Record::observe(QObject* receiver, Observer observer)
{
    std::erase_if(m_observers, [](const auto& entry) { return !entry.first; });
    m_observers.emplace_back(receiver, std::move(observer));
}

amf::Value Record::toWire() const
{
    amf::Object object(wireTypeName(ClassUtil::getClassAsString(this)), {});
    for (const AbstractField* field : m_fields) {
        if (const auto value = field->write())
            object.members.push_back({field->m_name, *value});
    }
    object.members.insert(object.members.end(), m_furtherMembers.begin(), m_furtherMembers.end());
    return object;
}

void Record::readMembers(const amf::Object& object)
{
    static const QStringList derivedMembers{"children", "reportableLabel"};

    for (const amf::Member& member : object.members) {
        const auto field = std::ranges::find_if(m_fields, [&member](const AbstractField* each) {
            return member.name == QLatin1StringView(each->m_name);
        });
        if (field != m_fields.end())
            (*field)->read(member.value);
        else if (isOpen() && !derivedMembers.contains(member.name))
            m_furtherMembers.push_back(member);
    }
}

AbstractField::AbstractField(Record* owner, const char* name)
    : m_owner(*owner)
    , m_name(name)
{
    m_owner.m_fields.push_back(this);
}

void AbstractField::reportChange(const QVariant& oldValue, const QVariant& newValue) const
{
    // Copies, because an observer may add another or let go of the record.
    const char* name = m_name;
    for (const auto& [receiver, observer] : std::vector(m_owner.m_observers)) {
        if (receiver)
            observer(name, oldValue, newValue);
    }
}

} // namespace vindemar
