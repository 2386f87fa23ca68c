#pragma once

#include "platform/textflow/FlowElement.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vindemar::richtext {

class RenderFlow;

/// One box of a rendered document: the root of a tree of flow elements with the CSS box model around
/// its text. Its padding is what the text keeps from the box's outer edge: the declared padding, the
/// margin and twice the border width on each side.
class FloatableTextFlow : public textflow::FlowTree {
public:
    static constexpr auto FLOAT_NONE = "none";
    static constexpr auto FLOAT_LEFT = "left";
    static constexpr auto FLOAT_RIGHT = "right";
    static constexpr auto POSITION_RELATIVE = "relative";
    static constexpr auto DISPLAY_INLINE = "inline";
    static constexpr auto DISPLAY_INLINE_BLOCK = "inline-block";
    static constexpr auto DISPLAY_BLOCK = "block";
    static constexpr auto DISPLAY_TABLE_ROW = "table-row";
    static constexpr auto DISPLAY_TABLE_CELL = "table-cell";
    static constexpr auto BORDER_STYLE_NONE = "none";

    enum class SizeKind { Dynamic, Fixed, Percentage };

    /// A side of the box: left, top, right, bottom.
    struct Sides {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    struct Border {
        QString style = BORDER_STYLE_NONE;
        double width = 0;
        quint32 colour = 0;
        bool isShown() const { return style != BORDER_STYLE_NONE && width > 0; }
    };

    QString className() const override { return QStringLiteral("FloatableTextFlow"); }

    QString position = "static";
    QString display = DISPLAY_INLINE;
    QString overflow = "visible";
    QString floatValue = FLOAT_NONE;
    /// Empty, a number of pixels, or a text ending in "%".
    QString width;
    QString height;
    double left = std::numeric_limits<double>::quiet_NaN();
    double right = std::numeric_limits<double>::quiet_NaN();
    double top = std::numeric_limits<double>::quiet_NaN();
    double bottom = std::numeric_limits<double>::quiet_NaN();
    Sides margin;
    Sides declaredPadding;
    Border borderLeft, borderTop, borderRight, borderBottom;
    double borderRadius = 0;
    /// With its alpha in the top byte; unset when there is none.
    std::optional<quint32> backgroundColor;

    static SizeKind kindOf(const QString& size)
    {
        return size.endsWith('%') ? SizeKind::Percentage
               : size.isEmpty()   ? SizeKind::Dynamic
                                  : SizeKind::Fixed;
    }
    SizeKind widthType() const { return kindOf(width); }
    SizeKind heightType() const { return kindOf(height); }
    /// The number before "%", cut to a whole number.
    int percentWidth() const { return int(std::trunc(width.chopped(1).toDouble())); }
    int percentHeight() const { return int(std::trunc(height.chopped(1).toDouble())); }
    double fixedWidth() const { return width.toDouble(); }
    double fixedHeight() const { return height.toDouble(); }

    bool hasBorder() const
    {
        return borderLeft.isShown() || borderTop.isShown() || borderRight.isShown() || borderBottom.isShown();
    }
    bool hasAllBorders() const
    {
        return borderLeft.isShown() && borderTop.isShown() && borderRight.isShown() && borderBottom.isShown();
    }
    /// Declared padding + margin + 2 × border width, per side. The doubled border is what stored
    /// documents are laid out with.
    Sides padding() const
    {
        return {declaredPadding.left + margin.left + 2 * borderLeft.width,
                declaredPadding.top + margin.top + 2 * borderTop.width,
                declaredPadding.right + margin.right + 2 * borderRight.width,
                declaredPadding.bottom + margin.bottom + 2 * borderBottom.width};
    }

    /// The render flow that shows it; set by that render flow.
    RenderFlow* renderFlow = nullptr;
};

using FloatableTextFlowPtr = std::shared_ptr<FloatableTextFlow>;

} // namespace vindemar::richtext
