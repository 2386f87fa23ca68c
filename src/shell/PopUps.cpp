/*
 * Sets up the error and warning pop-ups in two separate steps, one for their views and one for the
 * commands that notifications trigger.
 */
#include "shell/PopUps.h"

#include "platform/ui/SkinTable.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"
#include "shell/OrvelFacade.h"
#include "shell/commands/PopUpCommands.h"
#include "shell/error/ErrorMediator.h"
#include "shell/error/ShowErrorCommand.h"
#include "shell/warning/WarningMediator.h"
#include "shell/warning/WarningShowCommand.h"

namespace vindemar {

void registerPopUpViews(OrvelFacade& facade)
{
    // The facade looks a view's class up at the moment the view joins the display, so these rows
    // must be in place before the first pop-up opens; a view without a row gets no mediator.
    facade.mapView<ErrorView, ErrorMediator>();
    facade.mapView<WarningView, WarningMediator>();
    SkinTable::add<ErrorView>(QUrl("qrc:/Vindemar/Shell/error/skins/ErrorSkin.qml"));
    SkinTable::add<WarningView>(QUrl("qrc:/Vindemar/Shell/warning/skins/WarningSkin.qml"));
}

void registerPopUpCommands(Facade& facade)
{
    using namespace CommonNotifications;
    using namespace JXNotifications;
    // Seven different notifications lead to the same error command, while data loss has a command
    // of its own.
    facade.registerCommands({
        commandFor<ShowErrorCommand>(ORVEL_ERROR),
        commandFor<ShowErrorCommand>(INVALID_DATA),
        commandFor<ShowErrorCommand>(INVALID_LOGIN),
        commandFor<ShowErrorCommand>(CONFIG_ERROR),
        commandFor<ShowErrorCommand>(ADD_USER_FAILED),
        commandFor<ShowErrorCommand>(VindemarNotifications::CONTENT_BLOCKED_ON_TABLET),
        commandFor<ShowErrorCommand>(VindemarNotifications::NOT_OPENED),
        commandFor<WarningShowCommand>(WARN_DATA_LOSS),
        commandFor<CloseAllPopUpsCommand>(CLOSE_ALL_POPUPS),
    });
}

} // namespace vindemar
