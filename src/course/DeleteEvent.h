#pragma once

#include "platform/xml/Node.h"

namespace vindemar {

/// A row of the course list or of the unit list asks for its element to be deleted; a course's row asks
/// once the teacher has confirmed.
struct DeleteEvent {
    static constexpr auto COURSE_DELETE = "courseDelete";
    static constexpr auto UNIT_DELETE = "unitDelete";

    DeleteEvent(QString eventType, xml::Node rowElement, bool doesBubble = false)
        : type(std::move(eventType))
        , element(std::move(rowElement))
        , bubbles(doesBubble)
    {
    }

    DeleteEvent clone() const { return *this; }
    QString toString() const
    {
        return QString("[DeleteEvent type=%1 element=%2 bubbles=%3]")
            .arg(type, element ? element.toXMLString() : "null", bubbles ? "true" : "false");
    }

    QString type;
    xml::Node element;
    bool bubbles = false;
};

} // namespace vindemar
