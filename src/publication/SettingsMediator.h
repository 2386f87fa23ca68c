#pragma once

#include "publication/SettingsView.h"
#include "shell/OrvelMediator.h"

class QQmlEngine;

namespace vindemar {

class OrvelFacade;

/// Gives the publication settings screen the open course's menu and the teacher's learner groups, saves
/// the course when the screen has merged its edits, asks for welcome e-mails, and leaves on Back.
///
/// The player maps no mediator to the screen; a host that offers it calls `registerPublicationScreen`.
class SettingsMediator : public OrvelMediator {
public:
    SettingsMediator(QString name, SettingsView* view);

protected:
    void onRegister() override;
};

/// Pairs the screen with its mediator in a facade.
void registerPublicationScreen(OrvelFacade& facade);
/// The screen's and the calendar's QML types and skins.
void registerPublicationSkins(QQmlEngine& engine);

} // namespace vindemar
