/*
 * Starts and ends runs of an exercise and passes the learner's answers to the run's ExerciseProxy.
 * The proxy is looked up by a name made from the exercise, so an answer for an exercise without a
 * registered run is dropped. The current exercise in OrvelProxy and the registered proxy belong
 * together: a start sets the first and then registers the second, and a stop takes them away in
 * the same order. Typed text is first turned into an answer and then goes to the same proxy method
 * as a chosen node.
 */
#include "exercise/ExerciseCommands.h"

#include "exercise/ExerciseProxy.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

#include <cmath>

namespace vindemar {

using namespace JXNotifications;

namespace {

ExerciseProxy* runOf(const Facade& facade, const ExercisePtr& exercise)
{
    return exercise ? facade.retrieveProxy<ExerciseProxy>(ExerciseProxy::NAME(*exercise)) : nullptr;
}

// Null when nothing is current and also when the current item is not an Exercise; the start
// command tells the two cases apart.
ExercisePtr currentExercise(const OrvelProxy& orvel)
{
    return std::dynamic_pointer_cast<Exercise>(orvel.currentExercise());
}

/// Only the space character: a tab or a line break that the learner typed is part of the answer.
QString withoutSpacesAround(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

void ExerciseStartCommand::execute(const ExercisePtr& exercise)
{
    auto& orvel = proxy<OrvelProxy>();
    // This comes before the null check, so a start without an exercise still ends what is under
    // way. An item that is no Exercise has no run here and is just cleared.
    if (const ExercisePtr running = currentExercise(orvel))
        sendNotification(EXERCISE_STOP, running);
    else if (orvel.currentExercise())
        orvel.setCurrentExercise({});
    if (!exercise)
        return log().error("Attempted to start an exercise without a document");

    orvel.setCurrentExercise(exercise);
    facade().registerProxy<ExerciseProxy>(exercise).startExercise();
    log().info("Exercise started - {0}", exercise->href() ? exercise->href()->toString() : QString("none"));
    sendNotification(EXERCISE_STARTED, exercise);
    sendNotification(ACTIVITY_TIMER_RESET);
}

void ExerciseStopCommand::execute()
{
    log().info("Exercise stopped");
    auto& orvel = proxy<OrvelProxy>();
    const ExercisePtr exercise = currentExercise(orvel);
    if (!exercise)
        return;

    // The score comes first because it needs the run's proxy, which is removed below. The local
    // pointer keeps the exercise alive for the last notification.
    if (ExerciseProxy* run = runOf(facade(), exercise))
        writeScore(*run, *exercise);
    orvel.setCurrentExercise({});
    facade().removeProxy(ExerciseProxy::NAME(*exercise));
    sendNotification(EXERCISE_STOPPED, exercise);
}

void ExerciseStopCommand::writeScore(ExerciseProxy& run, const Exercise& exercise)
{
    // Whatever goes wrong with the score, the run ends.
    try {
        if (exercise.hasQuestions())
            return;
        // No mark comes back for an exercise without a model or with a failed stylesheet, and then
        // no score is written.
        if (const ExerciseMarkPtr mark = run.getExerciseMark())
            run.writeScore(mark);
    } catch (const std::exception& failure) {
        log().error("The score of the exercise could not be made: {0}", messageOf(failure));
    }
}

void ExerciseTryAgainCommand::execute()
{
    if (ExerciseProxy* run = runOf(facade(), currentExercise(proxy<OrvelProxy>())))
        run->unmarkExercise();
}

AnswerPtr QuestionStringAnswerCommand::answerFor(const Question& question, const QString& typed,
                                                 bool isCaseSensitive)
{
    const QString text = withoutSpacesAround(typed);
    const auto same = [&](const QString& value) {
        return isCaseSensitive ? value == text : value.toLower() == text.toLower();
    };
    // The first match in list order wins. The listed object itself is returned, not a copy,
    // because markAnswer() recognises an answer it has already counted by its pointer.
    for (const AnswerPtr& answer : question.answers()) {
        if (const auto* listed = dynamic_cast<const TextAnswer*>(answer.get());
            listed && same(listed->value()))
            return answer;
    }

    // An answer of nobody's list: it scores nothing, and tells the learner what the question's feedback
    // for unexpected answers says.
    const xml::Node element = xml::Node::element("answer", {{"value", text}});
    const QString unmatched = question.unmatchedFeedbackSource();
    if (!unmatched.isEmpty()) {
        element.appendChild(xml::Node::element("feedback", {{"source", unmatched}}));
    } else if (!question.answers().isEmpty() && question.answers().first()->feedback()) {
        // The feedback of the first listed answer stands in when the question has none for
        // unmatched text.
        const Feedback& first = *question.answers().first()->feedback();
        const xml::Node feedback =
            element.appendChild(xml::Node::element("feedback", {{"source", first.source()}}));
        if (!std::isnan(first.width()))
            feedback.setAttribute("width", first.width());
    }
    return TextAnswer::create(element);
}

void QuestionStringAnswerCommand::execute(const QuestionStringAnswer& body)
{
    ExerciseProxy* run = runOf(facade(), body.exercise);
    if (!run || !body.question)
        return;
    // The exercise cannot be null here, since runOf() finds no run for a null one.
    const AnswerPtr answer = answerFor(*body.question, body.answerString, body.exercise->isCaseSensitive());
    run->questionAnswer(body.question, answer, body.key, body.disabled);
}

void QuestionNodeAnswerCommand::execute(const QuestionNodeAnswer& body)
{
    if (ExerciseProxy* run = runOf(facade(), body.exercise); run && body.question && body.nodeAnswer)
        run->questionAnswer(body.question, body.nodeAnswer, body.key, body.disabled);
}

void QuestionIncorrectAnswerCommand::execute(const ExercisePtr& exercise)
{
    if (ExerciseProxy* run = runOf(facade(), exercise))
        run->questionIncorrectAnswer();
}

void QuestionClearCommand::execute(const QuestionTarget& body)
{
    if (ExerciseProxy* run = runOf(facade(), body.exercise); run && body.question)
        run->questionClear(body.question, body.key, body.disabled);
}

} // namespace vindemar
