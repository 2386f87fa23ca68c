#include "course/TitleMediator.h"

#include "platform/core/Guard.h"
#include "services/documents/XHTML.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

TitleMediator::TitleMediator(QString name, TitleView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(COURSE_STARTED, [this](const StartedCourse& started) {
        // A menu without a course has nothing to show; the course list reports it.
        const auto* menu = std::get_if<XHTMLPtr>(&started);
        if (menu && (!*menu || !(*menu)->selectOne("script#model[type='application/xml'] course")))
            return;
        if (auto* title = viewAs<TitleView>())
            title->showCourseView();
    });
}

void TitleMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* title = viewAs<TitleView>();
    if (!title)
        return;
    follow(title, &TitleView::dirtyWarningShow,
           [this](const CancelableTabbedViewNavigator::Continuation& go) { onDirtyWarningShow(go); });
    follow(title, &TitleView::logout, [this] { sendNotification(CommonNotifications::LOGOUT); });
    title->setCurrentState("course_selector");
}

void TitleMediator::onRemove()
{
    // The view stays for the next login. It is reset once it has left, which it may do while the
    // application is being destroyed around it: then nothing is left to reset.
    if (auto* title = viewAs<TitleView>())
        QMetaObject::invokeMethod(
            title, [title] { guarded([title] { title->returnToCourseList(); }); }, Qt::QueuedConnection);
    OrvelMediator::onRemove();
}

void TitleMediator::onDirtyWarningShow(const CancelableTabbedViewNavigator::Continuation& continuation)
{
    const OrvelProxy& orvel = proxy<OrvelProxy>();
    if (orvel.isDirty())
        sendNotification(WARN_DATA_LOSS,
                         PostponedAction{.message = orvel.getDirtyMessage(), .func = continuation},
                         "changes_not_saved");
    else
        continuation();
}

} // namespace vindemar
