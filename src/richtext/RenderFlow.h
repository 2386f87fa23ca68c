#pragma once

#include "richtext/FloatableTextFlow.h"

#include <QPointer>
#include <QQuickPaintedItem>

#include <functional>
#include <optional>

namespace vindemar::richtext {

/// Calls a function on a signal that is found by name at run time.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(std::function<void()> call, QObject* parent)
        : QObject(parent)
        , m_call(std::move(call))
    {
    }

public slots:
    void fire() { m_call(); }

private:
    std::function<void()> m_call;
};

/// Shows one box: lays out the boxes nested in it, sets its text, draws its background, border and text,
/// and moves each nested box onto the placeholder that stands for it in the text.
///
/// Layout runs once from the root down whenever the root's width or any text changes, and settles in
/// that one pass. Other items (controls over gaps) may be children of a render flow; it leaves them
/// where their owners put them.
class RenderFlow : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit RenderFlow(FloatableTextFlowPtr flow = nullptr, QQuickItem* parent = nullptr);
    ~RenderFlow() override;

    /// Set once; a second flow throws.
    void setTextFlow(FloatableTextFlowPtr flow);
    bool hasTextFlow() const { return m_flow != nullptr; }
    FloatableTextFlow* textFlow() const { return m_flow.get(); }

    void addChildRenderFlow(RenderFlow* child);
    const std::vector<RenderFlow*>& childRenderFlows() const { return m_children; }
    RenderFlow* containingBlock() const { return m_containingBlock; }
    /// The img that stands for this box in its containing block's text; null for the root.
    textflow::FlowElementPtr placeholder;

    /// Lays this box and those inside it out at a width (none: as wide as its text) and a height (none: as
    /// tall as its text), and draws them.
    void layout(std::optional<qreal> width, std::optional<qreal> height);
    /// Lays the root out again at its width, when its flows have changed since.
    void relayout();
    /// The text's composition, or null before the first layout.
    const textflow::Composition* composition() const { return m_composition.get(); }
    /// Where the text starts within this item.
    QPointF textOrigin() const;
    /// A flow element's box in this item's coordinates; empty while it is not laid out.
    QRectF boundsOf(const textflow::FlowElement& element) const;
    /// The element and word under a point of this item, innermost box first; null when on no text.
    textflow::FlowElement* elementAt(QPointF point, QString* word = nullptr) const;

    void paint(QPainter* painter) override;

signals:
    /// After each composition, with the flow laid out.
    void updateComplete(vindemar::richtext::RenderFlow* flow);
    /// Before the flow is given up.
    void textFlowCleared(vindemar::richtext::RenderFlow* flow);
    void clicked(vindemar::richtext::RenderFlow* flow, vindemar::textflow::FlowElement* element,
                 const QString& word);
    /// An element of this flow is to show the icon of a marking class ("correct", "incorrect",
    /// "neutral"), in place of any earlier one; an empty class shows none.
    void flowElementMarked(vindemar::textflow::FlowElement* element, const QString& markingClass);
    /// An element of this flow asks for its tick or cross to go.
    void flowElementUnmarked(vindemar::textflow::FlowElement* element);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    /// Its size when it is as wide as its text, found once per layout of the root.
    QSizeF naturalSize(std::optional<qreal> height);
    void compose(qreal textWidth);
    void placeChildren();
    void release();

    FloatableTextFlowPtr m_flow;
    std::vector<RenderFlow*> m_children;
    QPointer<RenderFlow> m_containingBlock;
    std::unique_ptr<textflow::Composition> m_composition;
    QHash<const textflow::Element*, textflow::FlowElement*> m_elements;
    qreal m_deferredHeight = 0;
    /// Each layout from the root is one generation; within one, a box is laid out at most once as wide
    /// as its text and once at the width it is given, so that nested boxes take linear time.
    static inline int s_generation = 0;
    struct Request {
        int generation = -1;
        std::optional<qreal> width;
        std::optional<qreal> height;
        bool operator==(const Request&) const = default;
    };
    Request m_laid;
    int m_naturalGeneration = -1;
    QSizeF m_natural;
    int m_laidRevision = -1;
    qreal m_composedWidth = -1;
    qreal m_laidWidth = -1;
    bool m_laying = false;
    QPointF m_pressedAt;
};

} // namespace vindemar::richtext
