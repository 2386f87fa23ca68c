#pragma once

#include "richtext/XHTMLRichText.h"

#include <QPointer>

#include <functional>

namespace vindemar {

/// The clicks, roll-overs and roll-outs of the rendered elements of one rich-text host, for its
/// behaviours.
///
/// A click reaches the innermost element under the finger that has a listener, or one of its parents
/// that has one; a press that moves further than a tap is no click. A click on the control over a gap or
/// a drop-down is that element's click too. Roll-over and roll-out follow the mouse over the text.
/// Listeners are held weakly through their receiver and forgotten with their element.
struct ElementEvents {
    enum class Kind { Click, RollOver, RollOut };

    struct Input {
        /// The render flow under the pointer, whose pointer shape a listener may change.
        richtext::RenderFlow* flow = nullptr;
        Qt::KeyboardModifiers modifiers;
    };
    using Handler = std::function<void(const Input&)>;

    /// Ignores an element that another host shows.
    static void listen(richtext::XHTMLRichText& host, const textflow::FlowElementPtr& element, Kind kind,
                       QObject* receiver, Handler handler);
    /// Whether the host itself shows the element. Every host of a document finds every rendered element
    /// in the document's map; each binds only its own, so that an element is answered once.
    static bool isShownBy(const richtext::XHTMLRichText& host, const textflow::FlowElement& element);
    /// Whether any behaviour of any host listens to that element for that kind.
    static bool hasListener(const textflow::FlowElement& element, Kind kind);

    /// A word or a few words of the running text, which can take a click: a leaf, or a span or link of
    /// the text (not a box of its own, nor a block).
    static bool isWord(const textflow::FlowElement& element);

    /// The pointer over a render flow: the hand of a button, or the usual one.
    static void setButtonPointer(richtext::RenderFlow* flow, bool button);
};

} // namespace vindemar
