/*
 * Holds the state of one run: what the learner has selected, which answers count, the number of
 * wrong clicks and the mark. Selections follow the screen and can change, while the first answer
 * counted at a target stays, so a later correction does not raise the score. Answers enter through
 * questionAnswer() and are counted at once, or under delayed marking when getExerciseMark() walks
 * the selections. The mark is kept until unmarkExercise(), and the feedback band and the written
 * score depend on it. Methods that record or mark answers throw when no exercise is set.
 */
#include "exercise/ExerciseProxy.h"

#include "platform/core/Clock.h"
#include "platform/core/Number.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"

#include <algorithm>
#include <cmath>

namespace vindemar {

using namespace JXNotifications;

namespace {

QString keyText(const xml::Node& key)
{
    return key ? key.toXMLString() : QString("none");
}

/// A band whose minimum is no number never applies, so it goes last.
bool isHigherBand(const FeedbackPtr& a, const FeedbackPtr& b)
{
    // Comparisons with NaN are false, so without the separate tests the sort would lack a
    // consistent order. Minimums of 50, NaN and 80 end up as 80, 50, NaN.
    const double first = a->min();
    const double second = b->min();
    if (std::isnan(second))
        return !std::isnan(first);
    return !std::isnan(first) && first > second;
}

} // namespace

ExerciseProxy::ExerciseProxy(ExercisePtr exercise)
    : Proxy(exercise ? NAME(*exercise) : QString())
    , m_exercise(std::move(exercise))
{
}

ExerciseProxy::~ExerciseProxy() = default;

void ExerciseProxy::onRegister()
{
    m_selectedAnswerMaps.clear();
    m_markableAnswerMaps.clear();
}

void ExerciseProxy::onRemove()
{
    // The timer's callback works on this proxy, so it is dropped together with the data of the
    // run.
    m_autoMarkTimer.reset();
    m_exercise.reset();
    m_selectedAnswerMaps.clear();
    m_markableAnswerMaps.clear();
}

const Exercise& ExerciseProxy::requireExercise() const
{
    if (!m_exercise)
        throw Error("Attempted to call a method in ExerciseProxy when no exercise was set");
    return *m_exercise;
}

void ExerciseProxy::startExercise()
{
    // Taken before the early returns, because duration() needs it in exercises without a timer
    // too.
    m_startTime = Clock::current().millisecondsSinceEpoch();
    const Model* model = m_exercise ? m_exercise->model() : nullptr;
    if (!model || !model->hasSettingParam("autoMarkTimeout"))
        return;

    const QVariant value = model->getSettingParam("autoMarkTimeout");
    // A flag becomes 1 or 0 and so never starts the timer. A setting that converts to 90 marks the
    // exercise after 90 seconds.
    const bool isFlag = value.typeId() == QMetaType::Bool;
    const qint32 seconds = isFlag ? qint32(value.toBool()) : toInt32(toNumber(value.toString()));
    if (seconds <= 1)
        return;
    m_autoMarkTimer = std::make_unique<Timer>(Timer::Mode::Once, std::chrono::seconds(seconds), [this] {
        // Asked when the timer fires, as the learner may have had the exercise marked in the
        // meantime.
        if (m_exercise && !m_exerciseMarked)
            sendNotification(MARKING_SHOW, m_exercise);
    });
    m_autoMarkTimer->start();
}

qint64 ExerciseProxy::duration() const
{
    return Clock::current().millisecondsSinceEpoch() - m_startTime;
}

bool ExerciseProxy::attemptToLeaveExercise(const Notification& notification)
{
    if (!m_exerciseMarked && exerciseDirty) {
        sendNotification(WARN_DATA_LOSS, notification, "lose_answers");
        return false;
    }
    // m_exerciseMarked has to be tested first: hasExerciseFeedback() logs an error when the
    // exercise is not marked.
    if (m_exerciseMarked && hasExerciseFeedback() && !exerciseFeedbackSeen) {
        sendNotification(WARN_DATA_LOSS, notification, "feedback_not_seen");
        return false;
    }
    return true;
}

AnswerMap& ExerciseProxy::mapOf(AnswerMaps& maps, const QuestionPtr& question)
{
    // Looking up an unknown question adds an empty map, so even a read creates an entry. The maps
    // sit behind unique pointers, which keeps returned references valid when more questions are
    // added.
    for (auto& [known, map] : maps) {
        if (known == question)
            return *map;
    }
    return *maps.emplace_back(question, std::make_unique<AnswerMap>()).second;
}

AnswerMap& ExerciseProxy::getSelectedAnswerMap(const QuestionPtr& question)
{
    requireExercise();
    return mapOf(m_selectedAnswerMaps, question);
}

AnswerMap& ExerciseProxy::getMarkableAnswerMap(const QuestionPtr& question)
{
    requireExercise();
    return mapOf(m_markableAnswerMaps, question);
}

QList<std::pair<QuestionPtr, AnswerMap*>> ExerciseProxy::getAllSelectedAnswerMaps() const
{
    QList<std::pair<QuestionPtr, AnswerMap*>> all;
    for (const auto& [question, map] : m_selectedAnswerMaps)
        all.append({question, map.get()});
    return all;
}

void ExerciseProxy::questionAnswer(const QuestionPtr& question, const AnswerPtr& answer, const xml::Node& key,
                                   bool disabled)
{
    const Exercise& exercise = requireExercise();
    const bool isDelayed = exercise.isDelayedMarking();

    if (!disabled) {
        if (!isDelayed)
            markAnswer(question, key, answer);

        AnswerMap& selected = getSelectedAnswerMap(question);
        // Has to be read before clear(). With option A chosen, a click on A clears the map and
        // puts nothing back, while a click on B clears it and puts B in.
        const bool wasThere = selected.containsKey(key);
        if (question->isMutuallyExclusive())
            selected.clear();
        // Choosing the chosen option again takes the choice back.
        if (!question->isSelectable() || !wasThere)
            selected.put(key, answer);

        const bool isSpotting = question->type() == Question::TARGET_SPOTTING_QUESTION;
        const bool hasDelayedParam = exercise.model() && exercise.model()->hasSettingParam("delayedMarking");
        // Spotted targets do not count as answers that could be lost, unless the exercise has the
        // setting. Its presence decides here, not its value.
        exerciseDirty = !(isSpotting && !hasDelayedParam);
        log().debug("Answered question {0} - {1} [result: {2}, score: {3}]", question->xml().toXMLString(),
                    answer->toXMLString(), answer->markingClass(), answer->score());
        // Sent after both maps are up to date, because the mediator reads the selection while
        // handling it.
        sendNotification(QUESTION_ANSWERED, {question, isDelayed});
    }

    // This stands outside the block above, so a disabled target still shows its feedback although
    // nothing is recorded. Under delayed marking feedback waits until the exercise is marked.
    if (answer->feedback() && (!isDelayed || m_exerciseMarked)) {
        const QList<AnswerPtr> correct = question->getCorrectAnswers();
        sendNotification(
            FEEDBACK_SHOW,
            {m_exercise, answer->feedback(),
             Substitutions{{"yourAnswer", answer->toReadableString(exercise)},
                           {"correctAnswer",
                            correct.isEmpty() ? QString("") : correct.first()->toReadableString(exercise)}}});
    }
}

void ExerciseProxy::markAnswer(const QuestionPtr& question, const xml::Node& key, AnswerPtr answer)
{
    requireExercise();
    AnswerMap& markable = getMarkableAnswerMap(question);

    // A listed answer counts at one target of a question only.
    if (const auto* text = dynamic_cast<const TextAnswer*>(answer.get());
        text && markable.values().contains(answer)) {
        xml::Node used = xml::Node::element("answer", {{"value", text->value()}, {"correct", "false"}});
        answer = TextAnswer::create(used);
    }

    // The first answer stays: one for the whole question if its answers exclude each other,
    // otherwise one for each target. A gap given "cat" and then "dog" keeps "cat" as the counted
    // answer.
    const bool counts = question->isMutuallyExclusive() ? markable.isEmpty() : !markable.containsKey(key);
    if (counts) {
        markable.put(key, answer);
        log().debug("Setting as markable question {0} = {1}", keyText(key), answer->toXMLString());
    }

    // Of a group of synonyms, only the first found counts as correct.
    const QString group = answer->synonymGroup();
    if (answer->markingClass() == Answer::CORRECT && !group.isNull()) {
        // This changes the question's own answer objects. With "big" and "large" in one group,
        // finding "big" makes a later "large" incorrect.
        for (const AnswerPtr& other : question->answers()) {
            if (other != answer && other->synonymGroup() == group)
                other->setCorrect(false);
        }
    }
}

void ExerciseProxy::questionClear(const QuestionPtr& question, const xml::Node& key, bool disabled)
{
    requireExercise();
    if (disabled)
        return;
    // The counted answer is left alone, so emptying a gap does not undo its mark.
    getSelectedAnswerMap(question).remove(key);
    log().debug("Cleared question {0}", question->xml().toXMLString());
}

void ExerciseProxy::questionIncorrectAnswer()
{
    requireExercise();
    ++m_incorrectOffset;
}

AnswerMap ExerciseProxy::getCorrectAnswerMap(const QuestionPtr& question)
{
    requireExercise();
    AnswerMap result;
    QList<AnswerPtr> correct = question->getCorrectAnswers();
    if (correct.isEmpty())
        return result;

    // Two passes follow. The first takes correct answers already in place off the list and
    // collects the open targets; the second deals out the rest in order. With a, b and c correct,
    // b in gap 1, gap 2 empty and gap 3 wrong, gap 2 is given a and gap 3 is given c.
    SourceNodes targets;
    if (question->isSelectable()) {
        if (const auto* first = dynamic_cast<const NodeAnswer*>(correct.first().get()))
            targets = first->getSourceNodes(*m_exercise);
    } else {
        targets = question->getSourceNodes();
    }
    if (!targets || targets->isEmpty()) {
        log().error("Unable to find any target nodes for question {0}", question->xml().toXMLString());
        return result;
    }

    AnswerMap& selected = getSelectedAnswerMap(question);
    AnswerMap& markable = getMarkableAnswerMap(question);
    xml::NodeList open;
    for (const xml::Node& target : std::as_const(*targets)) {
        const AnswerPtr chosen = selected.get(target);
        const bool isCorrect = chosen && chosen->markingClass() == Answer::CORRECT;
        // A gap answered wrongly at first and correctly later has the wrong answer in the markable
        // map. It is treated as open, and the late answer leaves the selection for good.
        if (isCorrect && !isDelayedMarking()) {
            const AnswerPtr counted = markable.get(target);
            if (!counted || counted->markingClass() != Answer::CORRECT) {
                // Found only on a later try, so it is shown as if it had not been.
                selected.remove(target);
                open.append(target);
                continue;
            }
        }
        if (isCorrect && correct.contains(chosen))
            correct.removeOne(chosen);
        else
            open.append(target);
    }

    for (const xml::Node& target : std::as_const(open)) {
        const AnswerPtr chosen = selected.get(target);
        // An answer that is not incorrect stays as the learner left it.
        if (chosen && chosen->markingClass() != Answer::INCORRECT)
            continue;
        if (correct.isEmpty())
            break;
        const AnswerPtr answer = correct.takeFirst();
        result.put(target, answer);
        // A group fills one target only, so its other synonyms must not be dealt to the next ones.
        if (const QString group = answer->synonymGroup(); !group.isNull())
            correct.removeIf([&group](const AnswerPtr& other) { return other->synonymGroup() == group; });
    }
    return result;
}

qint32 ExerciseProxy::missedOf(const Question& question, qint32 counted)
{
    const qint32 maximum = question.getMaximumPossibleScore();
    // With a maximum of 4 and 3 answers counted, 1 is missed; with 5 counted the result is 0, not
    // negative.
    return maximum > 0 ? std::max(0, maximum - counted) : 0;
}

ExerciseMarkPtr ExerciseProxy::getExerciseMark()
{
    const Exercise& exercise = requireExercise();
    // An exercise that the learner could not see has no mark, and so no score.
    if (!exercise.hasModel() || exercise.hasStylesheetFailed())
        return nullptr;
    if (m_exerciseMarked && m_mark)
        return m_mark;

    // Set before the notifications below, so that whoever handles them finds the exercise already
    // marked.
    m_exerciseMarked = true;
    m_exercise->setExerciseMarked(true);

    // What is on screen is marked, which under delayed marking is when the marks are first made.
    for (const auto& [question, map] : getAllSelectedAnswerMaps()) {
        // The keys are copied, so the loop does not depend on what handlers do to the map.
        const QList<xml::Node> keys = map->keys();
        for (const xml::Node& key : keys) {
            if (const AnswerPtr answer = map->get(key)) {
                markAnswer(question, key, answer);
                sendNotification(QUESTION_ANSWERED, {question, std::nullopt});
            }
        }
    }

    auto mark = std::make_shared<ExerciseMark>();
    for (const QuestionPtr& question : exercise.model()->questions()) {
        qint32 correct = 0;
        qint32 incorrect = 0;
        // Answers that are neither correct nor incorrect add to no count, and so do not reduce the
        // missed ones.
        for (const AnswerPtr& answer : getMarkableAnswerMap(question).values()) {
            const QString result = answer->markingClass();
            correct += result == Answer::CORRECT;
            incorrect += result == Answer::INCORRECT;
        }
        mark->correctCount = mark->correctCount() + correct;
        mark->incorrectCount = mark->incorrectCount() + incorrect;
        mark->missedCount = mark->missedCount() + missedOf(*question, correct + incorrect);
    }
    // Wrong clicks are added after the missed answers are worked out, so they do not make fewer
    // answers count as missed.
    mark->incorrectCount = toInt32(0.0 + mark->incorrectCount() + m_incorrectOffset);
    m_mark = mark;
    return m_mark;
}

void ExerciseProxy::unmarkExercise()
{
    // Both answer maps stay, so the next marking starts from the answers counted before. Dropping
    // the mark forces it to be worked out again.
    m_exerciseMarked = false;
    if (m_exercise)
        m_exercise->setExerciseMarked(false);
    m_mark.reset();
    exerciseFeedbackSeen = false;
}

bool ExerciseProxy::hasQuestionFeedback() const
{
    return m_exercise && m_exercise->model() && m_exercise->model()->hasQuestionFeedback();
}

std::pair<FeedbackPtr, qint32> ExerciseProxy::exerciseFeedback()
{
    if (!m_exerciseMarked || !m_mark || !m_exercise || !m_exercise->model()) {
        log().error("Attemped to get exercise feedback before an exercise was marked");
        return {};
    }
    QList<FeedbackPtr>& bands = m_exercise->model()->getExerciseFeedback();
    // Sorts the model's own list, highest minimum first, so the first band that fits is the right
    // one. With minimums 0, 50 and 80, a score of 65 passes over 80 and takes 50.
    std::ranges::stable_sort(bands, isHigherBand);

    // An exercise with nothing to count is treated as fully correct.
    const qint32 percent = m_mark->totalQuestions() > 0 ? m_mark->correctPercent() : 100;
    for (const FeedbackPtr& band : std::as_const(bands)) {
        if (band->min() <= percent)
            return {band, percent};
    }
    return {};
}

bool ExerciseProxy::hasExerciseFeedback()
{
    return exerciseFeedback().first != nullptr;
}

void ExerciseProxy::showExerciseFeedback()
{
    const auto [band, percent] = exerciseFeedback();
    if (band)
        sendNotification(FEEDBACK_SHOW,
                         {m_exercise, band, Substitutions{{"yourScore", QString::number(percent)}}});
}

bool ExerciseProxy::writeScore(const ExerciseMarkPtr& mark)
{
    const Exercise& exercise = requireExercise();
    // Without a UID nothing is sent, and the caller learns it from the false result.
    try {
        mark->UID = proxy<OrvelProxy>().getExerciseUID(exercise.href());
    } catch (const std::exception& failure) {
        log().error("The score is not written: {0}", messageOf(failure));
        return false;
    }
    // Milliseconds become whole seconds, with halves rounded up: 12500 gives 13.
    mark->duration = toInt32(roundHalfUp(duration() / 1000.0));
    sendNotification(SCORE_WRITE, mark);
    exerciseMarkWasWritten();
    return true;
}

} // namespace vindemar
