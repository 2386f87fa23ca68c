/*
 * Shows the view that an exercise asks for inside a host screen, using a table of factories filled
 * by name. A new document first removes the view of the previous one; then the view name is looked
 * up, and the view made for it is configured, sized and put into the content group, whose size it
 * follows from then on. The mediator sends the start and stop notifications for the exercise,
 * except in print mode.
 */
#include "exercise/DynamicView.h"

#include "exercise/Exercise.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "services/notifications/JXNotifications.h"

#include <map>

namespace vindemar {

namespace {

std::map<QString, HostedViews::Make>& hostedViews()
{
    // Built on first use, so that add can already be called while static objects elsewhere are
    // being initialised.
    static std::map<QString, HostedViews::Make> views;
    return views;
}

Logger hostLog()
{
    return Logger(typeid(DynamicView));
}

} // namespace

void HostedViews::add(const QString& qualifiedName, Make make)
{
    hostedViews()[qualifiedName] = std::move(make);
}

QObject* HostedViews::make(const QString& name)
{
    const auto& views = hostedViews();
    if (const auto found = views.find(name); found != views.end())
        return found->second ? found->second() : nullptr;
    // The full name had no match, so only the last parts are compared: "XHTMLExerciseView" finds
    // "vindemar.exercise.XHTMLExerciseView", and so does the same class name under another
    // package. If several rows share the last part, the first in name order answers.
    const QString className = name.section('.', -1);
    for (const auto& [qualified, make] : views) {
        if (qualified.section('.', -1) == className)
            return make ? make() : nullptr;
    }
    return nullptr;
}

DynamicView::DynamicView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("dynamicView");
    setOpaqueBackground(Qt::white);
    contentGroup.whenAdded([this](QQuickItem& group) {
        connectGuarded(&group, &QQuickItem::widthChanged, this, [this] { fit(); });
        connectGuarded(&group, &QQuickItem::heightChanged, this, [this] { fit(); });
    });
}

DynamicView::~DynamicView()
{
    clearContent();
}

QString DynamicView::viewName() const
{
    const auto* exercise = qobject_cast<const Exercise*>(m_xhtml.get());
    if (!exercise)
        return {};
    if (exercise->hasModel() && !exercise->model()->view().isEmpty())
        return exercise->model()->view();
    return DEFAULT_VIEW;
}

void DynamicView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    OrvelView::updateViewFromXHTML(xhtml);
    clearContent();
    host();
}

void DynamicView::clearContent()
{
    if (!m_hosted)
        return;
    // The member is cleared before the view is taken apart, so that code running during the
    // removal finds no hosted view.
    OrvelView* hosted = m_hosted;
    m_hosted = nullptr;
    hosted->setParentItem(nullptr);
    delete hosted;
    emit hostedViewChanged();
}

void DynamicView::host()
{
    const QString name = viewName();
    if (name.isEmpty() || !contentGroup)
        return;
    QObject* made = HostedViews::make(name);
    if (!made)
        return hostLog().error("No view is registered under the name {0}", name);
    auto* view = qobject_cast<OrvelView*>(made);
    if (!view) {
        delete made;
        return hostLog().error("The view named {0} is not a screen that can show an exercise", name);
    }
    // What the view shows and how are settled before it joins the display, which makes its skin.
    view->setMedia(media());
    view->setHref(href());
    view->setParent(this);
    // Set before fit, which sizes only the view held here; the view thus has its size when it
    // joins the display.
    m_hosted = view;
    fit();
    view->setParentItem(contentGroup.get());
    emit hostedViewChanged();
}

void DynamicView::fit()
{
    if (m_hosted && contentGroup)
        m_hosted->setSize(contentGroup->size());
}

DynamicMediator::DynamicMediator(QString name, DynamicView* view)
    : OrvelMediator(std::move(name), view)
{
}

void DynamicMediator::onRegister()
{
    OrvelMediator::onRegister();
    // Remembered so that onRemove can decide without asking a view.
    m_isPrint = view() && view()->media() == "print";
}

void DynamicMediator::onRemove()
{
    OrvelMediator::onRemove();
    if (!m_isPrint)
        sendNotification(JXNotifications::EXERCISE_STOP);
}

void DynamicMediator::onXHTMLReady(const XHTMLPtr& xhtml)
{
    // A null document fails this cast as well and ends in the same error.
    auto exercise = std::dynamic_pointer_cast<Exercise>(xhtml);
    if (!exercise)
        throw Error("Dynamic view was invoked on something that was not an Exercise");
    if (view() && view()->media() != "print")
        sendNotification(JXNotifications::EXERCISE_START, exercise);
}

} // namespace vindemar
