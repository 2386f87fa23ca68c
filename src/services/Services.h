#pragma once

namespace vindemar {

class Facade;

/// Registers the proxies of this folder, which find each other through the facade.
void registerServiceProxies(Facade& facade);

} // namespace vindemar
