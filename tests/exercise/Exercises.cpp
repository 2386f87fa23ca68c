/*
 * Plays the learner for tests by sending the notifications for typed, chosen and cleared answers
 * through a facade. The constructor registers the proxies and lays in a menu. Call start before
 * the other learner methods, as they all work on the exercise it stores.
 */
#include "tests/exercise/Exercises.h"

namespace vindemar::test {

ExerciseRuns::ExerciseRuns()
{
    // Must come before setMenu, which fetches this proxy.
    facade.registerProxy<OrvelProxy>();
    registerExercise(facade);
    setMenu(R"(<unit id="3"><exercise id="7" href="units/ex1.xml"/></unit>)");
}

void ExerciseRuns::setMenu(const QString& units)
{
    const QString text =
        R"(<orvel><head><script id="model" type="application/xml"><menu id="10"><course id="2">)" + units
        + "</course></menu></script></head><body/></orvel>";
    auto& orvel = facade.proxy<OrvelProxy>();
    orvel.setMenuXHTML({});
    orvel.setMenuXHTML(std::make_shared<XHTML>(
        xml::parse(text), std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", "content")));
}

ExerciseProxy& ExerciseRuns::start(const ExercisePtr& exercise)
{
    // Stored before sending, because run looks the proxy up by this exercise's uid as soon as the
    // notification returns.
    m_exercise = exercise;
    facade.sendNotification(EXERCISE_START, exercise);
    return run();
}

ExerciseProxy& ExerciseRuns::run() const
{
    auto* run = facade.retrieveProxy<ExerciseProxy>(m_exercise->uid());
    if (!run)
        throw Error("The exercise is not running");
    return *run;
}

QuestionPtr ExerciseRuns::question(int index) const
{
    return m_exercise->model()->questions().at(index);
}

void ExerciseRuns::type(int index, const QString& gap, const QString& text)
{
    facade.sendNotification(QUESTION_STRING_ANSWER, {m_exercise, question(index), text, node(gap)});
}

// The id picks the answer and the target picks the key node. With id "a1" and target "g1" the key
// is g1; with an empty target it is a1 itself.
void ExerciseRuns::choose(int index, const QString& id, const QString& target)
{
    const QuestionPtr chosen = question(index);
    for (const AnswerPtr& answer : chosen->answers()) {
        // Answers of other kinds give null here and are passed over.
        const auto nodeAnswer = std::dynamic_pointer_cast<NodeAnswer>(answer);
        if (nodeAnswer && nodeAnswer->source() == id) {
            const xml::Node key = node(target.isEmpty() ? id : target);
            return facade.sendNotification(QUESTION_NODE_ANSWER, {m_exercise, chosen, nodeAnswer, key,
                                                                  XHTML::hasClass(key, "disabled")});
        }
    }
    throw Error("No answer of that question is the node " + id);
}

void ExerciseRuns::clear(int index, const QString& gap)
{
    facade.sendNotification(QUESTION_CLEAR, {m_exercise, question(index), node(gap)});
}

} // namespace vindemar::test
