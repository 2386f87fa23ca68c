/*
 * Lays out and paints one text flow as a Quick item, with further items nested for the flows
 * inside it. layout() sizes the inner boxes first, copies their sizes to their placeholders in
 * this text, composes the text around those, then moves the boxes to where the placeholders
 * landed. A pass counter shared by all boxes separates a repeated request from one of a new pass.
 * Painting, hit testing and boundsOf read the composition left by the last layout, and shift
 * between text and item coordinates by the padding.
 */
#include "richtext/RenderFlow.h"

#include "platform/core/Error.h"
#include "richtext/PictureElement.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace vindemar::richtext {

namespace {

using SizeKind = FloatableTextFlow::SizeKind;

/// Wider than any text is set, for a box that is as wide as its text.
constexpr qreal Unbounded = 100000;

// Without `withAlpha` the top byte is ignored: 0x00ff0000 comes out as opaque red rather than
// invisible.
QColor colourOf(quint32 value, bool withAlpha)
{
    QColor colour = QColor::fromRgba(value);
    if (!withAlpha)
        colour.setAlpha(255);
    return colour;
}

} // namespace

RenderFlow::RenderFlow(FloatableTextFlowPtr flow, QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // A Quick item accepts no mouse buttons by default, so the mouse handlers below depend on
    // this.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setTextFlow(std::move(flow));
}

RenderFlow::~RenderFlow()
{
    release();
}

void RenderFlow::setTextFlow(FloatableTextFlowPtr flow)
{
    // A null flow is ignored, so a box can be made empty and given its flow later, but only once.
    if (!flow)
        return;
    if (m_flow)
        throw Error("The text flow of an existing render flow may not be changed");
    m_flow = std::move(flow);
    m_flow->renderFlow = this;
}

void RenderFlow::addChildRenderFlow(RenderFlow* child)
{
    // This link is what relayout() climbs, and what keeps an inner box from starting a pass of its
    // own.
    child->m_containingBlock = this;
    m_children.push_back(child);
    // A box belongs to the box around it: the visual parent alone would not delete it.
    child->setParent(this);
    child->setParentItem(this);
}

QPointF RenderFlow::textOrigin() const
{
    if (!m_flow)
        return {};
    const auto padding = m_flow->padding();
    return {padding.left, padding.top};
}

