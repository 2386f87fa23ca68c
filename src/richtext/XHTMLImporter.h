#pragma once

#include "platform/core/Logger.h"
#include "platform/css/Cascade.h"
#include "richtext/Options.h"
#include "richtext/RenderFlow.h"
#include "services/documents/XHTML.h"

namespace vindemar::richtext {

/// Copies a computed style onto the formats of a flow element.
struct CSSApplicator {
    /// Added to every font size given in pixels.
    int fontSizeOffset = 0;
    /// The font size of text that no rule sizes.
    double baseFontSize() const { return 12 + fontSizeOffset; }

    /// `inheritedSize` is what a percentage is taken of.
    textflow::Format formatOf(const css::ComputedStyle& style, double inheritedSize) const;
};

/// Turns one node of a document into a tree of render flows, styled by the built-in stylesheet and the
/// document's own: a node whose style asks for a box (a float, a border, a background, a height, a
/// relative position, a block, inline-block, table row or cell, hidden overflow) becomes a render flow
/// of its own, with an empty img standing for it in its parent's text.
///
/// Every element made is paired with its node in the document's map. The options give the medium, the
/// font-size offset and the controls of the gaps made.
class XHTMLImporter {
public:
    static const QString& defaultStylesheet();
    /// Boxes nested deeper than this are laid out as plain text of their parent.
    static constexpr int MaxDepth = 64;

    explicit XHTMLImporter(RichTextOptions options = {});

    /// The root render flow of the node; the caller owns it.
    RenderFlow* importToRenderFlow(XHTML& document, const xml::Node& node);
    /// The stylesheets of the last import.
    const std::shared_ptr<css::Cascade>& getCSS() const { return m_css; }
    void clear() { m_css.reset(); }

private:
    Logger m_log{typeid(XHTMLImporter)};
    RichTextOptions m_options;
    std::shared_ptr<css::Cascade> m_css;
};

} // namespace vindemar::richtext
