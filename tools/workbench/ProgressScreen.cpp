#include "platform/messaging/Mediator.h"
#include "progress/Progress.h"
#include "progress/ProgressView.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"
#include "tools/workbench/Cover.h"
#include "tools/workbench/Screens.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace vindemar::workbench {

namespace {

/// The sample course with classes and groups, in which the sample learner has some history.
constexpr auto CourseMenu = "901/menu.xml";
constexpr auto CourseID = "901";

/// Lays the four-screen progress shell over the whole window once the course has started, as the
/// progress tab would show the player's two.
class ProgressOpener : public Mediator {
public:
    ProgressOpener()
        : Mediator("WorkbenchProgressOpener")
    {
        listen(JXNotifications::COURSE_STARTED, [this] {
            if (m_view)
                return;
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                auto* quick = qobject_cast<QQuickWindow*>(window);
                if (!quick)
                    continue;
                m_view.reset(makeProgressWorkbench());
                m_cover.emplace(*m_view, *quick);
                return;
            }
        });
    }

private:
    std::unique_ptr<ProgressView> m_view;
    std::optional<Cover> m_cover;
};

} // namespace

void openProgress(ScreenContext& context)
{
    context.facade.registerMediator<ProgressOpener>();
    context.facade.sendNotification(
        JXNotifications::MENU_XHTML_LOAD,
        MenuRequest{.filename = CourseMenu, .options = amf::Object{{"courseId", CourseID}}});
}

} // namespace vindemar::workbench
