#pragma once

class QQmlEngine;

namespace vindemar {

/// Pairs every screen with its skin, and makes the screens that skins contain known to QML.
void registerSkins(QQmlEngine& engine);

} // namespace vindemar
