#include "services/course/CourseCommands.h"

#include "services/course/CourseProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

void CourseStartCommand::execute(const XHTMLPtr&)
{
    log().info("Course started");
    auto& course = proxy<CourseProxy>();
    course.updateCurrentCourse();
    course.courseStart();
    sendNotification(COURSE_STARTED, proxy<OrvelProxy>().menuXHTML());
}

void UnitStartCommand::execute(const xml::Node& unit)
{
    log().info("Unit started");
    auto& course = proxy<CourseProxy>();
    course.setCurrentUnit(unit.isElement() ? unit : xml::Node());
    sendNotification(UNIT_STARTED, course.currentUnit());
}

void CourseResetCommand::execute()
{
    // The score writes still under way go on: the learner who tapped away from the course is still here,
    // and must hear of one that fails.
    proxy<CourseProxy>().courseEnd();
    proxy<OrvelProxy>().reset();
    proxy<XHTMLProxy>().reset();
    proxy<CourseProxy>().reset();
}

} // namespace vindemar
