#pragma once

class QQmlEngine;

namespace vindemar {

/// Registers "Vindemar.Unit": the board, the widgets' chrome and text, for the skins of units.
void registerUnitTypes();

} // namespace vindemar
