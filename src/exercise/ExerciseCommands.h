#pragma once

// The commands that start and stop a run of an exercise and hand the learner's answers to its proxy.

#include "exercise/ExerciseBodies.h"
#include "platform/messaging/Command.h"

namespace vindemar {

class ExerciseProxy;

/// Ends any run that is under way, then starts one of this exercise.
class ExerciseStartCommand : public Command {
public:
    void execute(const ExercisePtr& exercise);
};

/// Ends the run under way. An exercise that is marked as it goes has its score written here.
class ExerciseStopCommand : public Command {
public:
    void execute();

private:
    void writeScore(ExerciseProxy& run, const Exercise& exercise);
};

/// Unmarks the exercise under way and keeps its answers.
class ExerciseTryAgainCommand : public Command {
public:
    void execute();
};

/// Matches typed text with the question's answers, or makes an answer of it that matches none.
class QuestionStringAnswerCommand : public Command {
public:
    void execute(const QuestionStringAnswer& body);

    static AnswerPtr answerFor(const Question& question, const QString& typed, bool isCaseSensitive);
};

class QuestionNodeAnswerCommand : public Command {
public:
    void execute(const QuestionNodeAnswer& body);
};

class QuestionIncorrectAnswerCommand : public Command {
public:
    void execute(const ExercisePtr& exercise);
};

class QuestionClearCommand : public Command {
public:
    void execute(const QuestionTarget& body);
};

} // namespace vindemar