void RenderFlow::layout(std::optional<qreal> width, std::optional<qreal> height)
{
    // A call that comes back to this box while it is being laid out is dropped.
    if (m_laying)
        return;
    // Only an outermost box opens a new pass, so its request differs from the last one and is
    // carried out. An inner box asked twice in one pass for the same width and height returns at
    // the comparison below.
    if (!m_containingBlock)
        ++s_generation;
    const Request request{s_generation, width, height};
    if (request == m_laid)
        return;
    m_laid = request;
    m_laying = true;
    m_deferredHeight = 0;
    if (!m_flow) {
        setSize(QSizeF(width.value_or(0), 0));
        m_laying = false;
        return;
    }
    FloatableTextFlow& own = *m_flow;
    const auto padding = own.padding();
    // At least one pixel is left for the text: a width of 10 with paddings of 8 and 8 gives 1, not
    // -6. With no width given the room stays open.
    const std::optional<qreal> room =
        width ? std::optional<qreal>(std::max(1.0, *width - padding.left - padding.right)) : std::nullopt;

    const qreal roomWidth = room.value_or(Unbounded);
    std::vector<RenderFlow*> cells;
    for (RenderFlow* child : m_children) {
        FloatableTextFlow* inner = child->textFlow();
        if (!inner)
            continue;
        // Done before the child's width is worked out below. A parent fixed at 300 with side
        // borders of 2 writes "296" into the child's flow, where it stays after this pass.
        if (inner->widthType() == SizeKind::Dynamic && own.widthType() == SizeKind::Fixed)
            inner->width = QString::number(own.fixedWidth() - own.borderLeft.width - own.borderRight.width);
        if (inner->display == FloatableTextFlow::DISPLAY_TABLE_ROW && width)
            inner->width = QString::number(*width);
        // A declared size leaves out margins and borders, while layout() takes the size of the
        // whole item: a width of 200 with side margins of 5 and borders of 1 is passed on as 212.
        const double extraWidth =
            inner->margin.left + inner->margin.right + inner->borderLeft.width + inner->borderRight.width;
        const double extraHeight =
            inner->margin.top + inner->margin.bottom + inner->borderTop.width + inner->borderBottom.width;
        // A percentage counts only when this box was itself given a width: 50 percent of 400 with
        // 12 extra gives 212. Otherwise the width stays open for the cases further down.
        std::optional<qreal> childWidth;
        if (inner->widthType() == SizeKind::Fixed)
            childWidth = inner->fixedWidth() + extraWidth;
        else if (inner->widthType() == SizeKind::Percentage && width)
            childWidth = *width * inner->percentWidth() / 100 + extraWidth;
        std::optional<qreal> childHeight;
        if (inner->heightType() == SizeKind::Fixed)
            childHeight = inner->fixedHeight() + extraHeight;
        else if (inner->heightType() == SizeKind::Percentage && height)
            childHeight = *height * inner->percentHeight() / 100 + extraHeight;

        if (!childWidth && room && inner->display == FloatableTextFlow::DISPLAY_BLOCK
            && inner->floatValue == "none") {
            childWidth = roomWidth;
        } else if (!childWidth && room) {
            // As wide as its text, but never wider than the room beside it.
            const qreal natural = child->naturalSize(childHeight).width();
            // In a room of 300, text 120 wide gets 120, and text 480 wide gets 300 and has to
            // wrap.
            childWidth = natural < roomWidth ? natural : roomWidth;
        }
        // Measuring leaves the child laid out with an open width, so this call is needed to set it
        // in its final one.
        child->layout(childWidth, childHeight);
        if (inner->display == FloatableTextFlow::DISPLAY_TABLE_CELL)
            cells.push_back(child);
    }
    // These are the sizes from before this pass, copied before the loops below overwrite them;
    // without the copy no resize could be noticed.
    std::vector<QSizeF> placedSizes;
    for (RenderFlow* child : m_children)
        placedSizes.push_back(child->placeholder ? child->placeholder->objectSize : QSizeF());
    // The cells of a row are as tall as the tallest of them.
    for (RenderFlow* cell : cells)
        m_deferredHeight = std::max(m_deferredHeight, cell->height());
    // Cells 20 and 34 high both become 34. Their text is not composed again, since only the height
    // changes.
    for (RenderFlow* cell : cells) {
        cell->setHeight(m_deferredHeight);
        cell->placeholder->objectSize.setHeight(m_deferredHeight);
    }
    // The composition takes a box's room from its placeholder, so the sizes must be written there
    // before compose().
    bool isResized = false;
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        RenderFlow* child = m_children[index];
        if (child->placeholder)
            child->placeholder->objectSize = child->size();
        isResized = isResized || (child->placeholder && child->placeholder->objectSize != placedSizes[index]);
    }

    // Text that has not changed keeps its lines in the same room, beside boxes of the same sizes.
    const qreal textWidth = room.value_or(Unbounded);
    if (!m_composition || isResized || m_flow->revision() != m_laidRevision || textWidth != m_composedWidth)
        compose(textWidth);
    // An open side follows the content: text 120 wide between paddings of 8 makes the box 136
    // wide.
    const qreal laidWidth = width.value_or(padding.left + m_composition->contentWidth() + padding.right);
    const qreal laidHeight = height.value_or(padding.top + m_composition->height() + padding.bottom);
    setSize(QSizeF(laidWidth, laidHeight));
    m_laidWidth = width.value_or(-1);
    // Needs the new composition, since the placeholders' bounds are read from it.
    placeChildren();
    update();
    // Cleared before the signal, so that a listener may ask for another layout.
    m_laying = false;
    emit updateComplete(this);
}

// Measures by a real layout with an open width, once per pass: later calls in the same pass get
// the stored size, whatever height they name. The box is left in that layout, so the caller has to
// lay it out again at the width it settles on.
QSizeF RenderFlow::naturalSize(std::optional<qreal> height)
{
    if (m_naturalGeneration != s_generation) {
        layout(std::nullopt, height);
        m_natural = size();
        m_naturalGeneration = s_generation;
    }
    return m_natural;
}

void RenderFlow::relayout()
{
    RenderFlow* root = this;
    while (root->m_containingBlock)
        root = root->m_containingBlock;
    // The outermost box keeps its present width, and its height is left open to follow the text. A
    // width of 0 counts as not yet known and is left open too.
    root->layout(root->width() > 0 ? std::optional<qreal>(root->width()) : std::nullopt, std::nullopt);
}

