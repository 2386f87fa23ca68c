/*
 * Picks the courses of a menu that belong to a course class, reads the done and blocked marks of
 * menu nodes, and holds the colours and icons of the progress screens. shownClass and
 * coursesOfClass share one matching rule, so the class named and the courses returned go together.
 * The style and colour tables are built on first use and then stay fixed. One value can change:
 * the class by which done exercises are coloured, kept for the whole process.
 */
#include "progress/ProgressMenu.h"

#include "platform/core/Number.h"
#include "services/menu/EnabledFlag.h"

#include <QHash>

namespace vindemar::progress {

namespace {

xml::NodeList matching(const xml::Node& menu, const QString& courseClass)
{
    xml::NodeList courses;
    if (!menu)
        return courses;
    for (const xml::Node& course : menu.children("course")) {
        // The attribute must be present: a course without `class` does not match even an empty
        // course class.
        if (course.hasAttribute("class") && course.attribute("class") == courseClass)
            courses.append(course);
    }
    return courses;
}

/// The course styles of the application: each class has a colour, a darker one and a small icon.
struct CourseStyle {
    QColor colour;
    QColor dark;
    QString icon;
};

const QHash<QString, CourseStyle>& courseStyles()
{
    static const QHash<QString, CourseStyle> styles{
        {"travel", {QColor(0x2E8C86), QColor(0x1D5C58), "qrc:/Vindemar/Progress/icons/travel.svg"}},
        {"everyday", {QColor(0xD9822B), QColor(0x9A5716), "qrc:/Vindemar/Progress/icons/everyday.svg"}},
        {"business", {QColor(0x5B6FB5), QColor(0x3A4A82), "qrc:/Vindemar/Progress/icons/business.svg"}},
        {"listening", {QColor(0x8A5BB5), QColor(0x5E3A82), "qrc:/Vindemar/Progress/icons/listening.svg"}},
        {"grammar", {QColor(0x4F9A3E), QColor(0x336827), "qrc:/Vindemar/Progress/icons/grammar.svg"}},
    };
    return styles;
}

} // namespace

xml::NodeList coursesOfClass(const xml::Node& menu, const QString& courseClass)
{
    xml::NodeList courses = matching(menu, courseClass);
    if (courses.isEmpty() && courseClass.isEmpty() && menu) {
        if (const xml::Node first = menu.child("course"))
            courses.append(first);
    }
    return courses;
}

QString shownClass(const xml::Node& menu, const QString& courseClass)
{
    // An empty class that some course really carries is kept; otherwise it gives way to the first
    // course's class. If that is "travel", "" becomes "travel", while "grammar" stays "grammar"
    // even when no course has it.
    if (!courseClass.isEmpty() || !matching(menu, courseClass).isEmpty())
        return courseClass;
    const xml::NodeList courses = coursesOfClass(menu, courseClass);
    return courses.isEmpty() ? courseClass : courses.first().attribute("class");
}

bool isDone(const xml::Node& exercise)
{
    return exercise && toNumber(exercise.attribute("done")) > 0;
}

bool isBlocked(const xml::Node& node)
{
    return node && node.hasAttribute("enabledFlag") && (EnabledFlag::of(node) & EnabledFlag::EF_DISABLED);
}

QColor courseColour(const QString& courseClass, const QString& suffix)
{
    const auto style = courseStyles().find(courseClass);
    // The keys are lower case and the lookup is case-sensitive, so "Travel" ends here and gets
    // black.
    if (style == courseStyles().end())
        return QColor(0, 0, 0);
    return suffix == QLatin1String("ColorDark") ? style->dark : style->colour;
}

QString courseIcon(const QString& courseClass)
{
    return courseStyles().value(courseClass).icon;
}

const QList<QColor>& unitColours()
{
    // The pie chart takes an item's colour here and its gradient from gradientColours at the same
    // index, so the two lists must keep the same length and order. With eight entries, item 8
    // starts again at the first pair.
    static const QList<QColor> colours{QColor(0xE3A52B), QColor(0x2E8C86), QColor(0xB4403A),
                                       QColor(0x5B6FB5), QColor(0x4F9A3E), QColor(0x8A5BB5),
                                       QColor(0xD9822B), QColor(0x3F7F9F)};
    return colours;
}

const QList<QColor>& gradientColours()
{
    static const QList<QColor> colours{QColor(0xF6D58E), QColor(0x8ACBC6), QColor(0xE2948F),
                                       QColor(0xA9B5DE), QColor(0xA3CF98), QColor(0xC6A9DE),
                                       QColor(0xF0BE8C), QColor(0x93C0D6)};
    return colours;
}

} // namespace vindemar::progress

namespace vindemar::progress {

namespace {
QString& coloursClassValue()
{
    static QString value;
    return value;
}
} // namespace

const QString& coloursClass()
{
    return coloursClassValue();
}

void setColoursClass(const QString& courseClass)
{
    // A plain store that signals nothing, so the class has to be set before the blocks are given
    // their units.
    coloursClassValue() = courseClass;
}

} // namespace vindemar::progress
