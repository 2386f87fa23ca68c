#pragma once

#include "services/records/Record.h"

namespace vindemar {

/// One attempt at an exercise, or one use of a clip or document, as it is sent for writing.
struct ExerciseMark : Record {
    explicit ExerciseMark(qint32 correct = 0, qint32 incorrect = 0, qint32 missed = 0)
    {
        correctCount = correct;
        incorrectCount = incorrect;
        missedCount = missed;
    }

    qint32 totalQuestions() const { return toInt32(0.0 + correctCount() + incorrectCount() + missedCount()); }

    /// -1 for a mark without questions. The three are rounded one by one, so they need not add up to 100.
    qint32 correctPercent() const { return totalQuestions() > 0 ? percentOf(correctCount()) : -1; }
    qint32 incorrectPercent() const { return percentOf(incorrectCount()); }
    qint32 missedPercent() const { return percentOf(missedCount()); }

    Field<qint32> correctCount{this, "correctCount"};
    Field<qint32> incorrectCount{this, "incorrectCount"};
    Field<qint32> missedCount{this, "missedCount"};
    Field<qint32> coverage{this, "coverage"};
    /// In seconds.
    Field<qint32> duration{this, "duration"};
    /// The ids of the title, course, unit and exercise, joined by dots.
    Field<QString> UID{this, "UID", ""};

private:
    qint32 percentOf(qint32 count) const
    {
        return totalQuestions() > 0 ? toInt32(roundHalfUp(100.0 * count / totalQuestions())) : 0;
    }
};

/// A mark as the service has written it.
struct Score : Record {
    /// Negative when there was nothing to score.
    Field<qint32> score{this, "score"};
    Field<quint32> correct{this, "correct"};
    Field<quint32> wrong{this, "wrong"};
    Field<quint32> skipped{this, "skipped"};
    Field<quint32> coverage{this, "coverage"};
    /// In seconds.
    Field<quint32> duration{this, "duration"};
    Field<QString> dateStamp{this, "dateStamp"};
    Field<QString> courseID{this, "courseID"};
    Field<QString> exerciseID{this, "exerciseID"};
};

using ExerciseMarkPtr = std::shared_ptr<ExerciseMark>;
using ScorePtr = std::shared_ptr<Score>;

} // namespace vindemar
