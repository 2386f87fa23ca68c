#pragma once

#include "platform/textflow/Flow.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QTextLayout>

class QPainter;

namespace vindemar::textflow {

/// What a flow's formats fall back on.
struct Style {
    QFont font;
    QColor color = Qt::black;
    /// Links are underlined in this colour unless they set their own.
    QColor linkColor = QColor(0x1a, 0x5f, 0x9e);
    QColor selectionColor = QColor(0xf2, 0xc9, 0x4c, 0x80);
};

/// A flow set into lines at one width by Qt's text engine. It is made again only when the flow, the
/// style or the width changes; drawing and hit-testing reuse it.
///
/// Coordinates start at the top left of the first line; positions are those of the flow.
///
/// An img whose `float` is "left" or "right" takes no room in its line: it stands at that side from the
/// top of the line that holds it, or lower when the floats there leave too little room, and the lines
/// beside it are shortened. A text whose `breakOpportunity` is "none" is never broken, one whose
/// `textAlpha` is "0" takes its room unseen, and a paragraph's `tabStops` ("s100 c200 e300 d400") sets
/// its tabs.
class Composition {
public:
    Composition(const Flow& flow, const Style& style, qreal width);

    const Flow& flow() const { return *m_flow; }
    qreal width() const { return m_width; }
    /// The bottom of the last line.
    qreal height() const { return m_height; }
    /// The widest line's natural width.
    qreal contentWidth() const { return m_contentWidth; }

    int lineCount() const;
    /// The rectangle of a line, counting lines over all paragraphs.
    QRectF lineRect(int index) const;

    /// The position nearest to a point (for a caret).
    int positionAt(QPointF point) const;
    /// The leaf under a point, or null when the point is on no character.
    const Element* elementAt(QPointF point) const;
    /// The link under a point, or null.
    const Element* linkAt(QPointF point) const;
    /// The word that holds or ends at the position: [start, end), empty among spaces.
    std::pair<int, int> wordAt(int position) const;
    /// The caret's next and previous stops: whole characters as the script joins them, and paragraph ends.
    int nextPosition(int position) const;
    int previousPosition(int position) const;
    /// The first and the last position of the line that holds a position.
    std::pair<int, int> lineBounds(int position) const;
    /// A thin rectangle where the caret stands at a position.
    QRectF caretRect(int position) const;
    /// Where a leaf stands (an img's room, a gap's text); null when it is not shown.
    QRectF boundsOf(const Element* leaf) const;

    /// Draws the lines that meet `clip`, with the range [selectionStart, selectionEnd) highlighted.
    void draw(QPainter& painter, const QRectF& clip, int selectionStart = 0, int selectionEnd = 0) const;

private:
    struct Paragraph {
        const Block* block;
        std::unique_ptr<QTextLayout> layout;
        QString marker{};
        QPointF markerAt{};
        QFont markerFont{};
        QColor markerColor{};
        /// Top and height of each line's box, which holds its tallest object and its leading.
        std::vector<std::pair<qreal, qreal>> boxes{};
    };

    struct FloatBox {
        const Element* leaf;
        QRectF rect;
        bool left;
    };

    struct Runs;
    struct Metrics;

    /// A paragraph is set in four steps: its runs, its metrics, the layout made ready, then its lines.
    static Runs runsOf(const Block& block, const Style& style);
    static Metrics metricsOf(const Element& owner, qreal largest);
    /// Gives the layout the runs and the paragraph's alignment, tabs and direction.
    static void prepare(QTextLayout& layout, const Runs& runs, const Element& owner, const Style& style);
    /// Breaks the paragraph into lines from `y` down, around the floats, and gives the bottom of its last.
    qreal setLines(Paragraph& paragraph, const Runs& runs, const Metrics& metrics, const Style& style,
                   qreal y);
    /// The list item's marker, in the indent before the first line, on its baseline.
    static void placeMarker(Paragraph& paragraph, const Style& style, qreal indent, qreal largest,
                            qreal baseline);

    /// How far the floats of one side reach into the band [top, top + height).
    qreal insetAt(bool left, qreal top, qreal height) const;
    void placeFloat(const Element* leaf, qreal top);

    const Paragraph* paragraphAt(int position, int* offset) const;
    const Paragraph* paragraphNear(QPointF point) const;
    static int lineNear(const Paragraph& paragraph, qreal y);

    const Flow* m_flow;
    qreal m_width;
    qreal m_height = 0;
    qreal m_contentWidth = 0;
    QColor m_selectionColor;
    std::vector<Paragraph> m_paragraphs;
    std::vector<FloatBox> m_floats;
};

} // namespace vindemar::textflow
