#pragma once

#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

namespace vindemar {

/// The screen that the application skin keeps for a lost network. It has nothing of its own to show.
class NoNetworkView : public OrvelView {
    Q_OBJECT

public:
    using OrvelView::OrvelView;
};

class NoNetworkMediator : public OrvelMediator {
public:
    using OrvelMediator::OrvelMediator;
};

} // namespace vindemar
