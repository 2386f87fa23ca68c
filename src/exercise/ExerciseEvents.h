#pragma once

// The events that an exercise's texts raise towards the exercise screen: an answer given or cleared, a
// wrong click, feedback or a hint asked for, a word clicked, a feedback clip to be shown, and a recorder
// button pressed.

#include "exercise/ItemEvent.h"
#include "exercise/Model.h"

#include <QVariant>

#include <variant>

namespace vindemar {

namespace richtext {
class AudioElement;
}

/// What the learner gave at a target: a listed answer, a typed text, or nothing.
using AnswerOrString = std::variant<std::monostate, AnswerPtr, QString>;

/// An answer given, cleared, or a click that hit no target.
class SectionEvent : public ItemEventOf<SectionEvent> {
public:
    static constexpr auto QUESTION_ANSWER = "questionAnswer";
    static constexpr auto QUESTION_CLEAR = "questionClear";
    static constexpr auto INCORRECT_QUESTION_ANSWER = "incorrectQuestionAnswer";

    /// Throws `std::invalid_argument` for a "questionAnswer" that carries neither an answer nor a text.
    explicit SectionEvent(const QString& type, QuestionPtr question = {}, AnswerOrString answerOrString = {},
                          xml::Node key = {}, bool bubbles = false);

    const QuestionPtr& question() const { return m_question; }
    const AnswerOrString& answerOrString() const { return m_answerOrString; }
    /// Null unless a listed answer was given.
    AnswerPtr answer() const;
    /// None unless a text was given.
    std::optional<QString> answerString() const;
    /// The target node.
    const xml::Node& key() const { return m_key; }

    QString toString() const override;

private:
    QuestionPtr m_question;
    AnswerOrString m_answerOrString;
    xml::Node m_key;
};

class FeedbackEvent : public ItemEventOf<FeedbackEvent> {
public:
    static constexpr auto FEEDBACK_SHOW = "feedbackShow";

    FeedbackEvent(const QString& type, FeedbackPtr feedback, bool bubbles = false);

    const FeedbackPtr& feedback() const { return m_feedback; }
    QString toString() const override;

private:
    FeedbackPtr m_feedback;
};

class HintEvent : public ItemEventOf<HintEvent> {
public:
    static constexpr auto HINT_SHOW = "hintShow";

    explicit HintEvent(const QString& type, QuestionPtr question = {}, bool bubbles = false);

    const QuestionPtr& question() const { return m_question; }
    QString toString() const override;

private:
    QuestionPtr m_question;
};

/// A word of the text was clicked, for the dictionary.
class DictionaryEvent : public ItemEventOf<DictionaryEvent> {
public:
    static constexpr auto WORD_CLICK = "wordClick";

    DictionaryEvent(const QString& type, QString word, bool bubbles = false);

    const QString& word() const { return m_word; }
    QString toString() const override;

private:
    QString m_word;
};

/// A feedback clip is to get its player, once the answers are shown.
class MarkingButtonEvent : public ItemEventOf<MarkingButtonEvent> {
public:
    static constexpr auto MARK_BUTTON_CLICKED = "markButtonClicked";

    MarkingButtonEvent(const QString& type, std::shared_ptr<richtext::AudioElement> audioElement,
                       bool bubbles = false);

    const std::shared_ptr<richtext::AudioElement>& audioElement() const { return m_audioElement; }
    QString toString() const override;

private:
    std::shared_ptr<richtext::AudioElement> m_audioElement;
};

/// A recorder button in an exercise text asks for the voice recorder.
class RecorderButtonEvent : public ItemEventOf<RecorderButtonEvent> {
public:
    static constexpr auto SHOW = "recorder/show";

    explicit RecorderButtonEvent(const QString& type, QVariant data = {}, bool bubbles = false);

    const QVariant& data() const { return m_data; }
    QString toString() const override;

private:
    QVariant m_data;
};

} // namespace vindemar
