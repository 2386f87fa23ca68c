#pragma once

#include "platform/xml/Node.h"

#include <QColor>

namespace vindemar::progress {

/// The courses of the menu that a progress screen shows for a course class.
///
/// A course matches when it has a `class` attribute equal to the class. Nothing in the player chooses a
/// class, so while the class is empty and no course has an empty one, the menu's first course stands in.
xml::NodeList coursesOfClass(const xml::Node& menu, const QString& courseClass);

/// The class under which `coursesOfClass` found its courses: the given one, or the stand-in's.
QString shownClass(const xml::Node& menu, const QString& courseClass);

/// An exercise is done when its `done`, read as a number, is greater than 0.
bool isDone(const xml::Node& exercise);
/// A course, unit, exercise or group whose `enabledFlag` has the bit of value 8.
bool isBlocked(const xml::Node& node);

/// The colours that the application's styles give a course class: "Color", "ColorDark". A colour that is
/// not defined is 0.
QColor courseColour(const QString& courseClass, const QString& suffix = QStringLiteral("Color"));
/// The small icon of a course class ("IconSmall"); empty when it has none.
QString courseIcon(const QString& courseClass);

/// The colours of the units of the time chart and of its legend, in turn.
const QList<QColor>& unitColours();
const QList<QColor>& gradientColours();

inline constexpr quint32 BlockedColour = 0xE6E6E6;
inline constexpr quint32 NotDoneColour = 0xB3B3B3;

} // namespace vindemar::progress

namespace vindemar::progress {

/// The class of the course that the coverage screen shows last, by which the coverage blocks colour done
/// exercises. A block reads it when it is given its unit.
const QString& coloursClass();
void setColoursClass(const QString& courseClass);

} // namespace vindemar::progress
