#include "platform/core/Browser.h"

#include "platform/core/Launch.h"
#include "platform/core/Logger.h"

#include <QDesktopServices>

namespace vindemar {

namespace {

class SystemBrowser : public Browser {
protected:
    bool show(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

Browser& Browser::system()
{
    static SystemBrowser browser;
    return browser;
}

bool Browser::open(const QString& address)
{
    const QUrl url = Launch::current().resolve(address);
    if (!address.isEmpty() && QStringList{"http", "https", "mailto"}.contains(url.scheme()))
        return show(url);

    // The query is left out because it may carry a login.
    Logger(typeid(Browser)).warn("Refused to open {0}", url.toDisplayString(QUrl::RemoveQuery));
    return false;
}

} // namespace vindemar
