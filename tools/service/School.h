#pragma once

#include "platform/amf/Value.h"
#include "platform/xml/Node.h"

#include <QStringList>

namespace vindemar::standin {

/// A record under a type name of the stand-in's own, which is deliberately not the player's.
amf::Value record(const QString& kind, std::vector<amf::Member> members);

/// One account of samples/school.xml, with its title and its tree of groups. Only its users ever change.
class School {
public:
    /// Read anew each time, because an XML tree belongs to one thread.
    static QList<School> all();
    /// Throws `Refusal` when there is none.
    static School withId(const QString& id);

    QString id() const { return m_account.attribute("id"); }
    QString prefix() const { return m_account.attribute("prefix"); }
    /// The network address that the school's tablets call from; may be null.
    QString address() const { return m_account.attribute("address"); }
    QString productCode() const { return m_account.child("title").attribute("productCode"); }
    QString contentLocation() const { return m_account.child("title").attribute("contentLocation"); }

    bool checksPasswords() const { return m_account.numberAttribute("verified") == 1; }
    /// A school that checks no passwords takes whomever its learning-management system sends.
    bool admitsNewLearners() const
    {
        return m_account.numberAttribute("selfRegister") > 0 || !checksPasswords();
    }
    /// The member of a user by which they log in: "name", "studentID" or "email".
    QString identifyingMember() const;

    QString topGroupId() const { return m_account.child("group").attribute("id"); }
    /// The ids of a group and of the groups above it, nearest first.
    QStringList groupLineage(const QString& groupId) const;
    /// The `user` elements that a new database is filled from.
    xml::NodeList firstUsers() const { return m_account.descendants("user"); }

    amf::Value accountRecord() const;
    amf::Value groupRecord(const QString& groupId, amf::List members = {}) const;
    /// The top group with all the groups below it, and no users.
    amf::Value groupTree() const;

private:
    explicit School(xml::Node account);

    xml::Node group(const QString& groupId) const;

    xml::Node m_account;
};

} // namespace vindemar::standin
