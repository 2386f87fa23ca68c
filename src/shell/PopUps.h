#pragma once

namespace vindemar {

class Facade;
class OrvelFacade;

/// The error and warning pop-ups: their views' mediators and skins.
void registerPopUpViews(OrvelFacade& facade);
/// The commands that open pop-ups, and the one that closes them all.
void registerPopUpCommands(Facade& facade);

} // namespace vindemar
