#pragma once

class QQmlEngine;

namespace vindemar {

class OrvelFacade;
class ProgressView;

/// Registers the progress screens' QML types and pairs each with its skin.
void registerProgressTypes();

/// Gives each progress screen its mediator.
void mapProgressViews(OrvelFacade& facade);

/// A progress shell in a skin that offers all four screens, for trying the screens that the player's
/// own skin leaves out. The caller owns it and puts it on the display.
ProgressView* makeProgressWorkbench();

} // namespace vindemar
