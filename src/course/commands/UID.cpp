/*
 * Converts an exercise identifier between its dotted text and four numbers, and finds the product
 * folder through the title number.
 */
#include "course/commands/UID.h"

#include "course/commands/StartPages.h"

#include <QStringList>

namespace vindemar {

void UID::parseUID(const QString& text)
{
    const QStringList parts = text.split(u'.');
    double* fields[] = {&m_title, &m_course, &m_unit, &m_exercise};
    // Bounded by both counts: "60.12" read into a new UID leaves unit and exercise NaN.
    for (qsizetype index = 0; index < parts.size() && index < 4; ++index)
        *fields[index] = toNumber(parts[index]);
}

QString UID::toString() const
{
    QString text = isSet(m_title) ? numberToText(m_title) : QString();
    for (const double part : {m_course, m_unit, m_exercise}) {
        if (isSet(part))
            text += u'.' + numberToText(part);
    }
    return text;
}

QString UID::titleName() const
{
    return isSet(m_title) ? StartPages::folderOf(m_title) : QString();
}

} // namespace vindemar
