#pragma once

namespace vindemar {

class OrvelFacade;

/// The recorder's commands and the mediators of its two views.
void registerRecorder(OrvelFacade& facade);
/// The recorder's QML types, "Vindemar.Recorder", and its skins.
void registerRecorderSkins();

} // namespace vindemar
