/*
 * Finds where parts of a text flow were laid out, and writes flows and layouts as readable text.
 * The geometry queries go from the model to its render flow and that one's composition, and give
 * nullopt when a link on the way is missing. The two dumps recurse depth first through file-local
 * helpers that append to a single output. Nothing is kept between calls, so an answer describes
 * the layout as it stood when it was asked for.
 */
#include "richtext/FtxUtil.h"

#include "platform/core/Number.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace vindemar::richtext {

namespace {

// The four numbers are rounded separately: an origin of 0.4,0.4 with a size of 10.4 by 5 prints
// "0,0 10x5", although the right edge lies at 10.8.
QString rect(const QRectF& box)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(numberToText(roundHalfUp(box.x())), numberToText(roundHalfUp(box.y())),
             numberToText(roundHalfUp(box.width())), numberToText(roundHalfUp(box.height())));
}

void dumpElement(const textflow::FlowElement& element, QXmlStreamWriter& out)
{
    // A type name that is no XML name (a stored tag may be anything) is written as "element".
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    out.writeStartElement(name.match(element.typeName()).hasMatch() ? element.typeName()
                                                                    : QStringLiteral("element"));
    // Attributes must directly follow the start tag; once text or a child is written, the writer
    // can add none to this element.
    out.writeAttribute("class", element.className());
    if (element.kind() == textflow::Element::Kind::Image) {
        if (element.objectSize.width() > 0)
            out.writeAttribute("width", numberToText(element.objectSize.width()));
        if (element.objectSize.height() > 0)
            out.writeAttribute("height", numberToText(element.objectSize.height()));
        if (!element.floatSide.isEmpty())
            out.writeAttribute("float", element.floatSide);
    }
    if (element.isLeaf() && !element.text().isEmpty())
        out.writeCharacters(element.text());
    for (const auto& child : element.children())
        dumpElement(*child, out);
    out.writeEndElement();
}

void dumpBox(const RenderFlow& flow, int depth, QString& out)
{
    const QString indent(depth * 2, ' ');
    FloatableTextFlow* text = flow.textFlow();
    out += indent + "box " + rect(QRectF(flow.position(), flow.size()));
    if (text) {
        if (text->display != "inline")
            out += " display=" + text->display;
        if (text->floatValue != "none")
            out += " float=" + text->floatValue;
        if (text->position != "static")
            out += " position=" + text->position;
    }
    out += '\n';
    if (const textflow::Composition* composition = flow.composition()) {
        // Line rectangles are relative to the text, so the padding is added to bring them into the
        // box's coordinates: a line at 0,0 under paddings of 8 and 5 prints "8,5".
        const QPointF origin = flow.textOrigin();
        const QString shown = composition->flow().text();
        for (int i = 0; i < composition->lineCount(); ++i) {
            out += indent + "  line " + rect(composition->lineRect(i).translated(origin)) + '\n';
        }
        // Line breaks become "|" and embedded objects "[]", which keeps the whole text on one line
        // of the dump.
        out += indent + "  text \"" + QString(shown).replace('\n', "|").replace(QChar(0xfffc), "[]") + "\"\n";
    }
    for (const RenderFlow* child : flow.childRenderFlows())
        dumpBox(*child, depth + 1, out);
}

} // namespace

std::optional<QRectF> FtxUtil::getAtomBounds(const FloatableTextFlow& flow, int position)
{
    const RenderFlow* render = flow.renderFlow;
    const textflow::Composition* composition = render ? render->composition() : nullptr;
    // In a flow of 5 characters the positions 0 to 4 pass; 5 is only a caret place after the last
    // character.
    if (!composition || position < 0 || position >= composition->flow().length())
        return std::nullopt;
    const QRectF start = composition->caretRect(position);
    const int next = composition->nextPosition(position);
    QRectF end = composition->caretRect(next);
    // The last character of a line has no caret after it on its line: it is measured as a thin box.
    if (composition->lineBounds(position) != composition->lineBounds(next))
        end = start;
    // The next caret lies to the left in right-to-left text, so the edges are sorted: carets at 40
    // and 32 give a box starting at 32, 8 wide.
    const qreal left = std::min(start.x(), end.x());
    const qreal right = std::max(start.x(), end.x());
    const QRectF box = QRectF(left, start.y(), right - left, start.height()).translated(render->textOrigin());
    return QRectF(roundHalfUp(box.x()), roundHalfUp(box.y()), roundHalfUp(box.width()),
                  roundHalfUp(box.height()));
}

QString FtxUtil::textToTextFlowString(const QString& text)
{
    return textflow::Flow::fromPlainText(text).toMarkup();
}

void FtxUtil::markFlowElementFormatChanged(textflow::FlowElement& element, bool update)
{
    textflow::FlowTree::invalidate(element);
    auto* flow = dynamic_cast<FloatableTextFlow*>(element.getTextFlow());
    // The relayout starts from the outermost box, as a new size here can move the text around it.
    if (update && flow && flow->renderFlow)
        flow->renderFlow->relayout();
}

std::optional<QRectF> FtxUtil::getFlowElementBounds(const textflow::FlowElement& element)
{
    auto* flow = dynamic_cast<FloatableTextFlow*>(element.getTextFlow());
    if (!flow || !flow->renderFlow)
        return std::nullopt;
    const QRectF bounds = flow->renderFlow->boundsOf(element);
    return bounds.isNull() ? std::nullopt : std::optional(bounds);
}

QString FtxUtil::dumpTextFlow(const textflow::FlowElement* flow)
{
    QString text;
    if (!flow)
        return text;
    // No document start is written, so the result carries no XML declaration.
    QXmlStreamWriter out(&text);
    dumpElement(*flow, out);
    return text;
}

QString FtxUtil::dumpLayout(const RenderFlow& flow)
{
    QString out;
    dumpBox(flow, 0, out);
    return out;
}

} // namespace vindemar::richtext
