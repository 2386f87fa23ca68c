#include "shell/OrvelFacade.h"

#include "platform/core/Clock.h"
#include "platform/core/TypeName.h"
#include "platform/messaging/Mediator.h"
#include "platform/messaging/StateMachine.h"
#include "platform/ui/Display.h"

#include <QQuickItem>

namespace vindemar {

OrvelFacade::OrvelFacade()
{
    connect(&Display::notice(), &Display::added, this, [this](QQuickItem* view) { onViewAdded(view); });
    connect(&Display::notice(), &Display::removed, this, [this](QQuickItem* view) { onViewRemoved(view); });
}

OrvelFacade::~OrvelFacade()
{
    disconnect(&Display::notice(), nullptr, this, nullptr);
    // The base class deletes the mediators next, and a view that one of them owns goes with it: its
    // going must not call back into this part, which is gone by then.
    for (auto view = m_mediatorNameByView.keyBegin(); view != m_mediatorNameByView.keyEnd(); ++view)
        disconnect(*view, &QObject::destroyed, this, nullptr);
}

QString OrvelFacade::shortTypeName(const std::type_info& type)
{
    const QString qualified = qualifiedTypeName(type);
    return qualified.mid(qualified.lastIndexOf('.') + 1);
}

void OrvelFacade::onViewAdded(QQuickItem* view)
{
    if (!view || m_mediatorNameByView.contains(view))
        return;
    const auto found = m_mediatorClassByViewClass.constFind(view->metaObject());
    if (found == m_mediatorClassByViewClass.cend())
        return;

    const QString name = uniqueName(found->name);
    std::unique_ptr<Mediator> mediator = found->make(name, view);
    Logger(typeid(*this))
        .info("Auto-mediating with mediator {0} (unique mediator name={1})", found->name, name);
    m_mediatorNameByView.insert(view, name);
    // A view that goes without leaving the display first takes its mediator with it.
    connect(view, &QObject::destroyed, this, [this, view] { onViewRemoved(view); });
    registerMediator(std::move(mediator));
}

void OrvelFacade::onViewRemoved(QQuickItem* view)
{
    const auto found = m_mediatorNameByView.constFind(view);
    if (found == m_mediatorNameByView.cend())
        return;
    const QString& name = *found;
    m_mediatorNameByView.erase(found);
    disconnect(view, &QObject::destroyed, this, nullptr);
    Logger(typeid(*this)).info("Removing mediator {0}", name);
    removeMediator(name);
}

Mediator* OrvelFacade::mediatorOf(QQuickItem* view) const
{
    const auto found = m_mediatorNameByView.constFind(view);
    return found == m_mediatorNameByView.cend() ? nullptr : retrieveMediator(*found);
}

QString OrvelFacade::uniqueName(const QString& className) const
{
    // Views of one class often join within the same millisecond.
    const QString stem = className + QString::number(Clock::current().millisecondsSinceEpoch());
    QString name = stem;
    for (int clash = 1; hasMediator(name); ++clash)
        name = QString("%1_%2").arg(stem).arg(clash);
    return name;
}

void OrvelFacade::send(const Notification& notification)
{
    if (!notification.name().startsWith(StateMachine::NOTES))
        Facade::send(Notification(StateMachine::ACTION, NoBody{}, notification.name()));
    Facade::send(notification);
}

} // namespace vindemar
