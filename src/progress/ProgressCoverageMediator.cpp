/*
 * Links the coverage screen and the shared data store in both directions: a course picked on the
 * screen is written to the store, and a change announced for that key sets the class on the view.
 */
#include "progress/ProgressCoverageMediator.h"

#include "progress/CourseClassKey.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

ProgressCoverageMediator::ProgressCoverageMediator(QString name, ProgressCoverageView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(DATA_CHANGED, [this](const QVariant& body, const QString& type) {
        // DATA_CHANGED carries the key of the changed entry as its type, so changes to other
        // entries are ignored here.
        if (auto* coverage = viewAs<ProgressCoverageView>(); coverage && type == progress::CurrentCourseClass)
            coverage->setCourseClass(progress::courseClassIn(body));
    });
}

void ProgressCoverageMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* coverage = viewAs<ProgressCoverageView>();
    if (!coverage)
        return;
    if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML())
        coverage->setHref(menu->href());
    // The listener hears only of changes, so the class already stored is fetched once here.
    coverage->setCourseClass(progress::storedCourseClass(proxy<DataProxy>()));
    follow(coverage, &ProgressCoverageView::courseSelect, [this](const QString& courseClass) {
        proxy<DataProxy>().set(progress::CurrentCourseClass, courseClass);
    });
}

} // namespace vindemar
