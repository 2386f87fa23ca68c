#pragma once

#include "shell/OrvelMediator.h"
#include "shell/error/ErrorView.h"

namespace vindemar {

/// Gives the error pop-up its configuration and texts; the pop-up asks nothing more.
class ErrorMediator : public OrvelMediator {
public:
    ErrorMediator(QString name, ErrorView* view)
        : OrvelMediator(std::move(name), view)
    {
    }
};

} // namespace vindemar
