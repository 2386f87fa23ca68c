#include "tools/service/School.h"

#include "services/config/Config.h"
#include "tools/service/Refusal.h"
#include "tools/service/Samples.h"

namespace vindemar::standin {

namespace {

amf::Value groupWithMembers(const xml::Node& group, amf::List members)
{
    return record("Group", {{"id", group.attribute("id")},
                            {"name", group.attribute("name")},
                            {"manageables", std::move(members)}});
}

amf::Value groupWithSubGroups(const xml::Node& group)
{
    amf::List members;
    for (const xml::Node& subGroup : group.children("group"))
        members.push_back(groupWithSubGroups(subGroup));
    return groupWithMembers(group, std::move(members));
}

/// Every value goes out as text, as it does from many a real gateway.
std::vector<amf::Member> membersOf(const xml::Node& element)
{
    std::vector<amf::Member> members;
    for (const xml::Attribute& attribute : element.attributes())
        members.push_back({attribute.name, attribute.value});
    return members;
}

} // namespace

amf::Value record(const QString& kind, std::vector<amf::Member> members)
{
    return amf::Object("standin.records." + kind, std::move(members));
}

School::School(xml::Node account)
    : m_account(std::move(account))
{
}

QList<School> School::all()
{
    QList<School> schools;
    for (const xml::Node& account : readXml(SchoolDocument).children("account"))
        schools.append(School(account));
    return schools;
}

School School::withId(const QString& id)
{
    for (const School& school : all()) {
        if (school.id() == id)
            return school;
    }
    throw Refusal("errorNoSuchAccount");
}

QString School::identifyingMember() const
{
    const quint32 option = toUint32(m_account.numberAttribute("loginOption"));
    if (option & (Config::LOGIN_BY_NAME | Config::LOGIN_BY_NAME_AND_ID))
        return "name";
    return option & Config::LOGIN_BY_ID ? "studentID" : "email";
}

QStringList School::groupLineage(const QString& groupId) const
{
    QStringList ids;
    for (xml::Node node = group(groupId); node.isNamed("group"); node = node.parent())
        ids.append(node.attribute("id"));
    return ids;
}

amf::Value School::accountRecord() const
{
    std::vector<amf::Member> members = membersOf(m_account);
    members.push_back({"titles", amf::List{record("Title", membersOf(m_account.child("title")))}});
    return record("Account", std::move(members));
}

amf::Value School::groupRecord(const QString& groupId, amf::List members) const
{
    return groupWithMembers(group(groupId), std::move(members));
}

amf::Value School::groupTree() const
{
    return groupWithSubGroups(m_account.child("group"));
}

xml::Node School::group(const QString& groupId) const
{
    for (const xml::Node& each : m_account.descendants("group")) {
        if (each.attribute("id") == groupId)
            return each;
    }
    return m_account.child("group");
}

} // namespace vindemar::standin
