/*
 * Reads an exercise's script into questions, answers, hints and feedback bands, and answers
 * queries about scores and settings. The objects wrap their XML nodes and read attributes on each
 * call, so a change to a node shows in the next result. Constructing the model builds the whole
 * tree of questions and answers. The `source` texts are resolved later, through `sourceToNodes`,
 * which searches the exercise's body each time and gives no value when a reference cannot be
 * settled. Scoring and the look-up of answers by node both rest on it.
 */
#include "exercise/Model.h"

#include "exercise/Exercise.h"
#include "platform/core/Error.h"
#include "platform/core/Number.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace vindemar {

namespace {

/// NaN for a size that is absent, zero or no number.
double sizeAttribute(const xml::Node& element, const char* name)
{
    const double size = element.hasAttribute(name) ? element.numberAttribute(name) : NaN;
    return isSet(size) ? size : NaN;
}

/// Everything a node reads as, its elements' text included.
QString textContent(const xml::Node& node)
{
    // Depth first and in document order: `a<b>c</b>d` reads as `acd`.
    if (node.isText())
        return node.text();
    QString text;
    for (const xml::Node& child : node.children())
        text += textContent(child);
    return text;
}

void appendAll(xml::NodeList& list, const SourceNodes& nodes)
{
    if (nodes)
        list.append(*nodes);
}

} // namespace

// Feedback and hints

Feedback::Feedback(xml::Node element, const AnswerPtr& answer)
    : m_element(std::move(element))
    , m_answer(answer)
{
}

QString Feedback::source() const
{
    return m_element.hasAttribute("source") ? m_element.attribute("source") : QString("");
}

QString Feedback::title() const
{
    return m_element.attribute("title");
}

double Feedback::width() const
{
    return sizeAttribute(m_element, "width");
}

double Feedback::height() const
{
    return sizeAttribute(m_element, "height");
}

double Feedback::min() const
{
    if (!m_element.hasAttribute("min"))
        return 0;
    // Authors write a percentage sign, and sometimes leave it out.
    QString text = m_element.attribute("min").trimmed();
    // Drops one trailing character that is not a digit, so `60%` and `60` both give 60.
    if (!text.isEmpty() && !text.back().isDigit())
        text.chop(1);
    return toNumber(text);
}

Hint::Hint(xml::Node element)
    : m_element(std::move(element))
{
}

QString Hint::source() const
{
    return m_element.hasAttribute("source") ? m_element.attribute("source") : QString("");
}

QString Hint::title() const
{
    const QString title = m_element.attribute("title");
    return title.isEmpty() ? QString("Hint") : title;
}

double Hint::width() const
{
    return sizeAttribute(m_element, "width");
}

double Hint::height() const
{
    return sizeAttribute(m_element, "height");
}

// Answers

AnswerPtr Answer::create(const xml::Node& element)
{
    // The kind of answer is decided by the name of the enclosing element, so the node must still
    // be inside its question. An unknown name throws, and nothing on the way up through
    // `Question::create` and the `Model` constructor catches it.
    const QString type = element.parent().localName();
    if (type == Question::MULTIPLE_CHOICE_QUESTION || type == Question::TARGET_SPOTTING_QUESTION
        || type == Question::DRAG_QUESTION || type == Question::DROP_DOWN_QUESTION)
        return make<NodeAnswer>(element);
    if (type == Question::GAP_FILL_QUESTION || type == Question::ERROR_CORRECTION_QUESTION)
        return make<TextAnswer>(element);
    throw Error("Unknown question type " + type);
}

qint32 Answer::score() const
{
    // An explicit score wins over `correct`: `score="2" correct="false"` is worth 2 points and is
    // marked as correct.
    if (m_element.hasAttribute("score"))
        return toInt32(m_element.numberAttribute("score"));
    return m_element.attribute("correct") == "true" ? 1 : 0;
}

QString Answer::markingClass() const
{
    const qint32 points = score();
    if (points > 0)
        return CORRECT;
    // Neutral needs a score of exactly 0. A neutral answer with a score of -1 is marked incorrect,
    // and so is one worth 0 that is not declared neutral.
    if (points == 0 && m_element.attribute("correct") == NEUTRAL)
        return NEUTRAL;
    return INCORRECT;
}

QString Answer::synonymGroup() const
{
    return m_element.attribute("synonymGroup");
}

