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
/// as "attach", would have the mail program send a file of the device along. Each address, and each text,
/// is sent encoded as the one value it is, so that a "?" or "&" within it starts no field of its own.
QUrl mailOnly(const QUrl& url)
{
    static const QStringList texts{"subject", "body"};
    static const QStringList addresses{"to", "cc", "bcc"};
    const auto encoded = [](const QString& value, bool isAddress) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value, isAddress ? "@,+" : ""));
    };

    QString mail = "mailto:" + encoded(url.path(QUrl::FullyDecoded), true);
    QStringList kept;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const QString field = name.toLower();
        if (texts.contains(field) || addresses.contains(field))
            kept << field + u'=' + encoded(value, addresses.contains(field));
    }
    if (!kept.isEmpty())
        mail += u'?' + kept.join(u'&');
    return QUrl(mail, QUrl::StrictMode);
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
