#pragma once

#include "platform/core/Number.h"

#include <QString>

namespace vindemar {

/// The identifier of an exercise of a product title: title, course, unit and exercise, joined by dots.
///
/// A part that the text does not give is NaN. A part counts as set when it is neither NaN nor 0.
class UID {
public:
    UID() = default;
    explicit UID(const QString& text) { parseUID(text); }

    /// Parts after the fourth are ignored; parts that the text does not reach keep their value. An empty
    /// part reads as 0, and one that is not a number as NaN.
    void parseUID(const QString& text);

    /// The set parts only: "60.12.3.7", or "60.3" when the course is 0.
    QString toString() const;

    double title() const { return m_title; }
    double course() const { return m_course; }
    double unit() const { return m_unit; }
    double exercise() const { return m_exercise; }
    void setTitle(double value) { m_title = value; }
    void setCourse(double value) { m_course = value; }
    void setUnit(double value) { m_unit = value; }
    void setExercise(double value) { m_exercise = value; }

    /// The folder of the title's product, from the settings' table; null when the title is not in it.
    QString titleName() const;

private:
    double m_title = NaN;
    double m_course = NaN;
    double m_unit = NaN;
    double m_exercise = NaN;
};

} // namespace vindemar
