/*
 * Plugs exercises into two general mechanisms: the facade's table from notification to command,
 * and the loader's hook for building documents. Both functions only register; a command runs when
 * its notification is sent, and an exercise is built when the loader calls the hook.
 */
#include "exercise/Exercises.h"

#include "exercise/ExerciseCommands.h"
#include "exercise/NavigationCommands.h"
#include "services/documents/XHTMLProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

void registerExercise(Facade& facade)
{
    using namespace JXNotifications;
    facade.registerCommands({
        commandFor<ExerciseStartCommand>(EXERCISE_START),
        commandFor<ExerciseStopCommand>(EXERCISE_STOP),
        commandFor<ExerciseTryAgainCommand>(EXERCISE_TRY_AGAIN),
        commandFor<QuestionStringAnswerCommand>(QUESTION_STRING_ANSWER),
        commandFor<QuestionNodeAnswerCommand>(QUESTION_NODE_ANSWER),
        commandFor<QuestionIncorrectAnswerCommand>(QUESTION_INCORRECT_ANSWER),
        commandFor<QuestionClearCommand>(QUESTION_CLEAR),
        commandFor<ExerciseShowNextCommand>(EXERCISE_SHOW_NEXT),
        commandFor<ExerciseShowPreviousCommand>(EXERCISE_SHOW_PREVIOUS),
        commandFor<ExerciseShowOffsetCommand>(EXERCISE_SHOW_OFFSET),
        commandFor<ExerciseRestartCommand>(EXERCISE_RESTART),
        commandFor<ExercisePrintCommand>(EXERCISE_PRINT),
        commandFor<WordClickCommand>(WORD_CLICK),
        commandFor<PdfShowCommand>(PDF_SHOW),
    });
}

void openExercisesWith(XHTMLProxy& loader)
{
    // Setting the hook replaces an earlier one. The lambda captures nothing, so it can outlive
    // this call and serve any number of documents.
    loader.createExercise = [](const xml::Node& root, const HrefPtr& href) {
        return std::make_shared<Exercise>(root, href);
    };
}

} // namespace vindemar
