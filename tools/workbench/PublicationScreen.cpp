#include "course/CourseView.h"
#include "platform/messaging/Mediator.h"
#include "publication/SettingsMediator.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"
#include "tools/workbench/Screens.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace vindemar::workbench {

namespace {

/// The sample school's first course, which its teacher may publish.
constexpr auto CourseMenu = "1001/menu.xml";
constexpr auto CourseID = "1001";

CourseView* findIn(QQuickItem* item)
{
    if (auto* course = qobject_cast<CourseView*>(item))
        return course;
    for (QQuickItem* child : item->childItems()) {
        if (CourseView* found = findIn(child))
            return found;
    }
    return nullptr;
}

CourseView* findCourseScreen()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            if (CourseView* course = findIn(quick->contentItem()))
                return course;
        }
    }
    return nullptr;
}

/// Opens the course's settings once the course screen is up, as the screen's settings button would.
class SettingsOpener : public Mediator {
public:
    SettingsOpener()
        : Mediator("WorkbenchSettingsOpener")
    {
        listen(JXNotifications::COURSE_STARTED, [this] {
            if (m_isOpened)
                return;
            m_isOpened = true;
            // The course screen slides in as the course starts; it is opened once it is there.
            auto* retry = new QTimer(this);
            retry->setInterval(200);
            QObject::connect(retry, &QTimer::timeout, this, [retry] {
                if (CourseView* course = findCourseScreen()) {
                    retry->deleteLater();
                    course->openSettings();
                }
            });
            retry->start();
        });
    }

private:
    bool m_isOpened = false;
};

} // namespace

void openPublication(ScreenContext& context)
{
    registerPublicationScreen(context.facade);
    context.facade.registerMediator<SettingsOpener>();
    context.facade.sendNotification(
        JXNotifications::MENU_XHTML_LOAD,
        MenuRequest{.filename = CourseMenu, .options = amf::Object{{"courseId", CourseID}}});
}

} // namespace vindemar::workbench
