#pragma once

#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/documents/XHTMLProxy.h"
#include "services/login/LoginProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/CommonNotifications.h"
#include "services/notifications/JXNotifications.h"
#include "services/sessions/ProgressProxy.h"
#include "tests/support/Listener.h"
#include "tests/support/online/Online.h"
#include "tests/support/online/RecordingFacade.h"

namespace vindemar::test {

using namespace CommonNotifications;
using namespace JXNotifications;
using namespace std::chrono_literals;

/// The services without an application around them, talking to the stand-in.
class Services : public Online {
protected:
    Services() { restart(); }

    /// Begins a new run of the player. Only what is stored outside it stays.
    void restart();

    /// The steps of start-up, each with those before it. They forget what was sent meanwhile.
    void loadCopy();
    void loadAccount();
    void startSession();

    /// Each waits for the answer, and returns the names of the notifications that it led to.
    QStringList logIn(const UserDetails& details = {.email = LearnerEmail, .password = LearnerPassword},
                      double option = Config::LOGIN_BY_EMAIL);
    QStringList outcome();

    template <typename P>
    P& the() const
    {
        return facade->proxy<P>();
    }
    Config& config() const { return the<ConfigProxy>().getConfig(); }

    /// The files in the sandbox and the lines of the log that hold this text.
    QStringList tracesOf(const QString& secret) const;

    std::optional<RecordingFacade> facade;
};

/// An exercise without an engine behind it.
struct PlainExercise : ExerciseDocument {
    using ExerciseDocument::ExerciseDocument;

    QString uid() const override { return "exercise-1"; }
};

} // namespace vindemar::test
