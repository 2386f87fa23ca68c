#pragma once

// The commands that load the configuration, the copy and the account, and change the interface language.

#include "platform/messaging/Command.h"

namespace vindemar {

/// Loads the file that the launch parameter "configFile" names, "config.xml" without one.
class ConfigLoadCommand : public Command {
public:
    void execute();
};

/// Asks for the copy in the language that the learner chose last, if they ever chose one.
class CopyLoadCommand : public Command {
public:
    static constexpr auto LANGUAGE_KEY = "languageCode";

    void execute();
};

class AccountLoadCommand : public Command {
public:
    void execute();
};

/// Keeps the learner's choice for the next run, and announces it.
class LanguageChangeCommand : public Command {
public:
    void execute(const QString& languageCode);
};

} // namespace vindemar
