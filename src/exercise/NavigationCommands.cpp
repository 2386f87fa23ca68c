/*
 * Carries out the learner's requests to change exercise, start again, print, look up a word or
 * open a PDF. Next and previous both become an offset request; that one, like the restart, first
 * asks the run under way whether it may be left, then closes the pop-ups and only then changes the
 * selection. The others hand an address to the browser and tell the learner when it does not open.
 * A PDF that did open is also reported as a mark.
 */
#include "exercise/NavigationCommands.h"

#include "exercise/ExerciseProxy.h"
#include "platform/core/Browser.h"
#include "platform/core/DeploymentSettings.h"
#include "services/config/ConfigProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "shell/OrvelApplication.h"
#include "shell/commands/PopUpCommands.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QUrl>

namespace vindemar {

using namespace JXNotifications;

namespace {

constexpr auto DefaultDictionaryHost = "https://dictionary.example";
constexpr auto DictionaryPath = "/results.asp?searchword={{word}}&dict=L";

// Searches depth first, the item itself before its children, and stops at the first match; null
// when the tree holds none.
OrvelApplication* findApplication(QQuickItem* item)
{
    if (auto* application = qobject_cast<OrvelApplication*>(item))
        return application;
    for (QQuickItem* child : item->childItems()) {
        if (OrvelApplication* application = findApplication(child))
            return application;
    }
    return nullptr;
}

/// The application that the learner sees; null in a program that has none.
OrvelApplication* runningApplication()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            if (OrvelApplication* application = findApplication(quick->contentItem()))
                return application;
        }
    }
    return nullptr;
}

/// False also when no run is under way.
bool mayLeaveRun(const Facade& facade, const OrvelProxy& orvel, const Notification& leaving)
{
    // The run is looked up under the uid of the current exercise. It is given the very request
    // that wants to leave, with its body and type.
    const ExerciseDocumentPtr& exercise = orvel.currentExercise();
    ExerciseProxy* run = exercise ? facade.retrieveProxy<ExerciseProxy>(exercise->uid()) : nullptr;
    return run && run->attemptToLeaveExercise(leaving);
}

// Base64 can contain +, / and =, which have their own meaning in a query, so the result is
// percent-encoded too: "a?" becomes YT8= and then YT8%3D.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(text.toUtf8().toBase64())));
}

} // namespace

void ExerciseShowNextCommand::execute()
{
    sendNotification(EXERCISE_SHOW_OFFSET, 1);
}

void ExerciseShowPreviousCommand::execute()
{
    sendNotification(EXERCISE_SHOW_OFFSET, -1);
}

void ExerciseShowOffsetCommand::execute(const int& offset, const QString& type)
{
    auto& orvel = proxy<OrvelProxy>();
    if (!mayLeaveRun(facade(), orvel, Notification(EXERCISE_SHOW_OFFSET, offset, type)))
        return;

    // Looked up only once leaving is allowed; a null target sends the selection up a level
    // instead.
    const xml::Node target = orvel.getExerciseNodeWithOffset(offset);
    sendNotification(CLOSE_ALL_POPUPS, runningApplication());
    if (target)
        sendNotification(SELECTED_NODE_CHANGE, target);
    else
        sendNotification(SELECTED_NODE_UP);
}

void ExerciseRestartCommand::execute(const NoBody&, const QString& type)
{
    auto& orvel = proxy<OrvelProxy>();
    if (!mayLeaveRun(facade(), orvel, Notification(EXERCISE_RESTART, {}, type)))
        return;

    sendNotification(CLOSE_ALL_POPUPS, runningApplication());
    const xml::Node selected = orvel.selectedNode();
    // The selection is read before it is emptied, so the request below can name the same node
    // while nothing counts as selected.
    orvel.setSelectedNode({});
    sendNotification(SELECTED_NODE_CHANGE, selected);
}

QString ExercisePrintCommand::printAddress(const QString& remoteGateway, const Href& href)
{
    // The gateway is joined on as it stands, so it has to bring its own trailing slash.
    return remoteGateway + "services/print.php?u=" + encoded(href.url()) + "&b=" + encoded(href.rootPath());
}

void ExercisePrintCommand::execute(const HrefPtr& href)
{
    if (!href)
        return log().error("Attempted to print an exercise without a reference");
    if (!Browser::current().open(printAddress(proxy<ConfigProxy>().getConfig().remoteGateway, *href)))
        tellNotOpened(facade(), "pageNotOpenedWarning");
}

QString WordClickCommand::dictionaryAddress(const QString& word)
{
    QString host = DeploymentSettings::current().value("dictionary", "host");
    if (host.isEmpty())
        host = DefaultDictionaryHost;
    // The path starts with a slash, so one at the end of the host would be doubled.
    if (host.endsWith(u'/'))
        host.chop(1);
    QString address = host + DictionaryPath;
    // Replacing by position, over the 8 characters of the placeholder, fills the first one only
    // and never looks inside the word. "ice cream" goes in as ice%20cream.
    const qsizetype place = address.indexOf("{{word}}");
    return address.replace(place, qsizetype(8), QString::fromLatin1(QUrl::toPercentEncoding(word)));
}

void WordClickCommand::execute(const QString& word)
{
    OrvelApplication* application = runningApplication();
    if (!application || !application->isCtrlDown)
        return;
    // Cleared before the browser opens, so each lookup needs the flag to be set anew.
    application->isCtrlDown = false;
    if (!Browser::current().open(dictionaryAddress(word)))
        tellNotOpened(facade(), "pageNotOpenedWarning");
}

void PdfShowCommand::execute(const HrefPtr& href)
{
    if (!href)
        return log().error("Attempted to show a PDF without a reference");
    // A document that no browser showed was not read, so it counts for nothing.
    if (!Browser::current().open(href->url()))
        return tellNotOpened(facade(), "documentNotOpenedWarning");

    auto mark = std::make_shared<ExerciseMark>();
    QStringList ids{"0", "0", "0", "0"};
    const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML();
    for (const xml::Node& exercise : menu ? menu->xml().descendants("exercise") : xml::NodeList()) {
        if (exercise.attribute("href") != href->filename)
            continue;
        if (exercise.hasAttribute("id")) {
            const xml::Node unit = exercise.parent();
            // Outermost ancestor first: ids 5, 2, 7 and 31 are sent as 5.2.7.31. An ancestor
            // without an id leaves its place empty, as in 5..7.31.
            ids = {unit.parent().parent().attribute("id"), unit.parent().attribute("id"),
                   unit.attribute("id"), exercise.attribute("id")};
            for (QString& id : ids) {
                if (id.isNull())
                    id = "";
            }
        }
        // The first exercise with this file name decides, even one without an id.
        break;
    }
    mark->UID = ids.join(u'.');
    sendNotification(SCORE_WRITE, mark);
}

} // namespace vindemar
