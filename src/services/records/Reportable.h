#pragma once

#include "services/records/Record.h"

#include <QMap>

namespace vindemar {

struct Reportable;
using ReportablePtr = std::shared_ptr<Reportable>;

/// A record that has a place in a tree: a learner or a group, an account or a piece of content.
struct Reportable : Record {
    /// A key that is unique across the kinds of record. Throws for a kind that has none.
    virtual QString uid() const;
    virtual QString reportableLabel() const { return {}; }

    virtual QList<ReportablePtr> children() const { return {}; }
    /// Stores the children in the record's own list, if it has one, and becomes their parent.
    virtual void setChildren(const QList<ReportablePtr>& children) { adopt(children); }

    /// The records of this subtree, children before their parent and this record last.
    QList<ReportablePtr> getSubChildren();
    template <typename R>
    QList<std::shared_ptr<R>> getSubChildrenOfClass()
    {
        return recordsOfClass<R>(getSubChildren());
    }

    /// From the class name of this record, and of each above it, to its id or its label. The upper
    /// of two records of one class wins.
    virtual QMap<QString, QString> toIDObject() const;
    QMap<QString, QString> toCaptionObject() const;

    Field<QString> id{this, "id"};
    Field<std::weak_ptr<Reportable>, Travel::Transient> parent{this, "parent"};

protected:
    [[noreturn]] static void failAsNotOverridden();

    template <typename R, typename Base>
    static QList<std::shared_ptr<R>> recordsOfClass(const QList<std::shared_ptr<Base>>& records)
    {
        QList<std::shared_ptr<R>> found;
        for (const auto& record : records) {
            if (auto cast = std::dynamic_pointer_cast<R>(record))
                found.append(std::move(cast));
        }
        return found;
    }

    void adopt(const QList<ReportablePtr>& children);
};

/// A record with a list of children, which become its own whenever the list is assigned.
template <typename Base, typename Child>
struct Parent : Base {
    QList<ReportablePtr> children() const override { return {childList().begin(), childList().end()}; }
    void setChildren(const QList<ReportablePtr>& children) override
    {
        childList = Reportable::recordsOfClass<Child>(children);
    }

protected:
    using ChildList = Field<QList<std::shared_ptr<Child>>>;

    explicit Parent(const char* listName)
        : childList(this, listName)
    {
    }

    void onAssigned(const AbstractField& field) override
    {
        if (&field == &childList)
            this->adopt(children());
    }

    ChildList childList;
};

} // namespace vindemar
