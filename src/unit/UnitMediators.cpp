/*
 * Connects the unit screen's views to the application. The board's mediator hands over the
 * course's present widgets on registration, then follows each change of the collection. The
 * header's mediator passes on each started unit.
 */
#include "unit/UnitMediators.h"

#include "services/course/CourseProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

namespace {

std::function<void()>& onBoardLeaves()
{
    // One function is shared by all unit mediators, and setting another replaces it. As a local
    // static it exists from the first call on, whatever the order of start-up.
    static std::function<void()> function;
    return function;
}

} // namespace

UnitMediator::UnitMediator(QString name, UnitView* view)
    : OrvelMediator(std::move(name), view)
{
}

void UnitMediator::setOnBoardLeaves(std::function<void()> function)
{
    onBoardLeaves() = std::move(function);
}

void UnitMediator::onRegister()
{
    OrvelMediator::onRegister();
    auto* unitView = viewAs<UnitView>();
    auto* course = facade().retrieveProxy<CourseProxy>();
    if (!unitView || !course)
        return;
    // The collection may have been there before this mediator, and no signal would announce it
    // now, so it is shown once by hand.
    unitView->setWidgetCollection(course->widgetCollection());
    follow(course, &CourseProxy::widgetCollectionChanged, [this, course] {
        if (auto* shown = viewAs<UnitView>())
            shown->setWidgetCollection(course->widgetCollection());
    });
}

void UnitMediator::onRemove()
{
    OrvelMediator::onRemove();
    // Calling an empty std::function throws, so a board without a function set leaves quietly.
    if (onBoardLeaves())
        onBoardLeaves()();
}

UnitHeaderMediator::UnitHeaderMediator(QString name, UnitHeaderView* view)
    : OrvelMediator(std::move(name), view)
{
    listen(JXNotifications::UNIT_STARTED, [this](const xml::Node& unit) {
        if (auto* header = viewAs<UnitHeaderView>())
            header->setUnit(unit);
    });
}

} // namespace vindemar
