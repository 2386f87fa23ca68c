/*
 * Links the course screen with the proxies and the notifications. Notifications are listened for
 * from construction, while the view's signals are followed from onRegister on, where the view also
 * gets its group, starting point and units. The unit list is passed on again whenever CourseProxy
 * reports a change.
 */
#include "course/CourseMediator.h"

#include "services/course/CourseProxy.h"
#include "services/login/LoginProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"

namespace vindemar {

using namespace JXNotifications;
using namespace VindemarNotifications;

CourseMediator::CourseMediator(QString name, CourseView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(PREVIEW_SHOW, [this] {
        if (courseView())
            courseView()->setPreviewVisible(true);
    });
    listen(PREVIEW_HIDE, [this] {
        if (courseView())
            courseView()->setPreviewVisible(false);
    });
    // Of the keys that can become dirty, "settings" alone counts as a change to publish; a key
    // such as "unit" is ignored here.
    listen(ITEM_DIRTY, [this](const QString& key) {
        if (key == "settings" && courseView())
            courseView()->publishChanged();
    });
}

void CourseMediator::onRegister()
{
    OrvelMediator::onRegister();
    CourseView* view = courseView();
    if (!view)
        return;
    // With no menu loaded the view keeps the href it has.
    if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML())
        view->setHref(menu->href());
    follow(view, &CourseView::unitSelect,
           [this](const xml::Node& unit) { sendNotification(UNIT_START, unit); });
    follow(view, &CourseView::coursePublish, [this] {
        if (courseView())
            courseView()->publishChanged();
        // Sent after publishChanged, so the view has already been told when the save begins.
        sendNotification(COURSE_SAVE);
    });
    follow(view, &CourseView::unitDuplicate, [this] {
        if (courseView())
            sendNotification(UNIT_COPY, courseView()->selectedUnit());
    });
    follow(view, &CourseView::helpPublish, [this] { sendNotification(HELP_PUBLISH_WINDOW_SHOW); });
    view->setGroup(proxy<LoginProxy>().group());
    view->setStartingPoint(proxy<CourseProxy>().takeDirectStart());
    // This serves later changes of the collection; the direct call of showUnits below serves the
    // units that are there already.
    follow(&proxy<CourseProxy>(), &CourseProxy::unitCollectionChanged, [this] { showUnits(); });
    // Back from a screen pushed over the course, such as its publication settings, the unit that was on
    // show starts again: leaving the display took it away.
    const int row = view->selectedRow();
    // The selected row was read before this call, because handing over the collection may disturb
    // the selection.
    showUnits();
    view->restartUnit(row);
}

void CourseMediator::onRemove()
{
    OrvelMediator::onRemove();
    proxy<CourseProxy>().setCurrentUnit({});
}

void CourseMediator::showUnits()
{
    if (courseView())
        courseView()->setUnitListCollection(proxy<CourseProxy>().unitCollection());
}

} // namespace vindemar
