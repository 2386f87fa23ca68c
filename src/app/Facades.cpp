/*
 * Binds notifications to commands and views to mediators, mostly from constructors, so that a
 * facade is ready once it is built. The layers run from the base up: initializeOrvelController
 * first, then the course proxy and screens, then the player's own start-up. A later layer may take
 * back what an earlier one bound, as the player does with CONFIG_LOADED.
 */
#include "app/Facades.h"

#include "app/StartupCommands.h"
#include "course/CourseMediator.h"
#include "course/CourseSelectorMediator.h"
#include "course/LaterScreens.h"
#include "course/TitleMediator.h"
#include "course/commands/ContentOpenCommand.h"
#include "exercise/ExercisePopUps.h"
#include "exercise/ExerciseViews.h"
#include "exercise/Exercises.h"
#include "login/LoginMediator.h"
#include "media/AudioPlayer.h"
#include "progress/Progress.h"
#include "progress/ProgressView.h"
#include "publication/SettingsView.h"
#include "recorder/Recorder.h"
#include "services/course/CourseCommands.h"
#include "services/course/CourseProxy.h"
#include "services/documents/DocumentCommands.h"
#include "services/menu/SelectionCommands.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"
#include "shell/PopUps.h"
#include "shell/commands/ConfigCommands.h"
#include "shell/commands/LoginCommands.h"
#include "shell/commands/LogoutCommands.h"
#include "shell/commands/ProbeCommands.h"
#include "shell/commands/ScoreCommands.h"
#include "shell/credits/CreditsView.h"
#include "shell/nonetwork/NoNetworkView.h"
#include "unit/UnitMediators.h"
#include "unit/WidgetKinds.h"
#include "unit/WidgetMediator.h"

#include <QCoreApplication>

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace VindemarNotifications;

// Called from the constructor of CommonAbstractApplicationFacade, when the player's part of the
// object does not exist yet: nothing here may count on it.
void initializeOrvelController(OrvelFacade& facade)
{
    // LOGOUT and EXIT share one command. A load and its outcome are separate entries: CONFIG_LOAD
    // starts the load, and CONFIG_LOADED brings in the state machine that takes over from there.
    facade.registerCommands({
        commandFor<ConfigLoadCommand>(CONFIG_LOAD),
        commandFor<OrvelStartupStateMachineCommand>(CONFIG_LOADED),
        commandFor<CopyLoadCommand>(COPY_LOAD),
        commandFor<AccountLoadCommand>(ACCOUNT_LOAD),
        commandFor<OrvelResetCommand>(ORVEL_RESET),
        commandFor<LanguageChangeCommand>(LANGUAGE_CHANGE),
        commandFor<MenuXHTMLLoadCommand>(MENU_XHTML_LOAD),
        commandFor<MenuXHTMLReloadCommand>(MENU_XHTML_RELOAD),
        commandFor<XHTMLLoadCommand>(XHTML_LOAD),
        commandFor<SelectedNodeChangeCommand>(SELECTED_NODE_CHANGE),
        commandFor<SelectedNodeUpCommand>(SELECTED_NODE_UP),
        commandFor<AddUserCommand>(ADD_USER),
        commandFor<UpdateUserCommand>(USER_UPDATE),
        commandFor<LoginCommand>(LOGIN),
        commandFor<LogoutCommand>(LOGOUT),
        commandFor<LogoutCommand>(EXIT),
        commandFor<SessionStartCommand>(SESSION_START),
        commandFor<SessionStopCommand>(SESSION_STOP),
        commandFor<ScoreWriteCommand>(SCORE_WRITE),
        commandFor<ScoreWrittenCommand>(SCORE_WRITTEN),
        commandFor<ActivityTimerResetCommand>(ACTIVITY_TIMER_RESET),
        commandFor<NetworkCheckAvailability>(NETWORK_CHECK_AVAILABILITY),
        commandFor<NetworkLostLogoutCommand>(NETWORK_UNAVAILABLE),
        commandFor<PerformanceLogCommand>(PERFORMANCE_LOG),
        commandFor<ItemDirtyCommand>(ITEM_DIRTY),
        commandFor<ItemCleanCommand>(ITEM_CLEAN),
    });
    facade.mapView<CreditsView, CreditsMediator>();
    facade.mapView<NoNetworkView, NoNetworkMediator>();
    registerPopUpViews(facade);
    mapProgressViews(facade);
    registerPopUpCommands(facade);
    registerExercise(facade);
    registerExercisePopUps(facade);
    registerExerciseViews(facade);
}

CommonAbstractApplicationFacade::CommonAbstractApplicationFacade()
{
    initializeOrvelController(*this);
    // The course model comes before any other proxy.
    registerProxy<CourseProxy>();
    registerFeedbackWindows(*this);
    // MENU_XHTML_LOAD is bound in initializeOrvelController; its answer, MENU_XHTML_LOADED, starts
    // the course here.
    registerCommands({
        commandFor<CourseStartCommand>(MENU_XHTML_LOADED),
        commandFor<UnitStartCommand>(UNIT_START),
        commandFor<CourseResetCommand>(VindemarNotifications::COURSE_RESET),
        commandFor<ContentOpenCommand>(CONTENT_OPEN),
    });
    mapView<LoginView, LoginMediator>();
    // The player shows the settings screen without a mediator of its own; a host may give it one.
    LaterScreens::settings = ViewClass::of<SettingsView>();
    LaterScreens::progress = ViewClass::of<ProgressView>();
    mapView<TitleView, TitleMediator>();
    mapView<CourseSelectorView, CourseSelectorMediator>();
    mapView<CourseView, CourseMediator>();
    mapView<UnitView, UnitMediator>();
    mapView<UnitHeaderView, UnitHeaderMediator>();
    // The six kinds of widget share one mediator class; a new kind needs a line of its own here
    // and a skin in registerSkins.
    mapView<TextWidget, WidgetMediator>();
    mapView<PDFWidget, WidgetMediator>();
    mapView<VideoWidget, WidgetMediator>();
    mapView<ImageWidget, WidgetMediator>();
    mapView<AudioWidget, WidgetMediator>();
    mapView<ExerciseWidget, WidgetMediator>();
    // A static hook that takes the function itself: audio stops when a board leaves, not now.
    UnitMediator::setOnBoardLeaves(&AudioPlayer::stopAllAudio);
    registerRecorder(*this);
}

PlayerApplicationFacade::PlayerApplicationFacade()
{
    // The base constructor has bound CONFIG_LOADED to OrvelStartupStateMachineCommand. That
    // binding goes before the player's command takes the notification, so that one loaded
    // configuration does not start two machines.
    removeCommand(CONFIG_LOADED);
    registerCommands({
        commandFor<VindemarStartupStateMachineCommand>(CONFIG_LOADED),
        commandFor<PlayerStartupCommand>(STARTUP),
    });
}

OrvelFacade& PlayerApplicationFacade::getInstance()
{
    // QPointer turns null when its object is deleted. The application object deletes the facade as
    // its child, so a call under a second application object finds null and builds a new facade
    // instead of returning a dangling one.
    static QPointer<PlayerApplicationFacade> instance;
    if (!instance) {
        // The pointer is set only after the constructor returns; a call to getInstance from inside
        // it would find null and start a second facade.
        instance = new PlayerApplicationFacade;
        instance->setParent(QCoreApplication::instance());
    }
    return *instance;
}

} // namespace vindemar
