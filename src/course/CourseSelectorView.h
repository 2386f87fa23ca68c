#pragma once

#include "course/DeleteEvent.h"
#include "platform/ui/Controls.h"
#include "platform/xml/ElementList.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vindemar {

/// The learner's courses, as the account's course list names them; a tap opens one.
class CourseSelectorView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY listChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY listChanged)
    Q_PROPERTY(QString emptyListText READ emptyListText NOTIFY listChanged)

public:
    Part<List> courseList{this, "courseList", Required};
    Part<BusyIndicator> busyIndicator{this, "busyIndicator", Optional};
    Part<Label> courseListTitleLabel{this, "courseListTitleLabel", Optional};
    Part<Button> createCourseButton{this, "createCourseButton", Optional};
    Part<Button> deleteCourseButton{this, "deleteCourseButton", Optional};

    explicit CourseSelectorView(QQuickItem* parent = nullptr);
    ~CourseSelectorView() override;

    /// The rows, once the course list has arrived.
    ElementList* courses() const { return m_courses.get(); }
    bool isLoading() const { return m_isLoading; }
    bool isEmpty() const { return !m_isLoading && (!m_courses || m_courses->count() == 0); }
    QString emptyListText() const { return copy("noCoursesLabel"); }

    /// The course list could not be had: the spinner stops, and the list says it is empty.
    void listLoadFailed();

signals:
    void createCourse();
    void selectCourse(const vindemar::xml::Node& course);
    void deleteCourse(const vindemar::xml::Node& course);
    void listChanged();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    /// The list is emptied and the spinner turns again, so that a later visit, or the next learner to log
    /// in, sees only the list that is loaded for them.
    void onRemovedFromStage() override;

private:
    void onCourseDelete(const DeleteEvent& event);
    void showList();
    void stopLoading();

    std::unique_ptr<ElementList> m_courses;
    bool m_isLoading = true;
};

} // namespace vindemar
