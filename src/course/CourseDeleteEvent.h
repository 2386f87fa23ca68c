#pragma once

#include "platform/xml/Node.h"

namespace vindemar {

/// A row of the course list asks for its course to be deleted, once the teacher has confirmed.
struct CourseDeleteEvent {
    static constexpr auto COURSE_DELETE = "courseDelete";

    CourseDeleteEvent(QString eventType, xml::Node courseElement, bool doesBubble = false)
        : type(std::move(eventType))
        , course(std::move(courseElement))
        , bubbles(doesBubble)
    {
    }

    CourseDeleteEvent clone() const { return *this; }
    QString toString() const
    {
        return QString("[CourseDeleteEvent course=%1 bubbles=%2]")
            .arg(course ? course.toXMLString() : "null", bubbles ? "true" : "false");
    }

    QString type;
    xml::Node course;
    bool bubbles = false;
};

} // namespace vindemar