void RenderFlow::compose(qreal textWidth)
{
    // A picture given a share of the line's width takes it from the room it is set in now.
    m_flow->walk([textWidth](textflow::FlowElement& element) {
        if (auto* picture = dynamic_cast<PictureElement*>(&element))
            picture->fit(textWidth);
    });
    // The map is rebuilt after lay(), as it is keyed by what the elements show now. boundsOf() and
    // elementAt() rely on it matching the composition made below.
    const textflow::Flow& flow = m_flow->lay();
    m_elements.clear();
    m_flow->walk([this](textflow::FlowElement& element) {
        if (element.shown())
            m_elements.insert(element.shown(), &element);
    });
    // The text's own font as the layout's, so that runs in it need no font of their own.
    textflow::Style style;
    if (const double size = m_flow->format.value("fontSize").toDouble(); size > 0)
        style.font.setPixelSize(int(size));
    if (const QString family = m_flow->format.value("fontFamily"); !family.isEmpty())
        style.font.setFamilies(family.split(',', Qt::SkipEmptyParts));
    m_composition = std::make_unique<textflow::Composition>(flow, style, textWidth);
    // The revision and the width together let layout() decide whether this composition can be
    // kept.
    m_laidRevision = m_flow->revision();
    m_composedWidth = textWidth;
}

void RenderFlow::placeChildren()
{
    for (RenderFlow* child : m_children) {
        if (!child->placeholder || !child->placeholder->shown())
            continue;
        QRectF at = boundsOf(*child->placeholder);
        // A placeholder without a place in the composed text hides its box; a later pass that
        // finds one shows it again.
        if (at.isNull()) {
            child->setVisible(false);
            continue;
        }
        QPointF origin = at.topLeft();
        // The offset moves only the box, while the text keeps the room at the placeholder: a
        // placeholder at 10.4 with a left of 5 puts the box at 15.4, rounded to 15. An offset that
        // is not finite counts as none.
        if (FloatableTextFlow* inner = child->textFlow();
            inner && inner->position == FloatableTextFlow::POSITION_RELATIVE) {
            if (std::isfinite(inner->left))
                origin.rx() += inner->left;
            if (std::isfinite(inner->top))
                origin.ry() += inner->top;
        }
        child->setVisible(true);
        // On whole pixels, so that its borders and background are drawn sharp.
        child->setPosition(QPointF(std::round(origin.x()), std::round(origin.y())));
    }
}

QRectF RenderFlow::boundsOf(const textflow::FlowElement& element) const
{
    // The lookup turns away an element of another flow, or one that was not shown when the text
    // was last composed.
    if (!m_composition || !element.shown() || m_elements.value(element.shown()) != &element)
        return {};
    const textflow::Element* shown = element.shown();
    QRectF bounds;
    // A group is measured over its leaves.
    std::vector<const textflow::Element*> stack{shown};
    while (!stack.empty()) {
        const textflow::Element* each = stack.back();
        stack.pop_back();
        if (each->isLeaf()) {
            const QRectF part = m_composition->boundsOf(each);
            if (!part.isNull())
                bounds = bounds.isNull() ? part : bounds.united(part);
            continue;
        }
        for (const auto& child : each->children())
            stack.push_back(child.get());
    }
    return bounds.isNull() ? bounds : bounds.translated(textOrigin());
}

textflow::FlowElement* RenderFlow::elementAt(QPointF point, QString* word) const
{
    if (!m_composition)
        return nullptr;
    // The point arrives in item coordinates, while the composition knows nothing of the padding.
    const QPointF inText = point - textOrigin();
    const textflow::Element* leaf = m_composition->elementAt(inText);
    if (!leaf)
        return nullptr;
    // Filled as soon as a leaf is hit, before the climb below, so a word can be given even when no
    // element is returned.
    if (word) {
        const auto [start, end] = m_composition->wordAt(m_composition->positionAt(inText));
        *word = m_composition->flow().text(start, end);
    }
    // The leaf under the point need not be in the map itself, so the nearest ancestor that is
    // gives the answer.
    for (const textflow::Element* each = leaf; each; each = each->parent()) {
        if (textflow::FlowElement* found = m_elements.value(each))
            return found;
    }
    return nullptr;
}

