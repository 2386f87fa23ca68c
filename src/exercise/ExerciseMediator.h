#pragma once

#include "exercise/ExerciseBodies.h"
#include "exercise/ExerciseEvents.h"
#include "shell/OrvelMediator.h"

#include <functional>

namespace vindemar {

class IExerciseView;

/// Turns what the learner does on the exercise screen into the notifications that record and mark it, and
/// shows on the screen what comes back. It keeps no state of its own.
class XHTMLExerciseMediator : public OrvelMediator {
public:
    XHTMLExerciseMediator(QString name, OrvelView* view);

    void onQuestionAnswer(const QuestionPtr& question, const AnswerOrString& answer, const xml::Node& key);
    void onQuestionClear(const QuestionPtr& question, const xml::Node& key);
    void onIncorrectQuestionAnswer();
    void onFeedbackShow(const FeedbackPtr& feedback);
    void onWordClick(const QString& word);
    void onHintShow(const QuestionPtr& question);

protected:
    void onRegister() override;
    void onRemove() override;
    void onXHTMLReady(const XHTMLPtr& xhtml) override;

private:
    void showCourseCaption();
    IExerciseView* exerciseView() const;
    ExercisePtr exercise() const;
    /// Null without a run of the view's exercise.
    class ExerciseProxy* run() const;
    /// Each question of the exercise in model order, with the view and the run; none without a model.
    void forEachQuestion(
        const std::function<void(IExerciseView&, class ExerciseProxy&, const QuestionPtr&)>& visit) const;
    static bool isDisabled(const xml::Node& key);

    QList<QMetaObject::Connection> m_connections;
};

} // namespace vindemar
