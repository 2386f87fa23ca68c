/*
 * Turns an XHTML node into a tree of render flows by working through a queue of boxes. Each job
 * resolves the style of its box, builds the text flow and walks the node's children; a child whose
 * style calls for a box of its own becomes an image placeholder in the text and a new job at the
 * end of the queue, so nested boxes do not recurse. Styled elements keep a closure that computes
 * their format again from the shared cascade, which therefore outlives the import. The paragraph
 * open for loose content is the state that the parsing methods share.
 */
#include "richtext/XHTMLImporter.h"

#include "platform/core/Number.h"
#include "richtext/ComponentElements.h"
#include "richtext/PictureElement.h"

#include <QFontDatabase>

#include <deque>
#include <memory>

namespace vindemar::richtext {

using textflow::FlowElement;
using textflow::FlowElementPtr;
using Kind = textflow::Element::Kind;

const QString& XHTMLImporter::defaultStylesheet()
{
    // Parsed ahead of the document's own sheets, so a document rule of equal weight comes later
    // and wins.
    static const QString sheet = QStringLiteral(R"(
h1 { font-size: 120%; font-weight: bold; color: #172f47 }
h2 { font-size: 110%; font-weight: bold; color: #172f47 }
h3 { font-size: 105%; font-weight: bold; color: #172f47 }
h4 { font-weight: bold; color: #172f47 }
h5 { font-size: 90%; font-weight: bold; color: #172f47 }
h6 { font-size: 80%; font-weight: bold; color: #172f47 }
b, strong, dt { font-weight: bold }
i, cite, em, var, dfn { font-style: italic }
code { font-family: monospace; color: #4444CC }
pre, tt { font-family: monospace }
ins { text-decoration: underline }
del { text-decoration: line-through }
a { text-decoration: underline; color: #3A00FF }
blockquote, q { color: rgb(38, 86, 145) }
)");
    return sheet;
}

namespace {

// A colour with alpha is written as eight hex digits with alpha first, one without as six:
// 0x80ff0000 gives #80ff0000 and 0x172f47 gives #172f47. The mask keeps the top byte from adding
// digits when no alpha was declared.
QString colourText(const css::ComputedValue& value)
{
    if (value.kind != css::ComputedValue::Kind::Colour)
        return value.text;
    if (value.hasAlpha)
        return QStringLiteral("#%1").arg(value.colour, 8, 16, QChar('0'));
    return QStringLiteral("#%1").arg(value.colour & 0xffffff, 6, 16, QChar('0'));
}

// Starts at the element itself, so callers that want the size around an element pass its parent.
// Null, or a chain without any size, gives the base size.
double inheritedFontSize(const FlowElement* element, const CSSApplicator& applicator)
{
    for (; element; element = element->parent()) {
        if (const QString size = element->format.value("fontSize"); !size.isEmpty())
            return size.toDouble();
    }
    return applicator.baseFontSize();
}

// Empty text counts as blank too. A non-breaking space does not, so text made of it is kept as
// content.
bool isBlank(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Each run of blanks becomes one space, so two spaces and a line break between words shrink to a
// single space. Runs at the ends shrink as well but are not cut, which keeps a word apart from the
// span next to it.
QString collapsed(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        const bool isSpace = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (isSpace && blank)
            continue;
        result += isSpace ? QChar(' ') : c;
        blank = isSpace;
    }
    return result;
}

// These kinds hold paragraphs rather than text; inlineParent puts a paragraph between them and any
// loose content.
bool isContainer(const FlowElement& element)
{
    return element.kind() == Kind::Root || element.kind() == Kind::Division || element.kind() == Kind::List
           || element.kind() == Kind::ListItem;
}

/// Tags that stand as paragraphs of their own when they are not in a paragraph.
bool isBlockTag(const QString& tag)
{
    // Tags are compared in lower case, as parseElementWithin passes them. The tags p, div and li
    // are not listed, since they are dealt with before this is asked.
    static const QStringList tags = {
        "h1",  "h2",      "h3",         "h4",      "h5",     "h6",     "blockquote", "pre",     "dt",
        "dd",  "address", "figcaption", "caption", "header", "footer", "section",    "article", "aside",
        "nav", "main",    "table",      "tr",      "td",     "th",     "dl"};
    return tags.contains(tag);
}

// Serves a single import. The map, options and logger are held by reference and must outlive it,
// while the cascade is shared because the format closures go on using it afterwards. The current
// box, its depth, the open paragraph and the element depth are set anew by runJob for each box.
class BlockImporter {
public:
    BlockImporter(std::shared_ptr<css::Cascade> cascade, FlowElementXmlBiMap& map, QString rootPath,
                  const RichTextOptions& options, const Logger& log)
        : m_css(std::move(cascade))
        , m_map(map)
        , m_rootPath(std::move(rootPath))
        , m_applicator{options.fontSizeOffset}
        , m_options(options)
        , m_log(log)
    {
    }

    RenderFlow* run(const xml::Node& node)
    {
        // Each box belongs to the box around it from the start, so that an import that fails halfway
        // leaves nothing behind.
        auto root = std::make_unique<RenderFlow>();
        // The root has neither a containing block nor a placeholder and counts as depth 0.
        m_jobs.push_back({node, nullptr, nullptr, 0});
        bool first = true;
        while (!m_jobs.empty()) {
            // Taken out of the queue before it runs, since runJob appends the nested boxes to the
            // same queue.
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            RenderFlow* flow = first ? root.get() : new RenderFlow();
            if (job.containingBlock)
                flow->setParent(job.containingBlock);
            first = false;
            runJob(*flow, job);
        }
        // From here the caller owns the root, and through it the nested boxes.
        return root.release();
    }

private:
    // A box still to be built. Its placeholder already stands in the text of the containing block,
    // so the formats around it can be read from the placeholder's parents.
    struct Job {
        xml::Node node;
        RenderFlow* containingBlock;
        FlowElementPtr placeholder;
        int depth;
    };

    css::ComputedStyle styleOf(const xml::Node& node) const { return m_css->style(node); }

    // Fills one box. Nested boxes are only queued meanwhile, so the member state describes this
    // box until its children are parsed.
    void runJob(RenderFlow& render, const Job& job)
    {
        auto flow = std::make_shared<FloatableTextFlow>();
        const css::ComputedStyle style = styleOf(job.node);
        copyBox(*flow, style);
        // A box's text takes the character formats of the text around its placeholder, as CSS inherits them.
        const textflow::Format around = job.placeholder ? inheritedAt(*job.placeholder) : textflow::Format();
        // The size around the placeholder is what relative sizes of this box refer to: with 16
        // around it, a box of 150% gets 24. The root uses the base size.
        const double size = around.value("fontSize", numberToText(m_applicator.baseFontSize())).toDouble();
        // Captures by value, since the flow keeps this closure after the job is gone. The formats
        // around the box are therefore those found at import, while the style is passed in on each
        // call.
        auto resolve = [around, size, applicator = m_applicator](const css::ComputedStyle& style) {
            textflow::Format format = around;
            const textflow::Format own = boxFormat(applicator.formatOf(style, size), size);
            // Own formats replace inherited ones of the same name; the rest of the inherited ones
            // stay.
            for (auto it = own.cbegin(); it != own.cend(); ++it)
                format.insert(it.key(), it.value());
            return format;
        };
        flow->format = resolve(style);
        flow->isFormatResolved = true;
        flow->resolveFormat = [css = m_css, node = job.node, resolve](const FlowElement&) {
            return resolve(css->style(node));
        };
        m_map.add(flow, job.node);
        render.setTextFlow(flow);
        // The state must be switched before the children are parsed: m_open would otherwise still
        // point into another box's text, and nested jobs would name the wrong containing block.
        m_current = &render;
        m_depth = job.depth;
        m_open = nullptr;
        m_elementDepth = 0;
        parseChildren(job.node, *flow, false);
        render.placeholder = job.placeholder;
        // Jobs run first in, first out, so the boxes of one containing block are added in the
        // order of their placeholders in the text.
        if (job.containingBlock)
            job.containingBlock->addChildRenderFlow(&render);
    }

    /// A box's margin, padding and background are its own, not its paragraphs'.
    static textflow::Format boxFormat(textflow::Format format, double inheritedSize)
    {
        // For a paragraph formatOf turns these properties into spacing, indent and text
        // background. On a box copyBox reads them instead, so leaving them here would apply them
        // twice.
        for (const char* name :
             {"paragraphSpaceBefore", "paragraphSpaceAfter", "paragraphStartIndent", "backgroundColor"})
            format.remove(name);
        // The size is written out even when the style names none, so the walk in inheritedFontSize
        // finds one at the flow at the latest.
        format.insert("fontSize", format.value("fontSize", numberToText(inheritedSize)));
        return format;
    }

    /// The character formats that hold where an element stands, nearest first.
    static textflow::Format inheritedAt(const FlowElement& element)
    {
        // Only these formats cross into a nested box. Decoration, text background and paragraph
        // spacing are left out and stay with the text outside.
        static const QStringList inherited = {"fontFamily", "fontSize",   "fontWeight", "fontStyle",
                                              "color",      "lineHeight", "textAlign",  "trackingRight"};
        textflow::Format format;
        // Begins at the parent, so the placeholder's own format plays no part. The flow of the
        // containing block already holds what it inherited from farther out, because its job ran
        // earlier.
        for (const FlowElement* above = element.parent(); above; above = above->parent()) {
            for (const QString& name : inherited) {
                if (!format.contains(name) && above->format.contains(name))
                    format.insert(name, above->format.value(name));
            }
        }
        return format;
    }

    /// The element's formats follow its node's classes when they are resolved again.
    void stylable(FlowElement& element, const xml::Node& node) const
    {
        // The caller sets the format itself; this only marks it as current and records how to
        // compute it again.
        element.isFormatResolved = true;
        // Holds its own copies of the node and applicator. The parent's size is looked up at the
        // time of the call, so a parent has to be resolved before its children for relative sizes
        // to come out right.
        element.resolveFormat = [css = m_css, node, applicator = m_applicator](const FlowElement& self) {
            return applicator.formatOf(css->style(node), inheritedFontSize(self.parent(), applicator));
        };
    }

    // Carries the box properties over to the flow. A property the style does not declare leaves
    // the flow's default in place.
    static void copyBox(FloatableTextFlow& flow, const css::ComputedStyle& style)
    {
        auto text = [&](const char* name, QString& into) {
            // A value of "0" is passed over like an empty one, so a width of 0 leaves the flow
            // without a width of its own.
            if (const QString value = style.text(name); !value.isEmpty() && value != "0")
                into = value;
        };
        text("position", flow.position);
        text("display", flow.display);
        text("overflow", flow.overflow);
        text("float", flow.floatValue);
        text("width", flow.width);
        text("height", flow.height);
        // An empty string stands for "no size given", so auto is turned into that.
        if (flow.width == "auto")
            flow.width.clear();
        if (flow.height == "auto")
            flow.height.clear();
        // Takes plain numbers only; a keyword or a percentage leaves the field as it was.
        auto number = [&](const QString& name, double& into) {
            if (const css::ComputedValue* value = style.value(name);
                value && value->kind == css::ComputedValue::Kind::Number)
                into = value->number;
        };
        const std::pair<const char*, FloatableTextFlow::Border*> borders[] = {{"top", &flow.borderTop},
                                                                              {"right", &flow.borderRight},
                                                                              {"bottom", &flow.borderBottom},
                                                                              {"left", &flow.borderLeft}};
        for (const auto& [side, border] : borders) {
            const QString prefix = QStringLiteral("border-") + side;
            text((prefix + "-style").toLatin1(), border->style);
            // Keyword widths are no numbers and pass this call without effect, so they are matched
            // by name below: thin, medium and thick become 1, 3 and 5.
            number(prefix + "-width", border->width);
            const QString width = style.text(prefix + "-width");
            if (width == "thin")
                border->width = 1;
            else if (width == "medium")
                border->width = 3;
            else if (width == "thick")
                border->width = 5;
            if (const css::ComputedValue* colour = style.value(prefix + "-color");
                colour && colour->kind == css::ComputedValue::Kind::Colour)
                border->colour = colour->colour & 0xffffff;
            // A negative width becomes 0 and one above 1000 is cut, whichever way it was given.
            border->width = std::clamp(border->width, 0.0, 1000.0);
        }
        number("border-radius", flow.borderRadius);
        number("padding-left", flow.declaredPadding.left);
        number("padding-right", flow.declaredPadding.right);
        number("padding-top", flow.declaredPadding.top);
        number("padding-bottom", flow.declaredPadding.bottom);
        number("margin-left", flow.margin.left);
        number("margin-right", flow.margin.right);
        number("margin-top", flow.margin.top);
        number("margin-bottom", flow.margin.bottom);
        number("left", flow.left);
        number("right", flow.right);
        number("top", flow.top);
        number("bottom", flow.bottom);
        // A black background is painted, and "transparent" paints nothing.
        if (const css::ComputedValue* ground = style.value("background-color");
            ground && ground->kind == css::ComputedValue::Kind::Colour)
            flow.backgroundColor = ground->hasAlpha ? ground->colour : (ground->colour | 0xff000000);
        // Sizes beyond any screen are cut to what can be laid out.
        auto bound = [](QString& size) {
            // Percentages pass unchanged. Of the rest, 30000 becomes 20000, -5 becomes 0, and text
            // that yields no finite number becomes empty, which means no size.
            if (!size.isEmpty() && !size.endsWith('%')) {
                const double value = toNumber(size);
                size = std::isfinite(value) ? numberToText(std::clamp(value, 0.0, 20000.0)) : QString();
            }
        };
        bound(flow.width);
        bound(flow.height);
    }

    // Decides whether an element gets a render flow of its own or stays in the text around it; one
    // matching property is enough. A picture never does, since it carries its float side and size
    // itself.
    static bool isSeparate(const QString& tag, const css::ComputedStyle& style)
    {
        if (tag == "img")
            return false;
        const QString floatSide = style.text("float");
        if (floatSide == "left" || floatSide == "right")
            return true;
        if (style.text("position") == "relative")
            return true;
        for (const char* side : {"top", "right", "bottom", "left"}) {
            // thin, medium and thick are widths too.
            const css::ComputedValue* width = style.value(QStringLiteral("border-%1-width").arg(side));
            // The width alone decides, whatever the border's style. A width of 0 counts as no
            // border, be it held as a number or as text.
            if (width
                && (width->kind == css::ComputedValue::Kind::Number ? width->number != 0
                                                                    : width->text != "0"))
                return true;
        }
        // Being declared is enough here; the colour itself is not looked at.
        if (style.has("background-color"))
            return true;
        const QString display = style.text("display");
        if (display == "inline-block" || display == "block" || display == "table-row"
            || display == "table-cell")
            return true;
        if (style.text("overflow") == "hidden")
            return true;
        // A percentage is a height too; auto is none.
        const css::ComputedValue* height = style.value("height");
        if (!height)
            return false;
        // A height of 20 makes a box, a height of 0 does not.
        if (height->kind == css::ComputedValue::Kind::Number)
            return height->number != 0;
        return height->text != "0%" && height->text != "auto";
    }

    // Puts a relative source under the root path: "pics/a.png" with the root "book" gives
    // "book/pics/a.png". Web addresses pass unchanged, as does everything when there is no root
    // path.
    QString resolved(const QString& source) const
    {
        if (m_rootPath.isEmpty() || source.startsWith("http://", Qt::CaseInsensitive)
            || source.startsWith("https://", Qt::CaseInsensitive))
            return source;
        return m_rootPath + '/' + source;
    }

    /// Where inline content goes: the parent itself, or the paragraph that gathers a container's loose
    /// content.
    FlowElement& inlineParent(FlowElement& parent)
    {
        // A paragraph, span or other inline element takes the content directly.
        if (!isContainer(parent))
            return parent;
        // An open paragraph serves only the container it stands in. Text, a span and more text
        // directly in a div thus share one paragraph, while a p among them splits them in two.
        if (!m_open || m_open->parent() != &parent) {
            auto paragraph = std::make_shared<FlowElement>(Kind::Paragraph);
            // Kept as a plain pointer, taken before the move; the parent's tree owns the
            // paragraph.
            m_open = paragraph.get();
            parent.append(std::move(paragraph));
        }
        return *m_open;
    }

    // Only forgets the paragraph, which stays in the tree; the next loose content of a container
    // starts a new one.
    void closeParagraph() { m_open = nullptr; }

    // A block kind goes straight into a container and ends its open paragraph, so content after it
    // cannot slip in before it. Anything else joins the running text through inlineParent.
    void add(FlowElement& parent, FlowElementPtr element)
    {
        if (element->kind() == Kind::Paragraph || element->kind() == Kind::Division
            || element->kind() == Kind::List || element->kind() == Kind::ListItem) {
            if (isContainer(parent)) {
                closeParagraph();
                parent.append(std::move(element));
                return;
            }
        }
        inlineParent(parent).append(std::move(element));
    }

    // Nodes that are neither elements nor text are skipped. With forUnlisted the open paragraph is
    // left alone at the end, so that text after the tag goes on in it.
    void parseChildren(const xml::Node& node, FlowElement& parent, bool forUnlisted)
    {
        for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
            if (child.isElement()) {
                parseElement(child, parent);
            } else if (child.isText()) {
                const QString text = child.text();
                // Blanks between blocks go; a blank between words of a paragraph stays.
                if (isContainer(parent) && isBlank(text))
                    continue;
                auto span = std::make_shared<FlowElement>(Kind::Span);
                span->setText(collapsed(text));
                inlineParent(parent).append(std::move(span));
            }
        }
        if (!forUnlisted && isContainer(parent))
            closeParagraph();
    }

    void parseElement(const xml::Node& node, FlowElement& parent)
    {
        // Past the limit no elements are made, so pictures and gaps down there are not built.
        // Their text, unless blank, is gathered into the deepest element that exists.
        if (m_elementDepth >= MaxElementDepth) {
            if (!m_warnedElements)
                m_log.error("Elements are nested more than {0} deep; the deeper ones add only their text",
                            MaxElementDepth);
            // Set for the whole import and not reset between boxes, so the message is logged once.
            m_warnedElements = true;
            for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
                if (child.isElement())
                    parseElement(child, parent);
                else if (child.isText() && !isBlank(child.text()))
                    addText(parent, child.text());
            }
            return;
        }
        // Counts the levels within the current box. A nested box starts at 0 again, because it is
        // parsed later in a job of its own.
        ++m_elementDepth;
        parseElementWithin(node, parent);
        --m_elementDepth;
    }

    void addText(FlowElement& parent, const QString& text)
    {
        auto span = std::make_shared<FlowElement>(Kind::Span);
        span->setText(collapsed(text));
        inlineParent(parent).append(std::move(span));
    }

    // Tries a separate box first, then the known tags, and hands whatever is left to
    // parseUnlisted. The order matters: a div or table cell with a border must become a box before
    // its tag is looked at.
    void parseElementWithin(const xml::Node& node, FlowElement& parent)
    {
        const QString tag = node.localName().toLower();
        const css::ComputedStyle style = styleOf(node);
        if (isSeparate(tag, style)) {
            // A box at exactly MaxDepth is still built. One level deeper the code falls through,
            // and the element is handled by its tag as part of the text.
            if (m_depth + 1 > XHTMLImporter::MaxDepth) {
                if (!m_warnedDepth)
                    m_log.error("Boxes are nested more than {0} deep; the deeper ones are laid out as text",
                                XHTMLImporter::MaxDepth);
                m_warnedDepth = true;
            } else {
                auto placeholder = std::make_shared<FlowElement>(Kind::Image);
                placeholder->floatSide = style.text("float") == "left" || style.text("float") == "right"
                                             ? style.text("float")
                                             : QString();
                const QString display = style.text("display");
                // A block stands on a line of its own.
                const bool alone = placeholder->floatSide.isEmpty()
                                   && (display == "block" || display == "table-row") && isContainer(parent);
                // The first close ends the loose text before the block, and the second makes the
                // text after it start a new paragraph. A block inside a paragraph cannot stand
                // alone and joins the line like an inline-block.
                if (alone) {
                    closeParagraph();
                    inlineParent(parent).append(placeholder);
                    closeParagraph();
                } else {
                    inlineParent(parent).append(placeholder);
                }
                // The same node is queued again, but runJob parses only its children, so the node
                // is not sent back through isSeparate and cannot queue itself forever.
                m_jobs.push_back({node, m_current, placeholder, m_depth + 1});
                return;
            }
        }

        const textflow::Format format =
            m_applicator.formatOf(style, inheritedFontSize(&parent, m_applicator));
        auto make = [&](Kind kind) {
            auto element = std::make_shared<FlowElement>(kind);
            element->format = format;
            stylable(*element, node);
            return element;
        };
        // Ties the element to its node in the document's map. The id and class copied here are
        // what parseUnlisted looks at before it relabels an element.
        auto mapped = [&](const FlowElementPtr& element) {
            element->id = node.attribute("id");
            element->styleName = node.attribute("class");
            m_map.add(element, node);
        };

        if (tag == "p" || tag == "div" || tag == "span" || tag == "a" || tag == "ul" || tag == "ol"
            || tag == "li" || tag == "list") {
            // Paragraphs do not hold blocks, so a div, p or list inside one becomes Other and
            // flows with the text around it.
            const bool inParagraph = !isContainer(parent);
            Kind kind = tag == "p"      ? Kind::Paragraph
                        : tag == "div"  ? (inParagraph ? Kind::Other : Kind::Division)
                        : tag == "span" ? Kind::Span
                        : tag == "a"    ? Kind::Link
                        : tag == "li"   ? Kind::ListItem
                                        : Kind::List;
            if (inParagraph && (kind == Kind::Paragraph || kind == Kind::List || kind == Kind::ListItem))
                kind = Kind::Other;
            auto element = make(kind);
            // Only ul and ol force a marker; the list tag keeps what its style says.
            if (tag == "ul" || tag == "ol") {
                // A list keeps its markers when it is styled again.
                const QString marker = tag == "ul" ? "disc" : "decimal";
                element->format.insert("listStyleType", marker);
                // Wraps the closure that stylable has set instead of replacing it: the style is
                // resolved first, then the marker goes on top.
                element->resolveFormat = [resolve = element->resolveFormat, marker](const FlowElement& self) {
                    textflow::Format format = resolve(self);
                    format.insert("listStyleType", marker);
                    return format;
                };
            }
            // The target is kept apart from format, which is computed from the style and holds no
            // link target.
            if (kind == Kind::Link)
                element->ownFormat.insert("href", node.attribute("href"));
            mapped(element);
            FlowElement& into = *element;
            // Added before its children are parsed, since they look up through their parents for
            // the inherited font size.
            add(parent, element);
            // Read after add, which may have closed the paragraph or opened one. Restoring it
            // after an inline element lets the following text go on in the same paragraph; after a
            // container it stays closed.
            FlowElement* open = m_open;
            parseChildren(node, into, false);
            if (!isContainer(into))
                m_open = open;
            return;
        }
        if (tag == "br" || tag == "tab") {
            // Breaks and tabs carry no format and are not entered in the map.
            inlineParent(parent).append(std::make_shared<FlowElement>(tag == "br" ? Kind::Break : Kind::Tab));
            return;
        }
        if (tag == "img") {
            auto picture = std::make_shared<PictureElement>();
            picture->format = format;
            stylable(*picture, node);
            // Without this test a missing source would turn into the bare root path.
            if (node.hasAttribute("src"))
                picture->source = resolved(node.attribute("src"));
            // The style's size wins over the attributes', as in a browser.
            auto given = [&](const char* name) {
                const QString side = style.has(name) ? style.text(name) : node.attribute(name).trimmed();
                // A size of "120px" is handed on as "120"; other text passes as it is.
                return side.endsWith("px") ? side.chopped(2) : side;
            };
            picture->givenWidth = given("width");
            picture->givenHeight = given("height");
            picture->fit(0);
            // Pictures are kept out of isSeparate, so their float side has to be taken over here.
            if (const QString side = style.text("float"); side == "left" || side == "right")
                picture->floatSide = side;
            mapped(picture);
            inlineParent(parent).append(picture);
            return;
        }
        if (tag == "input") {
            auto input = std::make_shared<InputElement>();
            input->tabletSkin = m_options.tabletGaps;
            input->format = format;
            stylable(*input, node);
            if (node.hasAttribute("value"))
                input->setValue(node.attribute("value"));
            if (node.hasAttribute("type")) {
                // A type that is refused is logged and the gap is kept, so that one bad attribute
                // does not end the whole import.
                try {
                    input->setType(node.attribute("type"));
                } catch (const Error& error) {
                    m_log.error("{0}", messageOf(error));
                }
            }
            if (style.has("gap-after-padding"))
                input->setGapAfterPadding(style.number("gap-after-padding"));
            // CSS strings come with quotes, which are not part of the text to show.
            if (style.has("gap-text"))
                input->setGapText(style.text("gap-text").remove('"').remove('\''));
            // Comes after the value and type are set, so that the text matches the value the
            // element ends up with.
            input->setText(input->value());
            mapped(input);
            inlineParent(parent).append(input);
            return;
        }
        if (tag == "select") {
            auto select = std::make_shared<SelectElement>();
            select->touchWheel = m_options.touchDropDowns;
            select->format = format;
            stylable(*select, node);
            select->options = node.children("option");
            QString longest;
            // Longest means most characters, not widest when drawn; on a tie the first option
            // stays.
            for (const xml::Node& option : select->options) {
                if (option.text().size() > longest.size())
                    longest = option.text();
            }
            // The text gives the control its room in the line: options "yes" and "perhaps" give
            // "perhaps____.", and without options only the added characters remain.
            select->setText(longest + "____.");
            mapped(select);
            inlineParent(parent).append(select);
            return;
        }
        if (tag == "audio") {
            auto audio = std::make_shared<AudioElement>();
            audio->src = resolved(node.attribute("src"));
            audio->controls = node.attribute("controls");
            // Here the attribute's presence is enough, whatever its value; video below reads the
            // value and takes a missing attribute as true.
            audio->autoplay = node.hasAttribute("autoPlay");
            audio->type = node.attribute("type");
            audio->objectSize = QSizeF(44, 44);
            mapped(audio);
            inlineParent(parent).append(audio);
            return;
        }
        if (tag == "video") {
            auto video = std::make_shared<VideoElement>();
            video->src = resolved(node.attribute("src"));
            video->width = node.attribute("width");
            video->height = node.attribute("height");
            video->autoPlay =
                !node.hasAttribute("autoPlay") || node.attribute("autoPlay").toLower() == "true";
            video->fullScreenDisabled = node.attribute("fullScreenDisabled").toLower() == "true";
            // The style's size wins over the attribute's, as it does for pictures.
            if (style.has("width"))
                video->width = style.text("width");
            if (style.has("height"))
                video->height = style.text("height");
            if (const QString side = style.text("float"); side == "left" || side == "right")
                video->floatSide = side;
            // Each side falls back on its own when it yields no positive finite number: a width of
            // 640 without a height gives 640 by 180. Larger sides are cut to 20000.
            const double width = toNumber(video->width), height = toNumber(video->height);
            video->objectSize = QSizeF(std::isfinite(width) && width > 0 ? std::min(width, 20000.0) : 320,
                                       std::isfinite(height) && height > 0 ? std::min(height, 20000.0) : 180);
            mapped(video);
            inlineParent(parent).append(video);
            return;
        }
        parseUnlisted(node, tag, parent, format);
    }

    // Handles tags without a branch of their own. Outside the block case the children are parsed
    // straight into the surrounding paragraph, and what they added is labelled afterwards: nothing
    // for an empty tag, a lone plain child itself, otherwise a group around them.
    void parseUnlisted(const xml::Node& node, const QString& tag, FlowElement& parent,
                       const textflow::Format& format)
    {
        if (isBlockTag(tag) && isContainer(parent)) {
            // A heading or the like is a paragraph of its own, named after its tag.
            auto paragraph = std::make_shared<FlowElement>(Kind::Paragraph);
            paragraph->setTypeName(tag);
            paragraph->format = format;
            stylable(*paragraph, node);
            m_map.add(paragraph, node);
            add(parent, paragraph);
            parseChildren(node, *paragraph, false);
            return;
        }
        FlowElement& into = inlineParent(parent);
        // The children already there belong to earlier content; the count marks where this tag's
        // own begin.
        const size_t before = into.children().size();
        parseChildren(node, into, true);
        const size_t added = into.children().size() - before;
        if (added == 0)
            return;
        if (added == 1) {
            const FlowElementPtr& only = into.children().back();
            // A child that already has an id, class or type name must keep it. For i around b
            // around one word, the span is named b first, so i wraps it in a group instead of
            // renaming it.
            if (only->id.isEmpty() && only->styleName.isEmpty() && only->hasDefaultTypeName()) {
                only->setTypeName(tag);
                only->format = format;
                stylable(*only, node);
                m_map.add(only, node);
                return;
            }
        }
        auto group = std::make_shared<FlowElement>(Kind::Other);
        group->setTypeName(tag);
        group->format = format;
        stylable(*group, node);
        // Moves out only what this tag added, in order. The group is then appended in its place at
        // the end, so the reading order is unchanged.
        for (FlowElementPtr& child : into.takeChildren(before))
            group->append(std::move(child));
        m_map.add(group, node);
        into.append(group);
    }

    std::shared_ptr<css::Cascade> m_css;
    FlowElementXmlBiMap& m_map;
    QString m_rootPath;
    CSSApplicator m_applicator;
    const RichTextOptions& m_options;
    const Logger& m_log;
    std::deque<Job> m_jobs;
    // The box being filled, which becomes the containing block of the jobs queued meanwhile.
    RenderFlow* m_current = nullptr;
    // The paragraph that gathers loose content, or null; it is owned by the tree of the current
    // box.
    FlowElement* m_open = nullptr;
    int m_depth = 0;
    bool m_warnedDepth = false;
    /// Elements within one box, so that neither layout nor teardown recurses without end.
    static constexpr int MaxElementDepth = 200;
    int m_elementDepth = 0;
    bool m_warnedElements = false;
};

} // namespace

// Translates a computed style into text formats. A property that is not declared gets no entry, so
// what is inherited goes on to hold.
textflow::Format CSSApplicator::formatOf(const css::ComputedStyle& style, double inheritedSize) const
{
    textflow::Format format;
    if (const css::ComputedValue* size = style.value("font-size")) {
        // Sizes relative to the font, like percentages, are taken of the inherited size, which already
        // holds the offset.
        const QString unit = size->declared.size() == 1 ? size->declared[0].unit.toLower() : QString();
        // With an inherited size of 16, 2em gives 32, 2ex gives 16 and 150% gives 24, none with
        // the offset added again. A plain 14 with an offset of 2 gives 16. A size keyword matches
        // no case and leaves the inherited size.
        if (size->kind == css::ComputedValue::Kind::Number && (unit == u"em" || unit == u"ex"))
            format.insert("fontSize",
                          numberToText(std::clamp(inheritedSize * size->number * (unit == u"ex" ? 0.5 : 1),
                                                  1.0, 500.0)));
        else if (size->kind == css::ComputedValue::Kind::Number)
            format.insert("fontSize", numberToText(std::clamp(size->number + fontSizeOffset, 1.0, 500.0)));
        else if (size->text.endsWith('%'))
            format.insert(
                "fontSize",
                numberToText(std::clamp(inheritedSize * toNumber(size->text.chopped(1)) / 100, 1.0, 500.0)));
    }
    if (const QString weight = style.text("font-weight"); !weight.isEmpty())
        format.insert("fontWeight", weight);
    if (const QString slant = style.text("font-style"); !slant.isEmpty())
        format.insert("fontStyle", slant);
    // The word monospace is a generic name rather than an installed family, so the system's fixed
    // font takes its place, even when other families are listed beside it.
    if (const QString family = style.text("font-family"); !family.isEmpty()) {
        format.insert("fontFamily", family.contains("monospace")
                                        ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                                        : QString(family).remove('"').remove('\''));
    }
    if (const css::ComputedValue* colour = style.value("color"))
        format.insert("color", colourText(*colour));
    // A class that brings a background while the exercise is worked marks its text, as a box would.
    if (const css::ComputedValue* ground = style.value("background-color");
        ground && ground->kind == css::ComputedValue::Kind::Colour)
        format.insert("backgroundColor", colourText(*ground));
    if (const QString decoration = style.text("text-decoration"); !decoration.isEmpty()) {
        // Underline and strike-through are separate formats, so text can have both. A decoration
        // without underline writes "none" explicitly.
        format.insert("textDecoration", decoration.contains("underline") ? "underline" : "none");
        if (decoration.contains("line-through"))
            format.insert("lineThrough", "true");
    }
    if (const QString align = style.text("text-align"); !align.isEmpty())
        format.insert("textAlign", align);
    if (const css::ComputedValue* height = style.value("line-height"))
        format.insert("lineHeight", height->toString());
    if (const css::ComputedValue* indent = style.value("text-indent"))
        format.insert("textIndent", indent->toString());
    // Several stops are joined with spaces, so 20, 40 and 60 become "20 40 60".
    if (const css::ComputedValue* stops = style.value("tab-stops"))
        format.insert("tabStops", stops->kind == css::ComputedValue::Kind::List ? stops->items.join(' ')
                                                                                : stops->toString());
    if (const QString type = style.text("list-style-type"); !type.isEmpty())
        format.insert("listStyleType", type);
    if (const css::ComputedValue* spacing = style.value("letter-spacing"))
        format.insert("trackingRight", spacing->toString());
    // Margins and left padding turn into paragraph spacing and indent here; for a box, boxFormat
    // takes them out again.
    if (const css::ComputedValue* before = style.value("margin-top"))
        format.insert("paragraphSpaceBefore", before->toString());
    if (const css::ComputedValue* after = style.value("margin-bottom"))
        format.insert("paragraphSpaceAfter", after->toString());
    if (const css::ComputedValue* start = style.value("padding-left"))
        format.insert("paragraphStartIndent", start->toString());
    return format;
}

XHTMLImporter::XHTMLImporter(RichTextOptions options)
    : m_options(std::move(options))
{
}

// Starts with a fresh cascade on each call; elements of an earlier import keep the old one alive
// through their closures. CSS problems are logged and do not stop the import. The caller owns the
// returned root.
RenderFlow* XHTMLImporter::importToRenderFlow(XHTML& document, const xml::Node& node)
{
    m_css = std::make_shared<css::Cascade>(m_options.medium);
    m_css->parse(defaultStylesheet());
    for (const QString& text : document.styleStrings())
        m_css->parse(text);
    // Asked once after the last sheet is parsed, so one pass reports on all of them.
    for (const css::Problem& problem : m_css->errors())
        m_log.error("CSS parsing: {0} ({1})", problem.message, problem.cause);
    for (const css::Problem& problem : m_css->warnings())
        m_log.warn("CSS parsing: {0} ({1})", problem.message, problem.cause);
    BlockImporter importer(m_css, document.flowElementXmlBiMap(), document.rootPath(), m_options, m_log);
    return importer.run(node);
}

} // namespace vindemar::richtext
