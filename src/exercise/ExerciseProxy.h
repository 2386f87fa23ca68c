#pragma once

#include "exercise/ExerciseBodies.h"
#include "platform/core/Timer.h"
#include "platform/messaging/Proxy.h"
#include "services/records/Score.h"

#include <vector>

namespace vindemar {

/// One run of an exercise: what the learner has answered at each target, what counts for the mark, the
/// mark itself, the score band, and whether leaving would lose anything.
///
/// It is registered under the exercise's uid from the start of the run to its end.
class ExerciseProxy : public Proxy, public ExerciseRun {
public:
    static QString NAME(const Exercise& exercise) { return exercise.uid(); }

    explicit ExerciseProxy(ExercisePtr exercise);
    ~ExerciseProxy() override;

    /// Null once the proxy has been removed.
    const ExercisePtr& exercise() const { return m_exercise; }

    /// Notes the time and starts the auto-mark timer that the model asks for.
    void startExercise();
    /// Milliseconds since the start.
    qint64 duration() const;

    bool exerciseMarked() const { return m_exerciseMarked; }
    bool exerciseMarkWritten() const { return m_exerciseMarkWritten; }
    void exerciseMarkWasWritten() { m_exerciseMarkWritten = true; }
    bool isDelayedMarking() const { return m_exercise && m_exercise->isDelayedMarking(); }

    /// False when the learner has first to be asked, which the warning that this sends does; it carries
    /// the notification, to be sent again should the learner leave all the same.
    bool attemptToLeaveExercise(const Notification& notification);

    /// The question's map, made empty on first use. These and every other operation on answers throw once
    /// the proxy has been removed.
    AnswerMap& getSelectedAnswerMap(const QuestionPtr& question);
    AnswerMap& getMarkableAnswerMap(const QuestionPtr& question);
    /// Each question that has a selected map, in the order that they were first asked for.
    QList<std::pair<QuestionPtr, AnswerMap*>> getAllSelectedAnswerMaps() const;

    void questionAnswer(const QuestionPtr& question, const AnswerPtr& answer, const xml::Node& key = {},
                        bool disabled = false);
    void questionClear(const QuestionPtr& question, const xml::Node& key = {}, bool disabled = false);
    /// A click outside every target, where the exercise counts it as wrong.
    void questionIncorrectAnswer();

    /// The correct answers that showing the answers puts into the targets that lack one.
    AnswerMap getCorrectAnswerMap(const QuestionPtr& question);

    /// Marks the exercise unless it is marked. Null without a model, or when its stylesheet failed.
    ExerciseMarkPtr getExerciseMark();
    /// Lets the learner try again with the answers as they are.
    void unmarkExercise();

    bool hasQuestionFeedback() const;
    bool hasExerciseFeedback();
    void showExerciseFeedback();

    /// Sends the mark to be written with this run's duration and the exercise's identifier. When the menu
    /// does not list the exercise exactly once, that is logged and nothing is sent.
    bool writeScore(const ExerciseMarkPtr& mark);

protected:
    void onRegister() override;
    void onRemove() override;

private:
    using AnswerMaps = std::vector<std::pair<QuestionPtr, std::unique_ptr<AnswerMap>>>;

    const Exercise& requireExercise() const;
    static AnswerMap& mapOf(AnswerMaps& maps, const QuestionPtr& question);
    void markAnswer(const QuestionPtr& question, const xml::Node& key, AnswerPtr answer);
    /// The band for the mark, and the percentage that chose it.
    std::pair<FeedbackPtr, qint32> exerciseFeedback();
    /// The part of a question's mark that the learner did not get.
    static qint32 missedOf(const Question& question, qint32 counted);

    ExercisePtr m_exercise;
    AnswerMaps m_selectedAnswerMaps;
    AnswerMaps m_markableAnswerMaps;
    bool m_exerciseMarked = false;
    bool m_exerciseMarkWritten = false;
    ExerciseMarkPtr m_mark;
    quint32 m_incorrectOffset = 0;
    qint64 m_startTime = 0;
    std::unique_ptr<Timer> m_autoMarkTimer;
};

} // namespace vindemar
