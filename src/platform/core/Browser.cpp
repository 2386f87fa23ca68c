#include "platform/core/Browser.h"

#include "platform/core/Launch.h"
#include "platform/core/Logger.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace vindemar {

namespace {

class SystemBrowser : public Browser {
protected:
    bool show(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

/// A mail address keeps only the fields that a person writing the mail sees and can change. Others, such
/// as "attach", would have the mail program send a file of the device along.
QUrl mailOnly(const QUrl& url)
{
    static const QStringList fields{"subject", "body", "cc", "bcc"};
    QUrlQuery kept;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        if (fields.contains(name, Qt::CaseInsensitive))
            kept.addQueryItem(name.toLower(), value);
    }
    QUrl mail(url);
    mail.setFragment({});
    mail.setQuery(kept.isEmpty() ? QString() : kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return mail;
}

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
        return show(url.scheme() == "mailto" ? mailOnly(url) : url);

    // The query is left out because it may carry a login.
    Logger(typeid(Browser)).warn("Refused to open {0}", url.toDisplayString(QUrl::RemoveQuery));
    return false;
}

} // namespace vindemar
