#pragma once

// The commands that take the learner away from the exercise under way: to another exercise of the unit,
// back to its beginning, or out to a print page, a dictionary or a PDF.

#include "platform/messaging/Command.h"
#include "services/documents/Href.h"

namespace vindemar {

class ExerciseShowNextCommand : public Command {
public:
    void execute();
};

class ExerciseShowPreviousCommand : public Command {
public:
    void execute();
};

/// Moves so many exercises along the unit, or back up to the unit past either end, once the learner
/// agrees to leave.
class ExerciseShowOffsetCommand : public Command {
public:
    void execute(const int& offset, const QString& type);
};

/// Selects the exercise under way again, so that it starts afresh.
class ExerciseRestartCommand : public Command {
public:
    void execute(const NoBody&, const QString& type);
};

/// Opens the service's printable page of an exercise.
class ExercisePrintCommand : public Command {
public:
    void execute(const HrefPtr& href);

    static QString printAddress(const QString& remoteGateway, const Href& href);
};

/// Looks a word up in the online dictionary while Control is held down.
class WordClickCommand : public Command {
public:
    void execute(const QString& word);

    /// The template's first "{{word}}" becomes the word, escaped.
    static QString dictionaryAddress(const QString& word);
};

/// Opens a PDF of the course and counts it as done.
class PdfShowCommand : public Command {
public:
    void execute(const HrefPtr& href);
};

} // namespace vindemar
