/*
 * Connects the score screen to the stored course class in both directions. A chosen course is
 * written to the data proxy, and the screen changes course when DATA_CHANGED reports that key; the
 * choice itself does not touch the screen.
 */
#include "progress/ProgressScoreMediator.h"

#include "progress/CourseClassKey.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

ProgressScoreMediator::ProgressScoreMediator(QString name, ProgressScoreView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(DATA_CHANGED, [this](const QVariant& body, const QString& type) {
        if (auto* scores = viewAs<ProgressScoreView>(); scores && type == progress::CurrentCourseClass)
            scores->setCourseClass(progress::courseClassIn(body));
    });
}

void ProgressScoreMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* scores = viewAs<ProgressScoreView>();
    if (!scores)
        return;
    if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML())
        scores->setHref(menu->href());
    // The stored class is fetched here once, because DATA_CHANGED tells only of changes made while
    // this mediator listens.
    scores->setCourseClass(progress::storedCourseClass(proxy<DataProxy>()));
    follow(scores, &ProgressScoreView::courseSelect, [this](const QString& courseClass) {
        proxy<DataProxy>().set(progress::CurrentCourseClass, courseClass);
    });
}

} // namespace vindemar
