/*
 * Gives the facade the service proxies by type alone; no instance is passed in or kept here. A new
 * proxy of this folder needs its header included and a line of its own below to be registered with
 * the others.
 */
#include "services/Services.h"

#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/data/DataProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/host/HostlinkProxy.h"
#include "services/host/SCORMProxy.h"
#include "services/login/LoginProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/sessions/ProgressProxy.h"

namespace vindemar {

void registerServiceProxies(Facade& facade)
{
    facade.registerProxy<OrvelProxy>();
    facade.registerProxy<ConfigProxy>();
    facade.registerProxy<XHTMLProxy>();
    facade.registerProxy<LoginProxy>();
    facade.registerProxy<ProgressProxy>();
    facade.registerProxy<CopyProxy>();
    facade.registerProxy<HostlinkProxy>();
    facade.registerProxy<DataProxy>();
    facade.registerProxy<SCORMProxy>();
}

} // namespace vindemar
