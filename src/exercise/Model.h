#pragma once

// The vocabulary of exercises: questions, their answers with scores, feedback and hints, as an exercise's
// model script lists them. Each object reads its own element when asked, so what the engine writes into
// the document (an answer's "correct") shows at once.

#include "platform/xml/Node.h"
#include "util/VectorMap.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>

namespace vindemar {

class Answer;
class Exercise;
class Feedback;
class Hint;
class NodeAnswer;
class Question;
class TextAnswer;

using AnswerPtr = std::shared_ptr<Answer>;
using FeedbackPtr = std::shared_ptr<Feedback>;
using HintPtr = std::shared_ptr<Hint>;
using NodeAnswerPtr = std::shared_ptr<NodeAnswer>;
using QuestionPtr = std::shared_ptr<Question>;
using TextAnswerPtr = std::shared_ptr<TextAnswer>;

/// The nodes that a source names. None at all (as opposed to an empty list) when an id names no node, or
/// more than one.
using SourceNodes = std::optional<xml::NodeList>;

/// An answer's feedback, a score band of the whole exercise, or the content of a pop-up link.
class Feedback {
public:
    explicit Feedback(xml::Node element = {}, const AnswerPtr& answer = {});

    const xml::Node& xml() const { return m_element; }
    /// Null for a band or a pop-up link.
    AnswerPtr answer() const { return m_answer.lock(); }

    /// The id of the content to show; empty when absent.
    QString source() const;
    /// Null when absent, empty when present and empty.
    QString title() const;
    /// NaN when absent, zero or no number, so that the window's own size applies.
    double width() const;
    double height() const;
    /// The lowest percentage correct that earns a band. 0 when absent, so such a band always applies;
    /// NaN for text that is no number, so it never does.
    double min() const;

private:
    xml::Node m_element;
    std::weak_ptr<Answer> m_answer;
};

class Hint {
public:
    explicit Hint(xml::Node element = {});

    const xml::Node& xml() const { return m_element; }
    QString source() const;
    /// "Hint" unless the element gives one.
    QString title() const;
    double width() const;
    double height() const;

private:
    xml::Node m_element;
};

/// One listed answer of a question, or one that the learner gave and that matched none.
class Answer : public std::enable_shared_from_this<Answer> {
public:
    static constexpr auto CORRECT = "correct";
    static constexpr auto INCORRECT = "incorrect";
    static constexpr auto NEUTRAL = "neutral";
    static constexpr auto SELECTED = "selected";

    /// A text or node answer, as the type of the question that holds the element asks. Throws for any
    /// other question type.
    static AnswerPtr create(const xml::Node& element);

    virtual ~Answer() = default;
    Q_DISABLE_COPY_MOVE(Answer)

    const xml::Node& xml() const { return m_element; }
    const FeedbackPtr& feedback() const { return m_feedback; }

    /// The `score` attribute cut to a whole number when there is one (no number counts 0), else 1 for a
    /// `correct` of "true", else 0.
    qint32 score() const;
    /// "correct" above 0, "incorrect" below; at 0 "neutral" only when `correct` says so.
    QString markingClass() const;
    /// Null when the answer belongs to no group.
    QString synonymGroup() const;
    /// Written into the document, where it stays for the document's life.
    void setCorrect(bool correct) const;

    QString toXMLString() const { return m_element.toXMLString(); }
    /// What the learner reads for this answer in feedback.
    virtual QString toReadableString(const Exercise& exercise) const = 0;

protected:
    explicit Answer(xml::Node element)
        : m_element(std::move(element))
    {
    }

    template <typename A>
    static std::shared_ptr<A> make(const xml::Node& element)
    {
        std::shared_ptr<A> answer(new A(element));
        if (const xml::Node feedback = element.child("feedback"))
            answer->m_feedback = std::make_shared<Feedback>(feedback, answer);
        return answer;
    }

private:
    xml::Node m_element;
    FeedbackPtr m_feedback;
};

/// An answer typed into a gap.
class TextAnswer : public Answer {
public:
    /// For an element of no question.
    static TextAnswerPtr create(const xml::Node& element) { return make<TextAnswer>(element); }

