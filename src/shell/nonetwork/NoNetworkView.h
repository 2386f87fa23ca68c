#pragma once

#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The screen that the application skin keeps for a lost network. It has nothing of its own to show.
class NoNetworkView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT

public:
    using OrvelView::OrvelView;
};

class NoNetworkMediator : public OrvelMediator {
public:
    using OrvelMediator::OrvelMediator;
};

} // namespace vindemar
