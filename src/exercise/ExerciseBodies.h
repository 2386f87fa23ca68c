#pragma once

// What the exercise notifications carry.

#include "exercise/Exercise.h"
#include "services/notifications/Bodies.h"

#include <QMap>

namespace vindemar {

/// A target that a learner emptied. `disabled` says that the target is out of play, so nothing is
/// recorded.
struct QuestionTarget {
    ExercisePtr exercise{};
    QuestionPtr question{};
    xml::Node key{};
    bool disabled = false;
};

/// Text that a learner typed into a gap.
struct QuestionStringAnswer {
    ExercisePtr exercise{};
    QuestionPtr question{};
    QString answerString{};
    xml::Node key{};
    bool disabled = false;
};

/// A node that a learner chose, spotted or dropped.
struct QuestionNodeAnswer {
    ExercisePtr exercise{};
    QuestionPtr question{};
    NodeAnswerPtr nodeAnswer{};
    xml::Node key{};
    bool disabled = false;
};

/// A question whose answers have changed. Without `delayedMarking` the answers are to be shown marked.
struct AnsweredQuestion {
    QuestionPtr question{};
    std::optional<bool> delayedMarking{};
};

/// What fills the placeholders "{{=key}}" of feedback, by key. Values are text.
using Substitutions = QMap<QString, QString>;

struct FeedbackRequest {
    ExercisePtr exercise{};
    FeedbackPtr feedback{};
    std::optional<Substitutions> substitutions{};
};

struct HintRequest {
    ExercisePtr exercise{};
    QuestionPtr question{};
};

} // namespace vindemar