    /// Empty when absent.
    QString value() const;
    QString toReadableString(const Exercise& exercise) const override;

private:
    friend class Answer;
    using Answer::Answer;
};

/// An answer that is a node of the exercise: an option, a target, a dragged word or a drop-down choice.
class NodeAnswer : public Answer {
public:
    /// For an element of no question.
    static NodeAnswerPtr create(const xml::Node& element) { return make<NodeAnswer>(element); }

    QString source() const;
    SourceNodes getSourceNodes(const Exercise& exercise) const;
    /// The text of the first node named, or its markup when it holds elements.
    QString toReadableString(const Exercise& exercise) const override;

private:
    friend class Answer;
    using Answer::Answer;
};

/// The answers at a question's targets, by target node, in the order in which they were last put.
class AnswerMap : public VectorMap<xml::Node, AnswerPtr> {
public:
    bool isEmpty() const { return keys().isEmpty(); }
};

class Question {
public:
    static constexpr auto MULTIPLE_CHOICE_QUESTION = "MultipleChoiceQuestion";
    static constexpr auto TARGET_SPOTTING_QUESTION = "TargetSpottingQuestion";
    static constexpr auto DRAG_QUESTION = "DragQuestion";
    static constexpr auto DROP_DOWN_QUESTION = "DropDownQuestion";
    static constexpr auto GAP_FILL_QUESTION = "GapFillQuestion";
    static constexpr auto ERROR_CORRECTION_QUESTION = "ErrorCorrectionQuestion";

    /// Throws when answers stand under a type that is none of the six.
    static QuestionPtr create(const xml::Node& element, Exercise& exercise);

    const xml::Node& xml() const { return m_element; }
    /// The element's name.
    QString type() const { return m_element.localName(); }
    QString source() const;
    /// Null when absent.
    QString unmatchedFeedbackSource() const;
    const QList<AnswerPtr>& answers() const { return m_answers; }
    /// Null without one.
    const HintPtr& hint() const { return m_hint; }

    /// Those that score above 0, in document order.
    QList<AnswerPtr> getCorrectAnswers() const;
    /// The best that the learner can score: the best answer of a question with one choice, else the best
    /// answer for each target, as far as the answers go.
    qint32 getMaximumPossibleScore() const;
    /// None once the exercise has gone.
    SourceNodes getSourceNodes() const;

    /// Answered by choosing one node: multiple choice and target spotting.
    bool isSelectable() const;
    bool isMutuallyExclusive() const { return isSelectable(); }

private:
    Question(xml::Node element, Exercise& exercise);

    xml::Node m_element;
    QPointer<Exercise> m_exercise;
    QList<AnswerPtr> m_answers;
    HintPtr m_hint;
};

/// What an exercise's model script says: the questions, the settings, the score bands, the view that
/// shows the exercise and its pop-up links.
class Model {
public:
    /// Throws for an unknown question type that has answers.
    Model(Exercise& exercise, xml::Node script);

    /// A braced selector at the end of the source selects in the whole document; anything else is the id
    /// of exactly one element of the body.
    static SourceNodes sourceToNodes(const Exercise& exercise, const QString& source);

    const xml::Node& script() const { return m_script; }
    const QList<QuestionPtr>& questions() const { return m_questions; }

    /// The name of the view that shows the exercise; empty for the usual one.
    QString view() const;
    QString getViewParam(const QString& name) const;
    xml::NodeList popups() const;

    bool hasSettingParam(const QString& name) const;
    /// True for "true", false for "false", else the value as text; null when the param is absent.
    QVariant getSettingParam(const QString& name) const;
    /// Null without a "rule" param.
    QString getRule() const;
    /// Answers are only recorded until the exercise is marked.
    bool isDelayedMarking() const;
    /// A dragged word may stand in several gaps at once.
    bool allowsMultipleDrags() const;

    /// The bands in document order until someone sorts them; always the same list.
    QList<FeedbackPtr>& getExerciseFeedback() { return m_bands; }
    bool hasQuestionFeedback() const;

    /// Every answer of every question that targets this node, once each.
    QList<AnswerPtr> getPossibleAnswersForNode(const xml::Node& node) const;
    /// For each question, its targets and then the nodes of its node answers.
    xml::NodeList getAllSourceNodes() const;

private:
    xml::Node settingParam(const QString& name) const;

    QPointer<Exercise> m_exercise;
    xml::Node m_script;
    QList<QuestionPtr> m_questions;
    QList<FeedbackPtr> m_bands;
};

} // namespace vindemar
