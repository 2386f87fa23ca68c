/*
 * Shows the course list and reports taps, creation and confirmed deletions as signals. Loaded XML
 * becomes an ElementList that this view owns and the list control merely points to, so each
 * replacement detaches the control before the old rows are destroyed. Parts may arrive before or
 * after the data; either way showList joins the two.
 */
#include "course/CourseSelectorView.h"

#include "platform/ui/Alert.h"
#include "services/documents/XHTML.h"

namespace vindemar {

CourseSelectorView::CourseSelectorView(QQuickItem* parent)
    : OrvelView(parent)
{
    courseList.whenAdded([this](List& list) {
        showList();
        list.onTapped(this, [this] {
            // The row is checked against the current rows, since there may be none: with three
            // courses, 0 to 2 are accepted, while -1, meaning no selection, is ignored.
            const int row = courseList ? courseList->currentIndex() : -1;
            if (m_courses && row >= 0 && row < m_courses->count())
                emit selectCourse(m_courses->at(row));
        });
        list.onRowRequest(this, [this](const QString& kind, int row) {
            if (kind == DeleteEvent::COURSE_DELETE && m_courses && row >= 0 && row < m_courses->count())
                onCourseDelete(DeleteEvent(kind, m_courses->at(row), true));
        });
    });
    busyIndicator.whenAdded([this](BusyIndicator& indicator) { indicator.setRunning(m_isLoading); });
    courseListTitleLabel.whenAdded([this](Label& label) { label.setText(copy("courseListTitleLabel")); });
    createCourseButton.whenAdded([this](Button& button) {
        button.setLabel(copy("createCourseButton"));
        button.onClicked(this, [this] { emit createCourse(); });
    });
}

CourseSelectorView::~CourseSelectorView()
{
    // The list must let go of its rows before they go.
    if (courseList)
        courseList->setModel(nullptr);
}

// Gathers the courses of every group into one flat list in document order: groups of two and three
// courses give rows 0 to 4. A null document changes neither the rows nor the busy state.
void CourseSelectorView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    if (!xhtml)
        return;
    xml::NodeList rows;
    for (const xml::Node& group : xhtml->xml().children("courses"))
        rows += group.children("course");
    // The list lets go of the old rows before they go.
    auto old = std::move(m_courses);
    m_courses = std::make_unique<ElementList>(rows);
    m_courses->setAttributeRoles({"caption", "description"});
    showList();
    stopLoading();
}

void CourseSelectorView::onRemovedFromStage()
{
    OrvelView::onRemovedFromStage();
    // The list lets go of the old rows before they go.
    auto old = std::move(m_courses);
    // The rows have been moved out, so this gives the control a null model.
    showList();
    m_isLoading = true;
    if (busyIndicator)
        busyIndicator->setRunning(true);
    emit listChanged();
}

// The rows are left as they are. If none had arrived, isEmpty now turns true, because it stays
// false while loading.
void CourseSelectorView::listLoadFailed()
{
    stopLoading();
}

void CourseSelectorView::stopLoading()
{
    m_isLoading = false;
    if (busyIndicator)
        busyIndicator->setRunning(false);
    emit listChanged();
}

void CourseSelectorView::showList()
{
    if (!courseList)
        return;
    courseList->setModel(m_courses.get());
    // Nothing is chosen until the learner taps.
    courseList->setCurrentIndex(-1);
}

// The answer comes later, so the callback holds its own node and a guarded pointer to the view.
// Nothing is emitted if the view has gone or the choice was not Yes.
void CourseSelectorView::onCourseDelete(const DeleteEvent& event)
{
    const xml::Node course = event.element;
    const QPointer<CourseSelectorView> self = this;
    Alert* alert = Alert::show(this, copy("deleteCourseWarning"), copy("noUndoWarning"),
                               Alert::Yes | Alert::No, [self, course](Alert::Choice choice) {
                                   if (self && choice == Alert::Yes)
                                       emit self->deleteCourse(course);
                               });
    if (!alert)
        return;
    alert->setLabel(Alert::Yes, copy("yesButton"));
    alert->setLabel(Alert::No, copy("noButton"));
}

} // namespace vindemar
