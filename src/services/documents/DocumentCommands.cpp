#include "services/documents/DocumentCommands.h"

#include "services/config/ConfigProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

void XHTMLLoadCommand::execute(const HrefPtr& href)
{
    if (href)
        proxy<XHTMLProxy>().loadXHTML(href);
    else
        sendNotification(JXNotifications::XHTML_LOADED);
}

void MenuXHTMLLoadCommand::execute(const MenuRequest& request)
{
    const auto& config = proxy<ConfigProxy>();
    const QString filename = request.filename.isEmpty() ? config.getMenuFilename() : request.filename;
    const auto href = std::make_shared<Href>(Href::MENU_XHTML, filename, config.getContentPath(), true);
    href->options = request.options;

    log().debug("Loading MENU_XHTML - {0}", *href);
    proxy<XHTMLProxy>().loadXHTML(href);
}

void MenuXHTMLReloadCommand::execute()
{
    log().debug("Reloading MENU_XHTML");
    proxy<XHTMLProxy>().reloadXHTML();
}

} // namespace vindemar
