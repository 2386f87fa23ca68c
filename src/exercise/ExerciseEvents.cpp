/*
 * Builds the events that carry a question, an answer, feedback, a word or other data out of the
 * exercise texts, and describes each as text. The constructors move their payload into the event
 * and pass the type and the bubbling flag to the base. SectionEvent is the one that checks its
 * payload: its answer is a variant, which answer() and answerString() split by kind. Null pointers
 * are allowed elsewhere and are written as null in the descriptions.
 */
#include "exercise/ExerciseEvents.h"

#include "richtext/ComponentElements.h"

#include <stdexcept>

namespace vindemar {

namespace {

QString describeQuestion(const QuestionPtr& question)
{
    if (!question)
        return QStringLiteral("question=null");
    return QStringLiteral("question=%1(%2)").arg(question->type(), question->source());
}

QString describeAnswer(const AnswerOrString& answer)
{
    // A held but null AnswerPtr falls through to the last line, just as an empty variant does. An
    // empty text does not: it is described as a pair of quotes with nothing between them.
    if (const auto* listed = std::get_if<AnswerPtr>(&answer); listed && *listed)
        return QStringLiteral("answer=") + (*listed)->toXMLString();
    if (const auto* text = std::get_if<QString>(&answer))
        return QStringLiteral("answer=\"%1\"").arg(*text);
    return QStringLiteral("answer=null");
}

} // namespace

SectionEvent::SectionEvent(const QString& type, QuestionPtr question, AnswerOrString answerOrString,
                           xml::Node key, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_question(std::move(question))
    , m_answerOrString(std::move(answerOrString))
    , m_key(std::move(key))
{
    // The member is examined because the parameter has already been moved from. A null AnswerPtr
    // counts as no answer, while an empty string counts as one. The other event types may come
    // without any answer.
    const auto* listed = std::get_if<AnswerPtr>(&m_answerOrString);
    const bool hasAnswer = (listed && *listed) || std::holds_alternative<QString>(m_answerOrString);
    if (type == QUESTION_ANSWER && !hasAnswer)
        throw std::invalid_argument("An answer must be either an Answer or a String");
}

AnswerPtr SectionEvent::answer() const
{
    const auto* listed = std::get_if<AnswerPtr>(&m_answerOrString);
    return listed ? *listed : nullptr;
}

std::optional<QString> SectionEvent::answerString() const
{
    // An empty text gives an optional that holds an empty string, which callers can tell from no
    // text at all.
    const auto* text = std::get_if<QString>(&m_answerOrString);
    return text ? std::optional(*text) : std::nullopt;
}

QString SectionEvent::toString() const
{
    return describe("SectionEvent", {describeQuestion(m_question), describeAnswer(m_answerOrString)});
}

FeedbackEvent::FeedbackEvent(const QString& type, FeedbackPtr feedback, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_feedback(std::move(feedback))
{
}

QString FeedbackEvent::toString() const
{
    return describe("FeedbackEvent",
                    {QStringLiteral("feedback=")
                     + (m_feedback ? m_feedback->xml().toXMLString() : QStringLiteral("null"))});
}

HintEvent::HintEvent(const QString& type, QuestionPtr question, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_question(std::move(question))
{
}

QString HintEvent::toString() const
{
    return describe("HintEvent", {describeQuestion(m_question)});
}

DictionaryEvent::DictionaryEvent(const QString& type, QString word, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_word(std::move(word))
{
}

QString DictionaryEvent::toString() const
{
    return describe("DictionaryEvent", {QStringLiteral("word=\"%1\"").arg(m_word)});
}

MarkingButtonEvent::MarkingButtonEvent(const QString& type,
                                       std::shared_ptr<richtext::AudioElement> audioElement, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_audioElement(std::move(audioElement))
{
}

QString MarkingButtonEvent::toString() const
{
    return describe(
        "MarkingButtonEvent",
        {QStringLiteral("audioElement=") + (m_audioElement ? m_audioElement->src : QStringLiteral("null"))});
}

RecorderButtonEvent::RecorderButtonEvent(const QString& type, QVariant data, bool bubbles)
    : ItemEventOf(type, bubbles)
    , m_data(std::move(data))
{
}

QString RecorderButtonEvent::toString() const
{
    // An invalid variant is the default payload; it is tested first because its toString() would
    // give an empty string instead of null.
    return describe(
        "RecorderButtonEvent",
        {QStringLiteral("data=") + (m_data.isValid() ? m_data.toString() : QStringLiteral("null"))});
}

} // namespace vindemar