void Answer::setCorrect(bool correct) const
{
    // Const because it changes the XML node and not this object. `score` reads the new value back,
    // unless the node has a `score` attribute, which still takes precedence.
    m_element.setAttribute("correct", correct ? QString("true") : QString("false"));
}

QString TextAnswer::value() const
{
    return xml().hasAttribute("value") ? xml().attribute("value") : QString("");
}

QString TextAnswer::toReadableString(const Exercise&) const
{
    return value();
}

QString NodeAnswer::source() const
{
    return xml().hasAttribute("source") ? xml().attribute("source") : QString("");
}

SourceNodes NodeAnswer::getSourceNodes(const Exercise& exercise) const
{
    return Model::sourceToNodes(exercise, source());
}

QString NodeAnswer::toReadableString(const Exercise& exercise) const
{
    const SourceNodes nodes = getSourceNodes(exercise);
    if (!nodes || nodes->isEmpty())
        return "";
    const xml::Node& first = nodes->first();
    // Only the first node is used. One with child elements is given as markup, so that its
    // structure is kept; any other is given as its plain text.
    return first.hasChildElements() ? first.toXMLString() : textContent(first);
}

// Questions

Question::Question(xml::Node element, Exercise& exercise)
    : m_element(std::move(element))
    , m_exercise(&exercise)
{
}

QuestionPtr Question::create(const xml::Node& element, Exercise& exercise)
{
    QuestionPtr question(new Question(element, exercise));
    for (const xml::Node& answer : element.children("answer"))
        question->m_answers.append(Answer::create(answer));
    if (const xml::Node hint = element.child("hint"))
        question->m_hint = std::make_shared<Hint>(hint);
    return question;
}

QString Question::source() const
{
    return m_element.hasAttribute("source") ? m_element.attribute("source") : QString("");
}

QString Question::unmatchedFeedbackSource() const
{
    return m_element.attribute("unmatchedFeedbackSource");
}

QList<AnswerPtr> Question::getCorrectAnswers() const
{
    QList<AnswerPtr> correct;
    for (const AnswerPtr& answer : m_answers) {
        if (answer->score() > 0)
            correct.append(answer);
    }
    return correct;
}

qint32 Question::getMaximumPossibleScore() const
{
    // Needed before `scores.first()`, which requires a list that is not empty.
    if (m_answers.isEmpty())
        return 0;
    QList<qint32> scores;
    for (const AnswerPtr& answer : m_answers)
        scores.append(answer->score());
    // Highest first, so the best answers are the ones counted. Scores of 1, 3 and 2 give 3 when
    // the answers exclude each other, and 3 + 2 = 5 when there are two targets. Negative scores
    // are not skipped: 2 and -1 over two targets give 1.
    std::ranges::sort(scores, std::greater());
    if (isMutuallyExclusive())
        return scores.first();

    const SourceNodes targets = getSourceNodes();
    if (!targets)
        return 0;
    // With more targets than answers, every answer counts once.
    const qsizetype counted = std::min(targets->size(), scores.size());
    // Added up as a double so that the running total cannot overflow 32 bits; it is converted
    // once, at the end.
    double sum = 0;
    for (qsizetype index = 0; index < counted; ++index)
        sum += scores[index];
    return toInt32(sum);
}

SourceNodes Question::getSourceNodes() const
{
    return m_exercise ? Model::sourceToNodes(*m_exercise, source()) : std::nullopt;
}

bool Question::isSelectable() const
{
    const QString name = type();
    return name == MULTIPLE_CHOICE_QUESTION || name == TARGET_SPOTTING_QUESTION;
}

// The model

Model::Model(Exercise& exercise, xml::Node script)
    : m_exercise(&exercise)
    , m_script(std::move(script))
{
    // Any child element is taken as a question, whatever its name; the name is checked only when
    // an answer is created, so an unknown one without answers gets through.
    for (const xml::Node& questions : m_script.children("questions")) {
        for (const xml::Node& question : questions.childElements())
            m_questions.append(Question::create(question, exercise));
    }
    for (const xml::Node& settings : m_script.children("settings")) {
        // The element name occurs at two levels: the outer `feedback` groups the bands, and each
        // inner one is a band.
        for (const xml::Node& bands : settings.children("feedback")) {
            for (const xml::Node& band : bands.children("feedback"))
                m_bands.append(std::make_shared<Feedback>(band));
        }
    }
}

