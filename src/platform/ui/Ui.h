#pragma once

class QQmlEngine;

namespace vindemar {

/// Makes the toolkit's types, theme and shared controls known to QML as "Vindemar.Ui", and lets
/// components made from C++ find their skins through the engine.
void registerUiTypes(QQmlEngine& engine);

} // namespace vindemar
