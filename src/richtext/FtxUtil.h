#pragma once

#include "richtext/RenderFlow.h"

namespace vindemar::richtext {

/// Re-styling an element, finding where it was laid out, and dumps for reading a layout.
struct FtxUtil {
    /// After its node's classes changed: its formats and its descendants' are resolved again, and with
    /// `update` its flow is laid out at once.
    static void markFlowElementFormatChanged(textflow::FlowElement& element, bool update = false);
    /// Where the element stands, in its render flow's coordinates; none while it is not laid out.
    static std::optional<QRectF> getFlowElementBounds(const textflow::FlowElement& element);
    /// The box of the character at a position of the flow, in its render flow's coordinates, rounded to
    /// whole pixels; none while the flow is not laid out or the position holds no character.
    static std::optional<QRectF> getAtomBounds(const FloatableTextFlow& flow, int position);
    /// Plain text as the stored markup of a flow: a paragraph per line.
    static QString textToTextFlowString(const QString& text);
    /// The elements of a flow as XML: one element per flow element, named by its type name and carrying
    /// its class; a leaf holds its text, a picture its size and float. Empty for none.
    static QString dumpTextFlow(const textflow::FlowElement* flow);
    /// The boxes of a render flow and those inside it, with their place, size and lines.
    static QString dumpLayout(const RenderFlow& flow);
};

} // namespace vindemar::richtext
