#pragma once

#include "platform/xml/Node.h"

namespace vindemar {

/// A row of the unit list asks for its unit to be deleted.
struct UnitDeleteEvent {
    static constexpr auto UNIT_DELETE = "unitDelete";

    UnitDeleteEvent(QString eventType, xml::Node unitElement, bool doesBubble = false)
        : type(std::move(eventType))
        , unit(std::move(unitElement))
        , bubbles(doesBubble)
    {
    }

    UnitDeleteEvent clone() const { return *this; }
    QString toString() const
    {
        return QString("[UnitDeleteEvent unit=%1 bubbles=%2]")
            .arg(unit ? unit.toXMLString() : "null", bubbles ? "true" : "false");
    }

    QString type;
    xml::Node unit;
    bool bubbles = false;
};

} // namespace vindemar
