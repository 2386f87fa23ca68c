/*
 * Builds the course buttons and keeps the right one selected. The setters may come in any order,
 * because each only stores its value and invalidates; the commit makes the buttons once it has
 * both courses and a copy provider, then looks for the button of the course class.
 */
#include "progress/ProgressCourseButtonBar.h"

#include "platform/ui/NextFrame.h"
#include "progress/ProgressMenu.h"
#include "util/StringUtils.h"

namespace vindemar {

ProgressCourseButtonBar::ProgressCourseButtonBar(QQuickItem* parent)
    : ButtonBar(parent)
{
}

void ProgressCourseButtonBar::setCopyProvider(const CopyProvider* provider)
{
    m_copyProvider = provider;
    invalidateProperties();
}

void ProgressCourseButtonBar::setCourses(xml::NodeList courses)
{
    m_courses = std::move(courses);
    m_isCoursesChanged = true;
    invalidateProperties();
}

void ProgressCourseButtonBar::setCourseClass(const QString& courseClass)
{
    m_courseClass = courseClass;
    m_isCourseClassChanged = true;
    invalidateProperties();
}

void ProgressCourseButtonBar::commitProperties()
{
    ButtonBar::commitProperties();
    if (m_isCoursesChanged && m_copyProvider) {
        QVariantList buttons;
        for (const xml::Node& course : m_courses) {
            // The class is kept as the menu spells it for matching and for the icon and colour;
            // only the copy key is capitalized.
            const QString courseClass = course.attribute("class");
            buttons.append(QVariantMap{
                {"courseClass", courseClass},
                {"label", m_copyProvider->getCopyForId(StringUtils::capitalize(courseClass))},
                {"icon", progress::courseIcon(courseClass)},
                {"colour", progress::courseColour(courseClass)},
            });
        }
        setItems(std::move(buttons));
        m_isCoursesChanged = false;
        // New buttons start on the first one: the course shown is found among them again.
        m_isCourseClassChanged = true;
    }
    // With no buttons yet the flag stays raised, so a class set before the courses is applied when
    // they come.
    if (m_isCourseClassChanged && !items().isEmpty()) {
        for (int index = 0; index < items().size(); ++index) {
            if (items().at(index).toMap().value("courseClass").toString() == m_courseClass) {
                // The selection is made in the next frame, not within this commit. The index is
                // captured by value, and the first of several buttons with the same class wins.
                callNextFrame(this, [this, index] { setSelectedIndex(index); });
                break;
            }
        }
        // Lowered even if no button matched: the selection is then left alone until the class or
        // the courses are set again.
        m_isCourseClassChanged = false;
    }
}

} // namespace vindemar
