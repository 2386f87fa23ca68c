/*
 * Connects the settings screen with the login and course proxies. Groups and menu may be there
 * before the screen or come later, so registration hands over what exists and the listeners bring
 * the rest. A save goes from the screen's signal through the course proxy to a responder, which
 * either leaves the screen or tells it of the failure.
 */
#include "publication/SettingsMediator.h"

#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "platform/ui/Ui.h"
#include "platform/ui/ViewNavigator.h"
#include "services/course/CourseProxy.h"
#include "services/login/LoginProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelFacade.h"

VINDEMAR_QML_MODULE(Vindemar_Publication)

namespace vindemar {

SettingsMediator::SettingsMediator(QString name, SettingsView* view)
    : OrvelMediator(std::move(name), view)
{
    // A menu that arrives after the screen is given to it; a copy already taken stays.
    listen(JXNotifications::MENU_XHTML_LOADED, [this](const XHTMLPtr& menu) {
        if (auto* settings = viewAs<SettingsView>(); settings && menu)
            settings->setXhtml(menu);
    });
    // Groups given after a login replace the old ones, which also drops the selection in the tree.
    listen(CommonNotifications::LOGGED_IN, [this] {
        auto* settings = viewAs<SettingsView>();
        const auto* login = facade().retrieveProxy<LoginProxy>();
        if (settings && login)
            settings->setGroupTrees(login->groupTrees());
    });
}

void SettingsMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* settings = viewAs<SettingsView>();
    if (!settings)
        return;
    follow(settings, &SettingsView::dirty,
           [this] { sendNotification(JXNotifications::ITEM_DIRTY, QStringLiteral("settings")); });
    follow(settings, &SettingsView::saveCourse, [this] {
        auto* screen = viewAs<SettingsView>();
        auto* courses = facade().retrieveProxy<CourseProxy>();
        if (!screen)
            return;
        // The screen locks its save button before it emits the signal, and only saveFailed unlocks
        // it, so each way out without a running call must report the failure.
        if (!courses) {
            screen->saveFailed();
            return;
        }
        // The merge put a new course element into the menu: the course screen lists its units.
        courses->updateCurrentCourse();
        const std::optional<CallToken> call = courses->courseSave();
        if (!call) {
            screen->saveFailed();
            return;
        }
        // The teacher leaves once the course is saved; until then the screen, and the work on it, stay.
        call->addResponder(ResultResponder(
            screen, [screen](const amf::Value&) { emit screen->back(); },
            [screen](const amf::Fault&) { screen->saveFailed(); }));
    });
    // The cancel button and a finished save both leave through here.
    follow(settings, &SettingsView::back, [this] {
        if (auto* screen = viewAs<SettingsView>(); screen && screen->navigator())
            screen->navigator()->popView();
    });
    // The course that arrives is the screen's working copy, so edits not yet saved go with it.
    follow(settings, &SettingsView::sendEmail, [this](const xml::Node& course, double groupID) {
        if (auto* courses = facade().retrieveProxy<CourseProxy>())
            courses->sendWelcomeEmail(course, groupID);
    });

    // An empty list still counts as groups given: the screen no longer waits for them and can show
    // an empty tree.
    const auto* login = facade().retrieveProxy<LoginProxy>();
    settings->setGroupTrees(login ? login->groupTrees() : QList<GroupPtr>{});
    // If no course is open yet, the menu listener above hands one over later.
    if (const auto* courses = facade().retrieveProxy<CourseProxy>(); courses && courses->currentCourse())
        settings->setXhtml(courses->currentCourse());
}

void registerPublicationScreen(OrvelFacade& facade)
{
    facade.mapView<SettingsView, SettingsMediator>();
}

void registerPublicationSkins(QQmlEngine& engine)
{
    registerUiTypes(engine);
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Publication);
    // The calendar is a skinnable component of its own, so it needs an entry beside that of the
    // screen that shows it.
    SkinTable::add<SettingsView>(QUrl("qrc:/Vindemar/Publication/SettingsSkin.qml"));
    SkinTable::add<Calendar>(QUrl("qrc:/Vindemar/Publication/CalendarSkin.qml"));
}

} // namespace vindemar
