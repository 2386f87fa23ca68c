/*
 * Joins a view to the loading of its document and to the proxies that hold its configuration and
 * texts. A changed reference goes out as XHTML_LOAD, and the answer comes back as a notification,
 * which is matched against the view's present reference before it is used.
 */
#include "shell/OrvelMediator.h"

#include "platform/ui/NextFrame.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "shell/commands/PopUpCommands.h"

namespace vindemar {

using namespace JXNotifications;

OrvelMediator::OrvelMediator(QString name, OrvelView* view)
    : Mediator(std::move(name))
    , m_view(view)
{
    listen(XHTML_LOADED, [this](const LoadedDocument& loaded) {
        if (!isForView(loaded.href))
            return;
        m_view->setXhtml(loaded.xhtml);
        m_currentlyLoadedHref = loaded.href;
        onXHTMLReady(loaded.xhtml);
    });
    listen(XHTML_LOAD_IOERROR, [this](const HrefPtr& href) {
        if (isForView(href))
            onXHTMLLoadIOError(href);
    });
}

void OrvelMediator::onRegister()
{
    if (!m_view)
        return;
    if (m_view->isCreationComplete()) {
        // Waiting a frame lets the rest of onRegister, a subclass's part included, run first.
        // Nothing happens if the registration has gone by then.
        callNextFrame(m_view, [this, registered = QPointer(registration())] {
            if (registered)
                onViewCreationComplete();
        });
    } else {
        m_waitForCreation = QObject::connect(m_view, &OrvelView::creationComplete, registration(),
                                             [this] { guarded([this] { onViewCreationComplete(); }); });
    }
    follow(m_view.data(), &OrvelView::hrefChanged, [this] { onHrefChanged(); });
    follow(m_view.data(), &OrvelView::notOpened,
           [this](const QString& copyKey) { tellNotOpened(facade(), copyKey); });

    if (auto* configProxy = facade().retrieveProxy<ConfigProxy>()) {
        m_view->setConfig(&configProxy->getConfig());
        m_view->setProductCode(configProxy->getProductCode());
        m_view->setProductVersion(configProxy->getProductVersion());
    }
    injectCopy();
}

void OrvelMediator::onRemove()
{
    QObject::disconnect(m_waitForCreation);
    // Forgotten so that a later registration accepts a document for the same reference again.
    m_currentlyLoadedHref.reset();
}

void OrvelMediator::injectCopy()
{
    if (m_view)
        m_view->setCopyProvider(facade().retrieveProxy<CopyProxy>());
}

void OrvelMediator::onViewCreationComplete()
{
    // Makes the wait end with the first completion, as a view announces creationComplete for each
    // skin it gets.
    QObject::disconnect(m_waitForCreation);
    if (m_view)
        m_view->markCreationComplete();
}

void OrvelMediator::onHrefChanged()
{
    if (m_view)
        sendNotification(XHTML_LOAD, m_view->href());
}

bool OrvelMediator::isForView(const HrefPtr& href) const
{
    // If the view moves from A to B while A is loading, A's answer no longer equals href() and is
    // dropped. A second answer for B is dropped by the last test.
    return m_view && href == m_view->href() && href != m_currentlyLoadedHref;
}

} // namespace vindemar
