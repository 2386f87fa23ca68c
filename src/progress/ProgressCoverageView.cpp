/*
 * Shows how much of a course class has been covered: a progress bar, a list of units and a course
 * button bar. The class and the document arrive separately, and the commit rebuilds the screen
 * when the class or the menu differs from what was last shown. A click on a button does not change
 * the view directly; it emits courseSelect, and the view changes when setCourseClass is called.
 */
#include "progress/ProgressCoverageView.h"

#include "progress/ProgressMenu.h"
#include "util/StringUtils.h"

namespace vindemar {

ProgressCoverageView::ProgressCoverageView(QQuickItem* parent)
    : OrvelView(parent)
{
    // The name of each part doubles as its copy key. The lambda copies the pointer to the member,
    // so it stays valid after the loop.
    for (Part<Label>* label : {&completeLabel, &notCompleteLabel, &othersLabel, &coverageInstructionLabel}) {
        label->whenAdded(
            [this, label](Label& part) { part.setText(copy(QString::fromLatin1(label->name()))); });
    }
    progressCourseButtonBar.whenAdded([this](ProgressCourseButtonBar& bar) {
        connect(&bar, &ButtonBar::changed, this, [this, &bar] {
            emit courseSelect(bar.selectedItem().value("courseClass").toString().toLower());
        });
    });
}

ProgressCoverageView::~ProgressCoverageView() = default;

void ProgressCoverageView::setCourseClass(std::optional<QString> courseClass)
{
    if (courseClass == m_courseClass)
        return;
    m_courseClass = std::move(courseClass);
    m_isCourseChanged = true;
    // The parameter hides the method of the same name and has been moved from, so this-> is needed
    // to read the stored class.
    progress::setColoursClass(this->courseClass());
    invalidateProperties();
    emit courseClassChanged();
}

void ProgressCoverageView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    m_isDocumentNew = bool(xhtml);
    if (progressCourseButtonBar && xhtml)
        progressCourseButtonBar->setCourses(menu().children("course"));
}

void ProgressCoverageView::onViewCreationComplete()
{
    if (progressCourseButtonBar)
        progressCourseButtonBar->setCopyProvider(copyProvider());
}

void ProgressCoverageView::commitProperties()
{
    OrvelView::commitProperties();
    if (!menu())
        return;
    if (m_isCourseChanged || menu() != m_shownMenu)
        applyCourse();
    if (m_isDocumentNew) {
        // Raised by a new document only, so switching courses rebuilds the rows without emitting
        // figuresShown again.
        m_isDocumentNew = false;
        emit figuresShown();
    }
}

void ProgressCoverageView::applyCourse()
{
    const xml::Node menuNode = menu();
    const QString shown = progress::shownClass(menuNode, courseClass());
    const xml::NodeList courses = progress::coursesOfClass(menuNode, courseClass());
    // Replaces the class that setCourseClass passed on with the one worked out from the menu,
    // which the bar's colour, its label and the selected button also use.
    progress::setColoursClass(shown);
    if (progressBar) {
        progressBar->setFillColour(progress::courseColour(shown));
        progressBar->setLabel(
            copy("progressBarCoverage", {{"course", copy(StringUtils::capitalize(shown))}}));
        // The bar takes the first course's figure, while the list below gathers the units of every
        // matching course. With no matching course the value is an empty string.
        progressBar->setValue(courses.isEmpty() ? QString() : courses.first().attribute("coverage"));
    }
    xml::NodeList units;
    m_hasGroups = false;
    for (const xml::Node& course : courses) {
        units.append(course.children("unit"));
        const xml::Node groups = course.child("groups");
        // One course with at least one group is enough to set this for the whole list.
        m_hasGroups = m_hasGroups || (groups && !groups.children("group").isEmpty());
    }
    // The lists let go of the old rows before they are deleted.
    const std::unique_ptr<ElementList> old = std::exchange(m_units, std::make_unique<ElementList>(units));
    emit unitListCollectionChanged();
    if (progressCourseButtonBar)
        progressCourseButtonBar->setCourseClass(shown);
    m_isCourseChanged = false;
    m_shownMenu = menuNode;
}

} // namespace vindemar
