/*
 * Passes the open menu's href to the analysis screen at registration; without a menu or a view it
 * sets nothing.
 */
#include "progress/ProgressAnalysisMediator.h"

#include "services/menu/OrvelProxy.h"

namespace vindemar {

ProgressAnalysisMediator::ProgressAnalysisMediator(QString name, ProgressAnalysisView* view)
    : OrvelMediator(std::move(name), view)
{
}

void ProgressAnalysisMediator::onRegister()
{
    OrvelMediator::onRegister();
    if (const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML(); menu && view())
        view()->setHref(menu->href());
}

} // namespace vindemar
