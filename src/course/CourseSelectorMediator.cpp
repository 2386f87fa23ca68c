/*
 * Drives the course list: it requests courses.xml when the view registers, turns a chosen or newly
 * created course into a menu request, and checks the menu that comes back. The list is disabled
 * from the request until either outcome arrives. A menu without a course is reported as an error
 * and the open course is reset.
 */
#include "course/CourseSelectorMediator.h"

#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/documents/XHTML.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"

namespace vindemar {

using namespace JXNotifications;
using namespace VindemarNotifications;

namespace {

constexpr auto COURSE_SELECTOR = "script#model[type='application/xml'] course";

} // namespace

CourseSelectorMediator::CourseSelectorMediator(QString name, CourseSelectorView* view)
    : OrvelMediator(std::move(name), view)
{
    // openCourse sends this same notification, so a tap on a row disables the list through here,
    // as does a menu request from elsewhere.
    listen(MENU_XHTML_LOAD, [this] { setEnabled(false); });
    listen(MENU_XHTML_LOADED, [this](const XHTMLPtr& menu) { onMenuLoaded(menu); });
    listen(MENU_XHTML_NOT_LOADED, [this] {
        setEnabled(true);
        // A failed course list comes with the same notice.
        if (selector() && selector()->isLoading())
            selector()->listLoadFailed();
    });
    // A new course is opened straight away, by the same route as a tapped one.
    listen(COURSE_CREATED, [this](const amf::Value& created) {
        openCourse(created["filename"].toText(), created["id"].toText());
    });
    // The view is given a fresh clone of its own href, which asks for the list again without the
    // deleted course.
    listen(COURSE_DELETED, [this] {
        if (selector() && selector()->href())
            selector()->setHref(selector()->href()->clone());
    });
}

void CourseSelectorMediator::onRegister()
{
    OrvelMediator::onRegister();
    CourseSelectorView* view = selector();
    if (!view)
        return;
    follow(view, &CourseSelectorView::createCourse, [this] { sendNotification(COURSE_CREATE_WINDOW_SHOW); });
    follow(view, &CourseSelectorView::selectCourse,
           [this](const xml::Node& course) { openCourse(course.attribute("href"), course.attribute("id")); });
    follow(view, &CourseSelectorView::deleteCourse,
           [this](const xml::Node& course) { sendNotification(COURSE_DELETE, course); });

    // A list that was left disabled by a menu that never arrived must not stay so.
    setEnabled(true);
    // The reset goes out before the list is requested, so the previous course is closed by the
    // time new rows can be tapped.
    sendNotification(COURSE_RESET);
    view->setHref(
        std::make_shared<Href>(Href::XHTML, "courses.xml", proxy<ConfigProxy>().getContentPath(), true));
}

void CourseSelectorMediator::onXHTMLLoadIOError(const HrefPtr&)
{
    if (selector())
        selector()->listLoadFailed();
}

void CourseSelectorMediator::setEnabled(bool enabled) const
{
    if (CourseSelectorView* view = selector())
        view->setEnabled(enabled);
}

void CourseSelectorMediator::openCourse(const QString& filename, const QString& id)
{
    // For example, the filename "a/menu.xml" and the id "12" give a request for that file with the
    // options {courseId: "12"}.
    sendNotification(MENU_XHTML_LOAD,
                     MenuRequest{.filename = filename, .options = amf::Object{{"courseId", id}}});
}

void CourseSelectorMediator::onMenuLoaded(const XHTMLPtr& menu)
{
    // Enabled before the menu is examined, so that the list takes taps again even when the menu
    // turns out to be unusable. A null menu is handled like one without a course.
    setEnabled(true);
    if (menu && menu->selectOne(COURSE_SELECTOR))
        return;
    // Nothing of the course can be shown: say so, and let go of the menu so that another course can open.
    sendNotification(CommonNotifications::ORVEL_ERROR,
                     proxy<CopyProxy>().getOrvelErrorForId(
                         "errorParsingExercise",
                         {{"filename", menu && menu->href() ? menu->href()->filename : QString()},
                          {"message", proxy<CopyProxy>().getCopyForId("menuHasNoCourse")}},
                         false));
    sendNotification(COURSE_RESET);
}

} // namespace vindemar