void RenderFlow::paint(QPainter* painter)
{
    if (!m_flow || !m_composition)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const FloatableTextFlow& flow = *m_flow;
    // A box without a placeholder draws neither border nor background, only its text.
    if (placeholder && (flow.hasBorder() || flow.backgroundColor)) {
        // The border box is the item less its margins, and each border lies wholly inside its outer
        // edge: a painted item clips whatever crosses its bounds.
        const auto& margin = flow.margin;
        const QRectF box =
            QRectF(margin.left, margin.top, std::max(0.0, width() - margin.left - margin.right),
                   std::max(0.0, height() - margin.top - margin.bottom))
                .toRect();
        // Corners are rounded only when all four borders are present; a background alone stays
        // square.
        const qreal r = flow.hasAllBorders() ? flow.borderRadius : 0;
        if (flow.backgroundColor) {
            painter->setPen(Qt::NoPen);
            // A top byte of 0 is read as no alpha given: 0x00ffeeaa fills opaquely, 0x80ffeeaa
            // about half transparent.
            painter->setBrush(colourOf(*flow.backgroundColor, (*flow.backgroundColor >> 24) != 0));
            painter->drawRoundedRect(box, r, r);
        }
        painter->setBrush(Qt::NoBrush);
        if (flow.hasBorder() && r != 0) {
            // A pen is centred on its path, so the path moves in by half its width: a border of 4
            // with radius 10 is drawn 2 further in with radius 8. The left border's width and
            // colour serve for all four sides.
            const qreal half = flow.borderLeft.width / 2;
            painter->setPen(QPen(colourOf(flow.borderLeft.colour, false), flow.borderLeft.width));
            painter->drawRoundedRect(box.adjusted(half, half, -half, -half), std::max(0.0, r - half),
                                     std::max(0.0, r - half));
        } else if (flow.hasBorder()) {
            auto side = [&](const FloatableTextFlow::Border& border, const QRectF& band) {
                if (border.isShown())
                    painter->fillRect(band, colourOf(border.colour, false));
            };
            // The bands overlap at the corners, where the one drawn later covers the earlier, so
            // the left band ends up on top.
            side(flow.borderTop, QRectF(box.left(), box.top(), box.width(), flow.borderTop.width));
            side(flow.borderRight, QRectF(box.right() - flow.borderRight.width, box.top(),
                                          flow.borderRight.width, box.height()));
            side(flow.borderBottom, QRectF(box.left(), box.bottom() - flow.borderBottom.width, box.width(),
                                           flow.borderBottom.width));
            side(flow.borderLeft, QRectF(box.left(), box.top(), flow.borderLeft.width, box.height()));
        }
    }
    painter->translate(textOrigin());
    // The area is given in text coordinates: paddings of 8 and 5 in an item of 100 by 50 give
    // -8,-5 100x50, which is the whole item.
    m_composition->draw(*painter, QRectF(-textOrigin(), size()));
}

void RenderFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
}

void RenderFlow::mousePressEvent(QMouseEvent* event)
{
    m_pressedAt = event->position();
    // An accepted press makes this item the one that receives the release.
    event->accept();
}

void RenderFlow::mouseReleaseEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: 6 across and 6 down still counts as a click, 7 and 6
    // does not.
    if ((event->position() - m_pressedAt).manhattanLength() > 12)
        return;
    QString word;
    textflow::FlowElement* element = elementAt(event->position(), &word);
    // The element is null when the point hits none, so listeners must expect that.
    emit clicked(this, element, word);
}

void RenderFlow::touchEvent(QTouchEvent* event)
{
    if (event->points().isEmpty())
        return;
    // Only the first touch point is followed.
    const QEventPoint& point = event->points().first();
    if (event->type() == QEvent::TouchBegin) {
        m_pressedAt = point.position();
        event->accept();
    } else if (event->type() == QEvent::TouchEnd
               && (point.position() - m_pressedAt).manhattanLength() <= 12) {
        QString word;
        textflow::FlowElement* element = elementAt(point.position(), &word);
        emit clicked(this, element, word);
    }
}

void RenderFlow::release()
{
    // The boxes inside leave first, each telling of its own flow.
    const std::vector<RenderFlow*> children = std::exchange(m_children, {});
    for (RenderFlow* child : children)
        delete child;
    if (!m_flow)
        return;
    // Sent while the flow still has its elements and its render flow, so that listeners can reach
    // what they placed over it.
    emit textFlowCleared(this);
    m_flow->release();
    // The flow may be held elsewhere, so it must not keep pointing to a box that is going away.
    m_flow->renderFlow = nullptr;
    m_composition.reset();
}

} // namespace vindemar::richtext
