#pragma once

#include "tools/service/Users.h"

#include <QDate>

namespace vindemar::standin {

/// What a course's `publication` opens to one user today. Everything is open to a teacher.
class Schedule {
public:
    /// The settings for the user's own group count, or else those of the nearest group above it.
    Schedule(const xml::Node& course, const StoredUser& user);

    bool isCourseOpen() const;
    /// Units are counted from 0.
    bool isUnitOpen(qsizetype index) const;

private:
    QDate date(const char* attribute) const;

    bool m_isExempt;
    qsizetype m_unitCount;
    QDate m_today;
    xml::Node m_settings;
};

} // namespace vindemar::standin
