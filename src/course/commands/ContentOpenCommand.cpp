#include "course/commands/ContentOpenCommand.h"

#include "course/commands/StartPages.h"
#include "course/commands/UID.h"
#include "platform/core/Browser.h"
#include "platform/core/Logger.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/login/LoginProxy.h"
#include "shell/commands/PopUpCommands.h"
#include "util/Crypt.h"

namespace vindemar {

void ContentOpenCommand::execute(const QString& contentUID)
{
    const UID uid(contentUID);
    auto* config = facade().retrieveProxy<ConfigProxy>();
    auto* copy = facade().retrieveProxy<CopyProxy>();
    if (!config || !copy)
        return;

    QString folder = uid.titleName();
    if (folder.isNull()) {
        Logger(typeid(ContentOpenCommand)).error("title productCode {0} is new", uid.title());
        folder = numberToText(uid.title());
    }

    const QString url = config->getConfig().remoteStartFolder + copy->getCopyForId("path" + folder) + u'/'
                        + StartPages::pageOf(uid.title())
                        + "?data=" + Crypt().encryptURL(startPageQuery(uid));
    if (!Browser::current().open(url))
        tellNotOpened(facade(), "pageNotOpenedWarning");
}

QString ContentOpenCommand::startPageQuery(const UID& uid) const
{
    QStringList pieces;
    const auto add = [&pieces](const QString& name, const QString& value) {
        pieces.append(name + u'=' + QString(value).replace(u'&', "%26"));
    };

    auto* config = facade().retrieveProxy<ConfigProxy>();
    auto* login = facade().retrieveProxy<LoginProxy>();
    const UserDetails learner = login && login->user() ? login->user()->details() : UserDetails();
    const AccountPtr account = config ? config->getAccount() : nullptr;

    add("prefix", account ? account->prefix() : QString());
    add("userName", learner.name);
    if (!learner.email.isEmpty())
        add("email", learner.email);
    if (!learner.studentID.isEmpty())
        add("studentID", learner.studentID);
    add("password", learner.password);
    if (isSet(uid.course()))
        add("course", numberToText(uid.course()));
    if (isSet(uid.unit()))
        add("startingPoint", isSet(uid.exercise()) ? "ex:" + numberToText(uid.exercise())
                                                   : "unit:" + numberToText(uid.unit()));
    if (config) {
        if (const QString resize = config->getOtherParameters().value("resize"); !resize.isEmpty())
            add("resize", resize);
    }
    return pieces.join(u'&');
}

} // namespace vindemar