SourceNodes Model::sourceToNodes(const Exercise& exercise, const QString& source)
{
    // The braces must end the text, but anything may stand before them: `x{a.b}` passes `a.b` to
    // `select`. Text without such an ending is taken as an id.
    static const QRegularExpression braced(R"(\{([^}]*)\}$)");
    if (const auto match = braced.match(source); match.hasMatch())
        return exercise.select(match.captured(1));

    xml::NodeList found;
    for (const xml::Node& node : exercise.body().descendants()) {
        if (node.hasAttribute("id") && node.attribute("id") == source) {
            found.append(node);
            // An id that occurs twice is ambiguous and gives no value, just like one that is not
            // found, so the search can stop at the second match.
            if (found.size() > 1)
                return std::nullopt;
        }
    }
    return found.size() == 1 ? SourceNodes(found) : std::nullopt;
}

QString Model::view() const
{
    return m_script.child("view").child("name").text();
}

QString Model::getViewParam(const QString& name) const
{
    // The first parameter of that name wins, even if it has no value.
    for (const xml::Node& param : m_script.child("view").children("param")) {
        if (param.attribute("name") == name)
            return param.hasAttribute("value") ? param.attribute("value") : QString("");
    }
    return "";
}

xml::NodeList Model::popups() const
{
    return m_script.child("popups").children("popup");
}

xml::Node Model::settingParam(const QString& name) const
{
    for (const xml::Node& settings : m_script.children("settings")) {
        for (const xml::Node& param : settings.children("param")) {
            if (param.attribute("name") == name)
                return param;
        }
    }
    // An empty node converts to false, which is how the callers tell that the setting is absent.
    return {};
}

bool Model::hasSettingParam(const QString& name) const
{
    return static_cast<bool>(settingParam(name));
}

QVariant Model::getSettingParam(const QString& name) const
{
    const xml::Node param = settingParam(name);
    if (!param)
        return {};
    const QString value = param.hasAttribute("value") ? param.attribute("value") : QString("");
    // Only these exact spellings become booleans; `TRUE` or `1` stays a string. An absent setting
    // has already returned an invalid variant, so it can be told from one with an empty value.
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return value;
}

QString Model::getRule() const
{
    const xml::Node param = settingParam("rule");
    return param ? param.attribute("value") : QString();
}

bool Model::isDelayedMarking() const
{
    const QVariant delayed = getSettingParam("delayedMarking");
    // On for any value but `false`, so `0` and an empty value also count as on; an absent setting
    // is off.
    return delayed.isValid() && !(delayed.typeId() == QMetaType::Bool && !delayed.toBool());
}

bool Model::allowsMultipleDrags() const
{
    const QVariant multiple = getSettingParam("allowMultipleDrags");
    return multiple.isValid() && !(multiple.typeId() == QMetaType::Bool && !multiple.toBool());
}

bool Model::hasQuestionFeedback() const
{
    return std::ranges::any_of(m_questions, [](const QuestionPtr& question) {
        // One question is enough: either it names feedback for unmatched answers or one of its
        // answers has feedback of its own.
        return !question->unmatchedFeedbackSource().isEmpty()
               || std::ranges::any_of(question->answers(),
                                      [](const AnswerPtr& answer) { return answer->feedback() != nullptr; });
    });
}

QList<AnswerPtr> Model::getPossibleAnswersForNode(const xml::Node& node) const
{
    QList<AnswerPtr> answers;
    for (const QuestionPtr& question : m_questions) {
        const SourceNodes targets = question->getSourceNodes();
        if (!targets || !targets->contains(node))
            continue;
        for (const AnswerPtr& answer : question->answers()) {
            // Compares pointers and not contents, so two separate answers that read the same are
            // both listed.
            if (!answers.contains(answer))
                answers.append(answer);
        }
    }
    return answers;
}

xml::NodeList Model::getAllSourceNodes() const
{
    xml::NodeList nodes;
    if (!m_exercise)
        return nodes;
    for (const QuestionPtr& question : m_questions) {
        // A question's targets go in before the sources of its answers. Sources that cannot be
        // resolved add nothing, and repeats are not filtered out here.
        appendAll(nodes, question->getSourceNodes());
        for (const AnswerPtr& answer : question->answers()) {
            // Text answers hold a typed value and point to no nodes, so the cast passes over them.
            if (const auto* nodeAnswer = dynamic_cast<const NodeAnswer*>(answer.get()))
                appendAll(nodes, nodeAnswer->getSourceNodes(*m_exercise));
        }
    }
    return nodes;
}

} // namespace vindemar
