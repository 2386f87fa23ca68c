#pragma once

#include "platform/core/Logger.h"
#include "platform/css/Cascade.h"
#include "richtext/RenderFlow.h"
#include "services/documents/XHTML.h"

namespace vindemar::richtext {

/// Copies a computed style onto the formats of a flow element.
struct CSSApplicator {
    /// Added to every font size given in pixels; set once at start.
    static int fontSizeOffset;
    /// The font size of text that no rule sizes.
    static double baseFontSize() { return 12 + fontSizeOffset; }

    /// `inheritedSize` is what a percentage is taken of.
    static textflow::Format formatOf(const css::ComputedStyle& style, double inheritedSize);
};

/// Turns one node of a document into a tree of render flows, styled by the built-in stylesheet and the
/// document's own: a node whose style asks for a box (a float, a border, a background, a height, a
/// relative position, a block, inline-block, table row or cell, hidden overflow) becomes a render flow
/// of its own, with an empty img standing for it in its parent's text.
///
/// Every element made is paired with its node in the document's map.
class XHTMLImporter {
public:
    /// The medium that `@media` rules are matched against; set once at start.
    static QString media;
    static const QString& defaultStylesheet();
    /// Boxes nested deeper than this are laid out as plain text of their parent.
    static constexpr int MaxDepth = 64;

    XHTMLImporter();

    /// The root render flow of the node; the caller owns it.
    RenderFlow* importToRenderFlow(XHTML& document, const xml::Node& node);
    /// The stylesheets of the last import.
    const std::shared_ptr<css::Cascade>& getCSS() const { return m_css; }
    void clear() { m_css.reset(); }

private:
    Logger m_log{typeid(XHTMLImporter)};
    std::shared_ptr<css::Cascade> m_css;
};

} // namespace vindemar::richtext
