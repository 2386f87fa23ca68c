/*
 * Lists the open course's units and the current unit's widgets, saves the course through the
 * service and reports edits to it. The course itself is not stored here: it is read out of the
 * menu document that OrvelProxy holds, which may be null. After a menu has loaded,
 * updateCurrentCourse() rebuilds the lists, and courseStart() keeps the session alive until
 * courseEnd(). The two load hooks move the change watcher from the old menu to the new one.
 */
#include "services/course/CourseProxy.h"

#include "platform/core/Logger.h"
#include "services/documents/XHTML.h"
#include "services/menu/MenuTransforms.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"

namespace vindemar {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace VindemarNotifications;

namespace {

constexpr auto CourseSelector = "script#model[type='application/xml'] course";

} // namespace

CourseProxy::CourseProxy()
    : ServiceProxy(NAME)
    , m_watcher([this](const XMLChangeWatcherEvent& event) { onXmlChange(event); })
    , m_sessionTimer(Timer::Mode::Repeating, SessionUpdatePeriod, [this] { onSessionTick(); })
{
}

CourseProxy::~CourseProxy() = default;

const std::shared_ptr<XHTML>& CourseProxy::currentCourse() const
{
    return proxy<OrvelProxy>().menuXHTML();
}

// Selected afresh at each call, since a reloaded menu is a new tree and a kept node would belong
// to the old one. Without a menu the node is null.
xml::Node CourseProxy::course() const
{
    const auto& menu = currentCourse();
    return menu ? menu->selectOne(CourseSelector) : xml::Node();
}

QString CourseProxy::courseID() const
{
    return course().attribute("id");
}

void CourseProxy::setCurrentUnit(const xml::Node& unit)
{
    m_currentUnit = unit;
    // Null without a unit, in which case widgetAdd() and widgetDelete() log an error and do
    // nothing else.
    m_widgetCollection = unit ? ElementList::childrenOf(unit) : nullptr;
    emit widgetCollectionChanged();
}

void CourseProxy::updateCurrentCourse()
{
    const xml::Node courseElement = course();
    m_unitCollection = ElementList::childrenOf(courseElement, "unit");
    emit unitCollectionChanged();

    // A menu loaded again is a new tree: the unit on show is found in it by its id.
    if (!m_currentUnit)
        return;
    const xml::NodeList units = courseElement.children("unit");
    // Without ids there is nothing to match by, so the current unit is left alone.
    if (std::none_of(units.begin(), units.end(),
                     [](const xml::Node& unit) { return unit.hasAttribute("id"); }))
        return;
    const QString id = m_currentUnit.attribute("id");
    const auto same = std::find_if(units.begin(), units.end(),
                                   [&](const xml::Node& unit) { return unit.attribute("id") == id; });
    // With unit "7" current, the new tree's "7" takes its place and its widgets are listed afresh.
    // If "7" is gone, both the unit and the widget list become null.
    setCurrentUnit(same == units.end() ? xml::Node() : *same);
}

void CourseProxy::courseStart()
{
    m_sessionTimer.start();
}

void CourseProxy::courseEnd()
{
    m_sessionTimer.stop();
}

void CourseProxy::onSessionTick()
{
    // A tick that finds no menu is passed over, and the timer keeps running.
    if (currentCourse())
        call("courseSessionUpdate", {courseID()});
}

void CourseProxy::widgetAdd(const xml::Node& widget)
{
    if (!m_widgetCollection) {
        log().error("Attempted to add a widget with no widget collection");
        return;
    }
    log().info("Adding widget {0}", widget.toXMLString());
    m_widgetCollection->append(widget);
}

void CourseProxy::widgetDelete(const xml::Node& widget)
{
    if (!m_widgetCollection) {
        log().error("Attempted to delete a widget with no widget collection");
        return;
    }
    log().info("Deleting widget {0}", widget.toXMLString());
    m_widgetCollection->removeAt(m_widgetCollection->indexOf(widget));
}

QString CourseProxy::courseText() const
{
    const auto& menu = currentCourse();
    if (!menu)
        return {};
    // The course is saved as authored: the figures of whoever has it open stay out of it.
    const xml::Node authored = menu->xml().copy();
    // Must work on the copy: the same removal on the menu's own tree would take the progress away
    // from the course on show.
    removeLearnerProgress(authored);
    // The document drops its namespace declaration when it loads; the service wants it back.
    QString text = authored.toXMLString();
    const qsizetype root = text.indexOf("<orvel>");
    // 7 is the length of the bare root tag, which is replaced whole.
    if (root >= 0)
        text.replace(root, 7, "<orvel xmlns=\"http://www.w3.org/1999/xhtml\">");
    return text;
}

CallToken CourseProxy::courseCreate(const amf::Value& course)
{
    return call("courseCreate", {course});
}

// An empty result means that no call was made. Otherwise the whole course is sent, with an empty
// file name if the menu has no href.
std::optional<CallToken> CourseProxy::courseSave()
{
    const auto& menu = currentCourse();
    if (!menu) {
        log().error("Attempted to save when there was no currentCourse set");
        return std::nullopt;
    }
    return call("courseSave", {menu->href() ? menu->href()->filename : QString(), courseText()});
}

CallToken CourseProxy::courseDelete(const xml::Node& course)
{
    return call("courseDelete", {amf::Xml{course.toXMLString()}});
}

CallToken CourseProxy::sendWelcomeEmail(const xml::Node& course, double groupID)
{
    return call("sendWelcomeEmail", {amf::Xml{course.toXMLString()}, groupID});
}

bool CourseProxy::handleResult(const QString& operation, const amf::Value& result)
{
    // These replies carry nothing to pass on, but they still count as handled.
    if (operation == "courseSessionUpdate" || operation == "sendWelcomeEmail")
        return true;
    if (operation == "courseCreate")
        sendNotification(COURSE_CREATED, result);
    else if (operation == "courseSave")
        sendNotification(COURSE_SAVED, result);
    else if (operation == "courseDelete")
        sendNotification(COURSE_DELETED, result);
    else
        return false;
    return true;
}

void CourseProxy::onDelegateFault(const QString& operation, const amf::Fault& fault)
{
    sendNotification(TRACE_ERROR, operation + ": " + fault.message);
    // The text is built from the menu as it stands when the fault arrives, and is empty without
    // one.
    sendNotification(COURSE_SAVE_ERROR, courseText());
}

// The old tree has to be let go while currentCourse() still returns it. Once the new menu is in
// place, afterXHTMLLoad() reads currentCourse() again and watches that one. Loads of other
// document types leave the watcher alone.
void CourseProxy::beforeXHTMLLoad(Facade&, const HrefPtr& href)
{
    const auto& menu = currentCourse();
    if (href && href->type == Href::MENU_XHTML && menu)
        m_watcher.unwatch(menu->xml());
}

void CourseProxy::afterXHTMLLoad(Facade&, const HrefPtr& href)
{
    const auto& menu = currentCourse();
    if (href && href->type == Href::MENU_XHTML && menu)
        m_watcher.watch(menu->xml());
}

void CourseProxy::onXmlChange(const XMLChangeWatcherEvent& event)
{
    // The free layout writes each widget's height back; that is no change of the course.
    if (event.changeType == "attributeChanged" && event.value == "layoutheight")
        return;
    // A node event whose value equals its detail is taken as a write that changed nothing, so it
    // does not mark the course dirty.
    if (event.changeType == "nodeChanged" && event.value == event.detail)
        return;
    sendNotification(ITEM_DIRTY, "xhtml");
}

} // namespace vindemar
