/*
 * Decides from a course's `publication` whether the course and its units are open today. The
 * constructor fixes the day and the settings once, so every answer of one `Schedule` agrees with
 * the others.
 */
#include "tools/service/operations/Schedule.h"

#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "util/DateUtil.h"

namespace vindemar::standin {

namespace {

xml::Node settingsFor(const xml::Node& publication, const StoredUser& user)
{
    // The lineage is the outer loop, so the nearest group wins whatever the order of the `group`
    // elements.
    for (const QString& id : user.school().groupLineage(user.groupId)) {
        for (const xml::Node& group : publication.children("group")) {
            if (group.attribute("id") == id)
                return group;
        }
    }
    return {};
}

} // namespace

Schedule::Schedule(const xml::Node& course, const StoredUser& user)
    : m_isExempt(!user.isLearner())
    , m_unitCount(course.children("unit").size())
    , m_today(Clock::current().now().date())
    , m_settings(settingsFor(course.child("publication"), user))
{
}

bool Schedule::isCourseOpen() const
{
    const QDate start = date("startDate");
    const QDate end = date("endDate");
    // A learner needs a valid start date; without a valid end date the course stays open. Both
    // days count as open.
    return m_isExempt || (start.isValid() && start <= m_today && (!end.isValid() || m_today <= end));
}

bool Schedule::isUnitOpen(qsizetype index) const
{
    const qint32 interval = toInt32(m_settings.numberAttribute("unitInterval"));
    if (m_isExempt || interval <= 0 || !isCourseOpen())
        return isCourseOpen();

    // With an interval of 7, day 10 after the start gives 10 / 7 = 1, the second unit. The cap
    // keeps the last unit open once the units run out.
    const qint64 newest = std::min<qint64>(date("startDate").daysTo(m_today) / interval, m_unitCount - 1);
    return index == newest || (index < newest && m_settings.attribute("seePastUnits") == "true");
}

QDate Schedule::date(const char* attribute) const
{
    return DateUtil::ansiStringToDate(m_settings.attribute(attribute)).date();
}

} // namespace vindemar::standin
