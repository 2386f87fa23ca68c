#pragma once

#include "progress/CourseClassKey.h"
#include "progress/ProgressCoverageView.h"
#include "progress/ProgressScoreView.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelMediator.h"

namespace vindemar {

/// Gives a progress screen that lists one course the open menu and the course class that the progress
/// screens share, and stores the learner's choice of course.
template <class View>
class CourseClassMediator : public OrvelMediator {
public:
    CourseClassMediator(QString name, View* view)
        : OrvelMediator(std::move(name), view)
    {
        listen(JXNotifications::DATA_CHANGED, [this](const QVariant& body, const QString& type) {
            if (auto* shown = viewAs<View>(); shown && type == progress::CurrentCourseClass)
                shown->setCourseClass(progress::courseClassIn(body));
        });
    }

protected:
    void onRegister() override
    {
        OrvelMediator::onRegister();
        auto* shown = viewAs<View>();
        if (!shown)
            return;
        if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML())
            shown->setHref(menu->href());
        shown->setCourseClass(progress::storedCourseClass(proxy<DataProxy>()));
        follow(shown, &View::courseSelect, [this](const QString& courseClass) {
            proxy<DataProxy>().set(progress::CurrentCourseClass, courseClass);
        });
    }
};

/// The coverage screen's.
class ProgressCoverageMediator : public CourseClassMediator<ProgressCoverageView> {
public:
    using CourseClassMediator::CourseClassMediator;
};

/// The score screen's.
class ProgressScoreMediator : public CourseClassMediator<ProgressScoreView> {
public:
    using CourseClassMediator::CourseClassMediator;
};

} // namespace vindemar
