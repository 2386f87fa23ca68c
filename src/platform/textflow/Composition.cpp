/*
 * Sets a flow of paragraphs as lines of a given width, draws them, and converts between points,
 * text positions and rectangles. The constructor does all the setting in one pass down the page:
 * for a block it gathers text and formats, measures the room, prepares a Qt text layout and sets
 * its lines, while the running y, the floats and the widest extent carry over to the next block.
 * The other public methods read that result. It keeps pointers into the flow's blocks and
 * elements, so the flow must outlive it and stay unchanged meanwhile.
 */
#include "platform/textflow/Composition.h"

#include "platform/core/Number.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vindemar::textflow {

namespace {

using Kind = Element::Kind;

// Runs longer than this between two chances to break a line are set by a cheaper rule, see `fitLine`.
constexpr int LongRun = 256;

// An object takes the room of a character that allows a line break on both sides, widened to its width
// and drawn in no colour.
constexpr char16_t ObjectCharacter = u'\u4e00';

// Empty text and text that is no number both give the fallback. Callers that must tell the two
// from a real value pass NaN and test for it.
double number(const QString& text, double fallback)
{
    const double value = toNumber(text);
    return text.isEmpty() || std::isnan(value) ? fallback : value;
}

// Empty text gives an invalid colour, which callers take as "not set". "0xff0000" is read as
// hexadecimal and gives an opaque red; other text is left to Qt's own colour names and forms.
QColor colour(const QString& text)
{
    if (text.isEmpty())
        return {};
    if (text.startsWith("0x", Qt::CaseInsensitive))
        return QColor::fromRgb(text.mid(2).toUInt(nullptr, 16));
    return QColor::fromString(text);
}

qreal pixelSize(const QFont& font)
{
    // A font sized in points reports no pixel size of its own, so the size it resolves to is asked
    // for instead.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Starts from the style's font and changes only what the leaf resolves, so an absent or unusable
// size or family leaves the style's own in place.
QFont fontOf(const Element& leaf, const Style& style)
{
    QFont font = style.font;
    if (const QString family = leaf.resolved(u"fontFamily"); !family.isEmpty())
        font.setFamilies(family.split(',', Qt::SkipEmptyParts));
    if (const double size = number(leaf.resolved(u"fontSize"), 0); size > 0)
        font.setPixelSize(std::max(1, int(roundHalfUp(size))));
    if (const QString weight = leaf.resolved(u"fontWeight"); !weight.isEmpty()) {
        const double value = number(weight, NaN);
        // "bold" and numbers are understood, the numbers held to Qt's range of 1 to 1000; any
        // other word gives the normal weight.
        font.setWeight(weight == "bold"       ? QFont::Bold
                       : std::isfinite(value) ? QFont::Weight(std::clamp(int(value), 1, 1000))
                                              : QFont::Normal);
    }
    if (const QString slant = leaf.resolved(u"fontStyle"); !slant.isEmpty())
        font.setItalic(slant == "italic");
    const QString decoration = leaf.resolved(u"textDecoration");
    // A link is underlined by default, but a decoration that is set decides alone, so "none" takes
    // the line away from a link.
    font.setUnderline(decoration == "underline" || (decoration.isEmpty() && leaf.link()));
    font.setStrikeOut(leaf.resolved(u"lineThrough") == "true");
    if (const double tracking = number(leaf.resolved(u"trackingRight"), 0); tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

qreal advanceOf(const QFont& font)
{
    // Measured through a layout of its own, as the character will be set, because `runsOf`
    // subtracts this advance from an object's width to find the letter spacing.
    QTextLayout probe(QString(QChar(ObjectCharacter)), font);
    probe.beginLayout();
    const QTextLine line = probe.createLine();
    probe.endLayout();
    return line.naturalTextWidth();
}

Qt::Alignment alignmentOf(const QString& align)
{
    if (align == "center")
        return Qt::AlignHCenter;
    // Without the absolute flag Qt would mirror left and right in right-to-left text. "start" and
    // unknown values fall through to the leading side, which is meant to be mirrored, as is "end".
    if (align == "right")
        return Qt::AlignRight | Qt::AlignAbsolute;
    if (align == "left")
        return Qt::AlignLeft | Qt::AlignAbsolute;
    if (align == "justify")
        return Qt::AlignJustify;
    if (align == "end")
        return Qt::AlignTrailing;
    return Qt::AlignLeading;
}

QString markerOf(const Element& item)
{
    const QString type = item.resolved(u"listStyleType");
    if (type == "none")
        return {};
    if (type == "decimal") {
        // The number is one more than the count of list items before this one under the same
        // parent; siblings of other kinds are passed over. The third item gets "3.".
        int index = 1;
        for (const auto& sibling : item.parent()->children()) {
            if (sibling.get() == &item)
                break;
            if (sibling->kind() == Kind::ListItem)
                ++index;
        }
        return QString::number(index) + '.';
    }
    if (type == "square")
        return QStringLiteral("\u25aa");
    if (type == "circle")
        return QStringLiteral("\u25e6");
    return QStringLiteral("\u2022");
}

/// Tab stops written as "s100 c200 e300 d400": a kind (start, centre, end, decimal) and a position.
QList<QTextOption::Tab> tabsOf(const QString& stops)
{
    QList<QTextOption::Tab> tabs;
    for (const QString& stop : stops.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
        const QChar kind = stop.at(0).toLower();
        const bool hasKind = kind.isLetter();
        // The letter may be left out: "c200" is a centre tab at 200, "50" a start tab at 50. Stops
        // with no readable position or a negative one are skipped.
        const double at = number(hasKind ? stop.mid(1) : stop, NaN);
        if (!std::isfinite(at) || at < 0)
            continue;
        const QTextOption::TabType type = kind == 'c'   ? QTextOption::CenterTab
                                          : kind == 'e' ? QTextOption::RightTab
                                          : kind == 'd' ? QTextOption::DelimiterTab
                                                        : QTextOption::LeftTab;
        tabs.append(QTextOption::Tab(at, type, type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
    }
    return tabs;
}

/// Where the text allows a line break, in order.
std::vector<int> breaksOf(const QString& text)
{
    std::vector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    // The finder answers -1 once it is past the last boundary. The ascending order is needed by
    // the binary search in `fitLine`.
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        breaks.push_back(int(at));
    return breaks;
}

/// Sets a line at a width. Qt measures a whole word before it looks for a break inside it, once for each
/// line, so a word of many thousand characters would cost its length squared. A line that starts in a
/// long run is therefore broken anywhere, and set again by words only when the run ends within it, which
/// gives the lines that breaking at words or else anywhere would, in time in proportion to the text.
void fitLine(QTextLayout& layout, QTextLine& line, qreal width, const std::vector<int>& breaks)
{
    QTextOption option = layout.textOption();
    const int start = line.textStart();
    // The first break strictly after the line's start ends its run. With breaks at 6 and 1006, a
    // line starting at 6 has a run of 1000 characters, which is long; one starting at 0 has a run
    // of 6.
    const auto next = std::upper_bound(breaks.begin(), breaks.end(), start);
    const int runEnd = next == breaks.end() ? int(layout.text().size()) : *next;
    const bool isLong = runEnd - start > LongRun;
    option.setWrapMode(isLong ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    line.setLineWidth(width);
    // The line reached past the long run, so it may have been cut inside a later word. The option
    // must be set before the width, since setting the width is what breaks the line.
    if (isLong && line.textStart() + line.textLength() > runEnd) {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        line.setLineWidth(width);
    }
}

bool isFloat(const Element& leaf)
{
    if (leaf.kind() != Kind::Image)
        return false;
    const QString side = leaf.attribute(u"float");
    return side == "left" || side == "right";
}

} // namespace

// How far floats reach in from one side within the band from `top` to `top + height`. A float that
// merely touches the band does not count. The largest reach is taken, not the sum, because each is
// measured from the edge: in a width of 300, a right float from 200 to 300 gives 100.
qreal Composition::insetAt(bool left, qreal top, qreal height) const
{
    qreal inset = 0;
    for (const FloatBox& box : m_floats) {
        if (box.left != left || box.rect.bottom() <= top || box.rect.top() >= top + height)
            continue;
        inset = std::max(inset, left ? box.rect.right() : m_width - box.rect.left());
    }
    return inset;
}

void Composition::placeFloat(const Element* leaf, qreal top)
{
    const bool left = leaf->attribute(u"float") == "left";
    const QSizeF size = leaf->objectSize;
    // Down past the floats beside it until it fits, or to where no float is left.
    qreal y = top;
    // Each further try starts at the bottom of a float that was in the way, so one try more than
    // there are floats is enough. In a width of 300 with a left float of 200 by 100 at the top, a
    // float 150 wide finds room for 100 and moves down to y = 100.
    for (int tries = 0; tries <= int(m_floats.size()); ++tries) {
        const qreal room = m_width - insetAt(true, y, size.height()) - insetAt(false, y, size.height());
        if (room >= size.width())
            break;
        qreal next = std::numeric_limits<qreal>::infinity();
        for (const FloatBox& box : m_floats) {
            if (box.rect.bottom() > y && box.rect.top() < y + size.height())
                next = std::min(next, box.rect.bottom());
        }
        // No float is beside it here, so it is wider than the whole width and moving on would not
        // help.
        if (!std::isfinite(next))
            break;
        y = next;
    }
    const qreal x =
        left ? insetAt(true, y, size.height()) : m_width - insetAt(false, y, size.height()) - size.width();
    // A right float that is too wide would start left of zero; it is held at the left edge and
    // runs over the right one.
    m_floats.push_back({leaf, QRectF(QPointF(std::max(0.0, x), y), size), left});
}

/// One paragraph's text as Qt's engine takes it: the characters, their formats, and where its objects
/// and floats stand in them.
struct Composition::Runs {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<std::pair<int, const Element*>> objects;
    // In text order, which `setLines` relies on as it places them one after another.
    std::vector<std::pair<int, const Element*>> floats;
    /// The largest font's pixel size, which lists, the line rule and markers are measured by.
    qreal largest = 0;
};

/// A paragraph's room: what its formats say, in pixels.
struct Composition::Metrics {
    qreal indent = 0;
    qreal endIndent = 0;
    qreal firstIndent = 0;
    /// The least height of a line.
    qreal rule = 0;
};

// Turns a block's leaves into one string with formats. A break, a tab and an object take one
// character each, and replacements are one for one, so that offsets in this text can serve as
// offsets in the block; `positionAt`, `caretRect` and `boundsOf` all count on that.
Composition::Runs Composition::runsOf(const Block& block, const Style& style)
{
    Runs runs;
    QString& text = runs.text;
    QList<QTextLayout::FormatRange>& formats = runs.formats;
    runs.largest = pixelSize(style.font);
    for (const Element* leaf : block.leaves) {
        QTextCharFormat format;
        QFont font = fontOf(*leaf, style);
        runs.largest = std::max(runs.largest, pixelSize(font));
        const QColor own = colour(leaf->resolved(u"color"));
        format.setForeground(own.isValid() ? own : leaf->link() ? style.linkColor : style.color);
        // Invisible text keeps its room in the line; only its colour goes.
        if (leaf->resolved(u"textAlpha") == "0")
            format.setForeground(Qt::transparent);
        if (const QColor ground = colour(leaf->resolved(u"backgroundColor")); ground.isValid())
            format.setBackground(ground);
        const int at = int(text.size());
        switch (leaf->kind()) {
        case Kind::Text:
            // Non-breaking spaces keep the engine from ending a line at these spaces.
            if (leaf->resolved(u"breakOpportunity") == "none")
                text += QString(leaf->text()).replace('\n', ' ').replace('\r', ' ').replace(' ', QChar::Nbsp);
            else
                text += QString(leaf->text()).replace('\n', ' ').replace('\r', ' ');
            break;
        case Kind::Break:
            // The line separator is the character at which Qt's layout ends a line without ending
            // the paragraph.
            text += QChar::LineSeparator;
            break;
        case Kind::Tab:
            text += '\t';
            break;
        default: {
            QFont wide = font;
            // A float keeps a character as its anchor but takes no room in the line. Where the
            // character measures 16, an object 50 wide gets a spacing of 34 and a float one of
            // -16.
            const qreal room = isFloat(*leaf) ? 0 : leaf->objectSize.width();
            wide.setLetterSpacing(QFont::AbsoluteSpacing, room - advanceOf(font));
            wide.setUnderline(false);
            format.setForeground(Qt::transparent);
            format.clearBackground();
            (isFloat(*leaf) ? runs.floats : runs.objects).emplace_back(at, leaf);
            text += QChar(ObjectCharacter);
            format.setFont(wide, QTextCharFormat::FontPropertiesAll);
            formats.append({at, 1, format});
            continue;
        }
        }
        // A text narrower than its least width is spread out to it, as room that a control covers.
        if (const double least = number(leaf->resolved(u"minWidth"), 0);
            least > 0 && leaf->kind() == Kind::Text && text.size() > at) {
            const QString own = text.mid(at);
            const qreal natural = QFontMetricsF(font).horizontalAdvance(own);
            // The missing width is shared among the characters, on top of any tracking: two
            // characters 20 wide together with a least width of 60 get (60 - 20) / 2 = 20 more
            // each.
            if (natural < least)
                font.setLetterSpacing(QFont::AbsoluteSpacing,
                                      font.letterSpacing() + (least - natural) / qreal(own.size()));
        }
        format.setFont(font, QTextCharFormat::FontPropertiesAll);
        // Neighbours alike in format make one range, so that the engine shapes longer runs.
        if (!formats.isEmpty() && formats.back().format == format
            && formats.back().start + formats.back().length == at)
            formats.back().length = int(text.size()) - formats.back().start;
        else
            formats.append({at, int(text.size()) - at, format});
    }
    return runs;
}

Composition::Metrics Composition::metricsOf(const Element& owner, qreal largest)
{
    Metrics metrics;
    metrics.indent = number(owner.resolved(u"paragraphStartIndent"), 0);
    // Each list around the paragraph adds one and a half times the largest font size: at 16
    // pixels, a list within a list indents by 48.
    for (const Element* above = &owner; above; above = above->parent()) {
        if (above->kind() == Kind::List)
            metrics.indent += largest * 1.5;
    }
    metrics.endIndent = number(owner.resolved(u"paragraphEndIndent"), 0);
    metrics.firstIndent = number(owner.resolved(u"textIndent"), 0);
    const QString lineHeight = owner.resolved(u"lineHeight");
    // At a largest size of 16, "150%" gives 24, "20" gives 20, and no value or an unreadable one
    // gives 1.2 times the size, 19.2.
    metrics.rule = lineHeight.endsWith('%') ? largest * number(lineHeight.chopped(1), 120) / 100
                                            : number(lineHeight, largest * 1.2);
    return metrics;
}

void Composition::prepare(QTextLayout& layout, const Runs& runs, const Element& owner, const Style& style)
{
    layout.setText(runs.text);
    layout.setFont(style.font);
    layout.setFormats(runs.formats);
    QTextOption option(alignmentOf(owner.resolved(u"textAlign")));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (const QString stops = owner.resolved(u"tabStops"); !stops.isEmpty())
        option.setTabs(tabsOf(stops));
    // The direction comes from the text itself and decides which side leading and trailing
    // alignment mean.
    option.setTextDirection(runs.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    // Keeps the shaped text after the layout ends, which would otherwise be thrown away and made
    // again for drawing.
    layout.setCacheEnabled(true);
}

// Sets the paragraph's lines downwards from `y` and returns the y below the last one. Line boxes
// are worked out here rather than taken from Qt, because objects and the line rule can make a line
// taller than its text.
qreal Composition::setLines(Paragraph& paragraph, const Runs& runs, const Metrics& metrics,
                            const Style& style, qreal y)
{
    QTextLayout& layout = *paragraph.layout;
    const std::vector<int> breaks = breaksOf(runs.text);
    layout.beginLayout();
    // Index of the next float to place; it runs on from line to line, so a float whose anchor is
    // pushed to the next line by the narrower setting is not placed twice.
    size_t placed = 0;
    bool first = true;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        const qreal lead = first ? metrics.firstIndent : 0;
        // Floats whose anchors fall in the line are placed at its top, and the line is set again beside
        // them; each float is placed once, so this ends.
        qreal leftInset = 0;
        for (;;) {
            leftInset = insetAt(true, y, metrics.rule);
            // At least one pixel wide, even where indents and floats leave no room, so that the
            // line never gets a zero or negative width.
            fitLine(layout, line,
                    std::max(1.0, m_width - metrics.indent - metrics.endIndent - lead - leftInset
                                      - insetAt(false, y, metrics.rule)),
                    breaks);
            // A line counts as holding at least one character, so an anchor at its very start is
            // found even if its length is zero.
            const int end = line.textStart() + std::max(1, line.textLength());
            bool more = false;
            for (; placed < runs.floats.size() && runs.floats[placed].first < end; ++placed) {
                placeFloat(runs.floats[placed].second, y);
                more = true;
            }
            if (!more)
                break;
        }
        qreal ascent = line.ascent();
        for (const auto& [at, object] : runs.objects) {
            // Objects stand on the baseline, so a tall one raises the ascent and leaves the
            // descent alone.
            if (at >= line.textStart() && at < line.textStart() + line.textLength())
                ascent = std::max(ascent, object->objectSize.height());
        }
        const qreal natural = ascent + line.descent();
        const qreal height = std::max(natural, metrics.rule);
        // Spare height is split evenly above and below. Ascent 12, descent 4 and a rule of 20 put
        // the baseline at y + 2 + 12. With an object 30 high the natural height is 34, the rule
        // adds nothing, and the baseline lies at y + 30.
        const qreal baseline = y + (height - natural) / 2 + ascent;
        line.setPosition(QPointF(metrics.indent + lead + leftInset, baseline - line.ascent()));
        // One box a line, in the order of the layout's lines: other methods use a line's number as
        // the index here.
        paragraph.boxes.emplace_back(y, height);
        if (first && paragraph.block->listItem)
            placeMarker(paragraph, style, metrics.indent, runs.largest, baseline);
        m_contentWidth = std::max(m_contentWidth, metrics.indent + lead + leftInset + line.naturalTextWidth()
                                                      + metrics.endIndent);
        y += height;
        first = false;
    }
    layout.endLayout();
    return y;
}

void Composition::placeMarker(Paragraph& paragraph, const Style& style, qreal indent, qreal largest,
                              qreal baseline)
{
    const Block& block = *paragraph.block;
    paragraph.marker = markerOf(*block.listItem);
    paragraph.markerFont = block.leaves.empty() ? style.font : fontOf(*block.leaves.front(), style);
    paragraph.markerFont.setUnderline(false);
    paragraph.markerColor = style.color;
    const qreal markerWidth = QFontMetricsF(paragraph.markerFont).horizontalAdvance(paragraph.marker);
    // The marker ends 0.4 of the largest font size before the text: with an indent of 24, a marker
    // 6 wide and a size of 16, it starts at 24 - 6 - 6.4 = 11.6. It is no part of the text, so it
    // has no position and cannot be selected.
    paragraph.markerAt = QPointF(indent - markerWidth - largest * 0.4, baseline);
}

Composition::Composition(const Flow& flow, const Style& style, qreal width)
    : m_flow(&flow)
    , m_width(width)
    , m_selectionColor(style.selectionColor)
{
    qreal y = 0;
    for (const Block& block : flow.blocks()) {
        Paragraph paragraph{&block, std::make_unique<QTextLayout>()};
        const Runs runs = runsOf(block, style);
        const Element& owner = *block.owner;
        const Metrics metrics = metricsOf(owner, runs.largest);
        // Space after one paragraph and space before the next add up; neither swallows the other.
        y += number(owner.resolved(u"paragraphSpaceBefore"), 0);
        prepare(*paragraph.layout, runs, owner, style);
        y = setLines(paragraph, runs, metrics, style, y);
        y += number(owner.resolved(u"paragraphSpaceAfter"), 0);
        m_paragraphs.push_back(std::move(paragraph));
    }
    m_height = y;
    // A float may hang below the last line or stick out to the right, and both extents must cover
    // it.
    for (const FloatBox& box : m_floats) {
        m_height = std::max(m_height, box.rect.bottom());
        m_contentWidth = std::max(m_contentWidth, box.rect.right());
    }
}

int Composition::lineCount() const
{
    int count = 0;
    for (const Paragraph& paragraph : m_paragraphs)
        count += paragraph.layout->lineCount();
    return count;
}

QRectF Composition::lineRect(int index) const
{
    for (const Paragraph& paragraph : m_paragraphs) {
        if (index < paragraph.layout->lineCount()) {
            const QTextLine line = paragraph.layout->lineAt(index);
            const auto [top, height] = paragraph.boxes[size_t(index)];
            return QRectF(line.naturalTextRect().x(), top, line.naturalTextWidth(), height);
        }
        index -= paragraph.layout->lineCount();
    }
    return {};
}

// The end of a block still belongs to it: with a block of length 5 at 0 and the next at 6,
// position 5 is offset 5 of the first and 6 is offset 0 of the second. Positions past the end go
// to the end of the last paragraph; null means that there are no paragraphs.
const Composition::Paragraph* Composition::paragraphAt(int position, int* offset) const
{
    for (const Paragraph& paragraph : m_paragraphs) {
        const Block& block = *paragraph.block;
        if (position <= block.start + block.length) {
            *offset = std::max(0, position - block.start);
            return &paragraph;
        }
    }
    if (m_paragraphs.empty())
        return nullptr;
    *offset = m_paragraphs.back().block->length;
    return &m_paragraphs.back();
}

const Composition::Paragraph* Composition::paragraphNear(QPointF point) const
{
    const Paragraph* nearest = nullptr;
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.boxes.empty())
            continue;
        nearest = &paragraph;
        // A point in the gap between two paragraphs goes to the lower one, a point below
        // everything to the last.
        if (point.y() < paragraph.boxes.back().first + paragraph.boxes.back().second)
            break;
    }
    return nearest;
}

int Composition::lineNear(const Paragraph& paragraph, qreal y)
{
    for (size_t i = 0; i < paragraph.boxes.size(); ++i) {
        if (y < paragraph.boxes[i].first + paragraph.boxes[i].second || i + 1 == paragraph.boxes.size())
            return int(i);
    }
    return 0;
}

// Answers for points outside the text too, with the nearest line and the nearest gap between
// characters, as placing a caret needs. `elementAt` is strict instead and answers null there.
int Composition::positionAt(QPointF point) const
{
    const Paragraph* paragraph = paragraphNear(point);
    if (!paragraph)
        return 0;
    const QTextLine line = paragraph->layout->lineAt(lineNear(*paragraph, point.y()));
    return paragraph->block->start + line.xToCursor(point.x());
}

const Element* Composition::elementAt(QPointF point) const
{
    const Paragraph* paragraph = paragraphNear(point);
    if (!paragraph)
        return nullptr;
    const int index = lineNear(*paragraph, point.y());
    const QTextLine line = paragraph->layout->lineAt(index);
    const auto [top, height] = paragraph->boxes[size_t(index)];
    const QRectF box = line.naturalTextRect();
    if (point.y() < top || point.y() >= top + height || point.x() < box.left() || point.x() >= box.right())
        return nullptr;
    // Asks for the character under the point, not the nearest gap; otherwise the right half of a
    // leaf's last character would count as the next leaf.
    const int offset = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    if (offset >= line.textStart() + line.textLength())
        return nullptr;
    return m_flow->leafAt(paragraph->block->start + offset);
}

const Element* Composition::linkAt(QPointF point) const
{
    const Element* leaf = elementAt(point);
    return leaf ? leaf->link() : nullptr;
}

std::pair<int, int> Composition::wordAt(int position) const
{
    int offset = 0;
    const Paragraph* paragraph = paragraphAt(position, &offset);
    if (!paragraph)
        return {position, position};
    const QString text = paragraph->layout->text();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(offset);
    int start = offset;
    // In "one two", offset 5 goes back to 4, while offset 4 is already the start of a word and
    // stays. Offset 3 is only the end of "one", so it goes back to 0 and selects that word.
    if (!(finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)))
        start = std::max(0, int(finder.toPreviousBoundary()));
    finder.setPosition(start);
    int end = int(finder.toNextBoundary());
    if (end < 0)
        end = int(text.size());
    // Between words there is nothing to select, so the range is empty at the position given.
    if (text.mid(start, end - start).trimmed().isEmpty())
        return {position, position};
    const int base = paragraph->block->start;
    return {base + start, base + end};
}

int Composition::nextPosition(int position) const
{
    int offset = 0;
    const Paragraph* paragraph = paragraphAt(position, &offset);
    if (!paragraph)
        return position;
    // At a paragraph's end the step leads to the next position of the flow, held to its length.
    // Inside, the layout steps over whole characters, so a surrogate pair is not split.
    if (offset >= paragraph->block->length)
        return std::min(position + 1, m_flow->length());
    return paragraph->block->start + paragraph->layout->nextCursorPosition(offset);
}

int Composition::previousPosition(int position) const
{
    int offset = 0;
    const Paragraph* paragraph = paragraphAt(position, &offset);
    if (!paragraph || position <= 0)
        return 0;
    // From a paragraph's start, one back is the end of the paragraph before.
    if (offset == 0)
        return position - 1;
    return paragraph->block->start + paragraph->layout->previousCursorPosition(offset);
}

std::pair<int, int> Composition::lineBounds(int position) const
{
    int offset = 0;
    const Paragraph* paragraph = paragraphAt(position, &offset);
    if (!paragraph)
        return {0, 0};
    const QTextLine line = paragraph->layout->lineForTextPosition(offset);
    if (!line.isValid())
        return {paragraph->block->start, paragraph->block->start + paragraph->block->length};
    const int start = paragraph->block->start + line.textStart();
    int end = start + line.textLength();
    const QString text = paragraph->layout->text();
    // For "one two" broken after the space, the first line holds 4 characters and its end becomes
    // 3. Position 4 would show the caret on the next line. The paragraph's last line keeps a
    // trailing space, since the caret may stand behind it.
    if (end > start && end - paragraph->block->start <= text.size()
        && end < paragraph->block->start + paragraph->block->length
        && text.at(end - paragraph->block->start - 1).isSpace())
        --end; // the caret stops before the space at which the line breaks
    return {start, end};
}

QRectF Composition::caretRect(int position) const
{
    int offset = 0;
    const Paragraph* paragraph = paragraphAt(position, &offset);
    if (!paragraph || paragraph->layout->lineCount() == 0)
        return QRectF(0, 0, 1.5, 16);
    QTextLine line = paragraph->layout->lineForTextPosition(offset);
    if (!line.isValid())
        line = paragraph->layout->lineAt(paragraph->layout->lineCount() - 1);
    // The caret takes the height of the whole line box, so it grows with tall objects in the line.
    const auto [top, height] = paragraph->boxes[size_t(line.lineNumber())];
    return QRectF(line.cursorToX(offset), top, 1.5, height);
}

QRectF Composition::boundsOf(const Element* leaf) const
{
    // Floats are looked up first, as their characters in the text only mark the anchor and not
    // where they stand.
    for (const FloatBox& box : m_floats) {
        if (box.leaf == leaf)
            return box.rect;
    }
    const int position = m_flow->positionOf(leaf);
    int offset = 0;
    const Paragraph* paragraph = position < 0 ? nullptr : paragraphAt(position, &offset);
    if (!paragraph)
        return {};
    const QTextLayout& layout = *paragraph->layout;
    const int end = offset + leaf->length();
    QRectF bounds;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int from = std::max(offset, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        const qreal x1 = line.cursorToX(from);
        const qreal x2 = line.cursorToX(to);
        // Text stands on the line's text, not on the line's whole box, which may hold taller objects.
        QRectF slice(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.ascent() + line.descent());
        if (leaf->kind() == Kind::Image) {
            // An image stands on the baseline and reaches up by its own height, whatever the
            // font's ascent.
            const qreal baseline = line.y() + line.ascent();
            slice = QRectF(slice.x(), baseline - leaf->objectSize.height(), leaf->objectSize.width(),
                           leaf->objectSize.height());
        }
        bounds = bounds.isNull() ? slice : bounds.united(slice);
    }
    return bounds;
}

void Composition::draw(QPainter& painter, const QRectF& clip, int selectionStart, int selectionEnd) const
{
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.boxes.empty())
            continue;
        const qreal top = paragraph.boxes.front().first;
        const qreal bottom = paragraph.boxes.back().first + paragraph.boxes.back().second;
        if (bottom < clip.top() || top > clip.bottom())
            continue;
        QList<QTextLayout::FormatRange> selections;
        // The selection is in flow positions and is cut to this paragraph: for a block of length 5
        // at 10, a selection from 3 to 12 becomes offsets 0 to 2. One that misses the paragraph
        // leaves `end` at or before `start`.
        const int start = std::max(0, selectionStart - paragraph.block->start);
        const int end = std::min(paragraph.block->length, selectionEnd - paragraph.block->start);
        if (end > start) {
            QTextCharFormat highlight;
            highlight.setBackground(m_selectionColor);
            selections.append({start, end - start, highlight});
        }
        // Drawn at the origin because `setLines` already gave the lines their places in the whole
        // composition.
        paragraph.layout->draw(&painter, QPointF(0, 0), selections, clip);
        if (!paragraph.marker.isEmpty()) {
            painter.setFont(paragraph.markerFont);
            painter.setPen(paragraph.markerColor);
            painter.drawText(paragraph.markerAt, paragraph.marker);
        }
    }
}

} // namespace vindemar::textflow
