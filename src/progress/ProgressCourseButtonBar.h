#pragma once

#include "platform/ui/Controls.h"
#include "platform/xml/Node.h"
#include "progress/ButtonBar.h"
#include "services/copy/CopyProvider.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// One button per course of the menu, named from the copy by the course's class, with that class's icon;
/// the button of the course shown stays selected.
class ProgressCourseButtonBar : public vindemar::ButtonBar {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What makes the buttons.
    Part<Element> middleButton{this, "middleButton", Required};
    Part<Element> firstButton{this, "firstButton", Optional};
    Part<Element> lastButton{this, "lastButton", Optional};
    Part<Element> dataGroup{this, "dataGroup", Optional};

    explicit ProgressCourseButtonBar(QQuickItem* parent = nullptr);

    void setCopyProvider(const CopyProvider* provider);
    void setCourses(xml::NodeList courses);
    /// Selects the first button whose class is exactly this one, once the buttons exist.
    void setCourseClass(const QString& courseClass);

protected:
    void commitProperties() override;

private:
    const CopyProvider* m_copyProvider = nullptr;
    xml::NodeList m_courses;
    bool m_isCoursesChanged = false;
    QString m_courseClass;
    bool m_isCourseClassChanged = false;
};

} // namespace vindemar
