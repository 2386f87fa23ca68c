/*
 * Binds a widget on the board to its XML element, which stores the caption, text and place. A
 * watcher on the element turns attribute changes into signals, and those for span and column, like
 * a new implicit height, ask for a new layout. Setters for editing, selecting and dragging
 * invalidate the skin state, which getCurrentSkinState() then works out. A caption edit travels
 * from the input into the element, and reaches the visible parts one frame later through
 * commitProperties().
 */
#include "unit/AbstractWidget.h"

#include "platform/core/Number.h"
#include "platform/ui/NextFrame.h"
#include "util/StringUtils.h"

#include <algorithm>

namespace vindemar {

AbstractWidget::AbstractWidget(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    widgetChrome.whenAdded([this](WidgetChrome& chrome) {
        // The input stays hidden until a caption is edited; commitCaptionEdit() takes a visible
        // input as the sign of an edit in progress.
        if (auto input = chrome.captionInput())
            input->setVisible(false);
        watchCaptionInput(chrome);
    });
    widgetText.whenAdded([this](WidgetText& text) {
        connect(&text, &WidgetText::textSelected, this, &AbstractWidget::textSelected);
        connect(&text, &WidgetText::captionSelected, this, &AbstractWidget::captionSelected);
        connect(text.richEditableText(), &textflow::RichEditableText::linkNotOpened, this,
                &AbstractWidget::linkNotOpened);
    });
    progressRange.whenAdded([](Element& range) { range.setVisible(false); });
    connect(this, &AbstractWidget::spanAttrChanged, this, &AbstractWidget::layoutChanged);
    connect(this, &AbstractWidget::columnAttrChanged, this, &AbstractWidget::layoutChanged);
    connect(this, &QQuickItem::implicitHeightChanged, this, &AbstractWidget::layoutChanged);
}

AbstractWidget::~AbstractWidget()
{
    // The skin goes after this part of the widget; what its text does on the way must not reach here.
    if (widgetText)
        widgetText->setWidget(nullptr);
}

void AbstractWidget::setXml(const xml::Node& element)
{
    if (element == m_xml)
        return;
    // The old watcher goes before the element is replaced, so changes to the former element no
    // longer reach this widget.
    m_watcher.reset();
    m_xml = element;
    if (m_xml)
        m_watcher = std::make_unique<xml::Watcher>(
            m_xml, [this](const xml::Change& change) { onElementChange(change); });
    invalidateProperties();
    emit captionAttrChanged();
    emit textChanged();
}

void AbstractWidget::onElementChange(const xml::Change& change)
{
    using Kind = xml::Change::Kind;
    // Changes in elements below the widget's own, such as its text child, are left out.
    if (change.element != m_xml)
        return;
    if (change.kind != Kind::AttributeAdded && change.kind != Kind::AttributeChanged
        && change.kind != Kind::AttributeRemoved)
        return;
    // A change of "span" is announced as "spanAttrChanged" for every attribute name alike; the
    // typed signals follow for the four names below, and the hook for subclasses comes last.
    emit attributeChanged(change.name + "AttrChanged");
    if (change.name == QLatin1String("caption"))
        emit captionAttrChanged();
    else if (change.name == QLatin1String("span"))
        emit spanAttrChanged();
    else if (change.name == QLatin1String("column"))
        emit columnAttrChanged();
    else if (change.name == QLatin1String("ypos"))
        emit yposAttrChanged();
    onAttributeChanged(change.name);
}

void AbstractWidget::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    emit editableChanged();
    invalidateSkinState();
}

void AbstractWidget::setWidgetCaptionChanged(bool changed)
{
    // Raising the flag schedules a commit that rewrites the caption parts; lowering it only clears
    // the flag.
    m_widgetCaptionChanged = changed;
    if (changed)
        invalidateProperties();
}

void AbstractWidget::setMediaFolder(const QString& folder)
{
    if (folder == m_mediaFolder)
        return;
    m_mediaFolder = folder;
    emit mediaFolderChanged();
}

void AbstractWidget::setThumbnailScript(const QString& address)
{
    if (address == m_thumbnailScript)
        return;
    m_thumbnailScript = address;
    emit thumbnailScriptChanged();
}

void AbstractWidget::setPlaceholder(const QString& text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    emit placeholderChanged();
}

void AbstractWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    invalidateSkinState();
}

void AbstractWidget::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    invalidateSkinState();
}

QString AbstractWidget::viewState() const
{
    // Dragging outranks selection, so a selected widget that is being dragged reports "dragging".
    if (m_dragging)
        return QStringLiteral("dragging");
    return m_selected ? QStringLiteral("selected") : QStringLiteral("normal");
}

QString AbstractWidget::text() const
{
    const xml::Node child = m_xml.child("text");
    return child ? child.text() : QString();
}

void AbstractWidget::setText(const QString& markup)
{
    if (!m_xml)
        return;
    xml::Node child = m_xml.child("text");
    if (!child)
        child = m_xml.appendChild(xml::Node::element("text"));
    child.removeChildren();
    // A section cannot hold its own end marker, so such a text is split over two sections.
    QStringList pieces = markup.split("]]>");
    // The text "a]]>b" is split into "a" and "b" and stored as the sections "a]]" and ">b", which
    // read together as the original. A text without the marker, even an empty one, makes a single
    // section.
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        QString piece = pieces[index];
        if (index + 1 < pieces.size())
            piece += "]]";
        if (index > 0)
            piece.prepend('>');
        child.appendChild(xml::Node::cdata(piece));
    }
    // Sent by hand, because onElementChange() passes on nothing but attribute changes of the
    // widget's own element.
    emit textChanged();
}

QString AbstractWidget::quilloryUID() const
{
    // A widget without an element or an id gets this fixed UID.
    if (!m_xml || !m_xml.hasAttribute("id"))
        return QStringLiteral("54.0.0.0");
    const xml::Node unit = m_xml.parent();
    const xml::Node course = unit.parent();
    // A widget with id 3 in unit 12 of course 7 gets the product code followed by ".7.12.3". Unit
    // and course are the element's parent and grandparent, so the element must sit in its course
    // tree.
    return QStringList{ProductCode, course.attribute("id"), unit.attribute("id"), m_xml.attribute("id")}.join(
        '.');
}

quint32 AbstractWidget::column() const
{
    return toUint32(m_xml.numberAttribute("column"));
}

quint32 AbstractWidget::ypos() const
{
    // A top above the board would wrap to one some four billion pixels down.
    const double top = m_xml.numberAttribute("ypos");
    // A negative top or NaN fails the comparison and gives 0. The upper bound is applied while the
    // value is still a double, before the conversion could wrap.
    return top > 0 ? toUint32(std::min(top, double(FreeUnitLayout::MaximumTop))) : 0;
}

quint32 AbstractWidget::span() const
{
    return toUint32(m_xml.numberAttribute("span"));
}

void AbstractWidget::setLayoutheight(quint32 height)
{
    // This attribute is not among those that raise layoutChanged, so storing the height does not
    // ask for another layout from here.
    if (m_xml)
        m_xml.setAttribute("layoutheight", double(height));
}

void AbstractWidget::setLayoutBoundsSize(double width)
{
    setWidth(width);
    // The layout decides the width alone; the height follows the content. An implicit height of 80
    // with a minimum of 100 gives 100.
    setHeight(std::max(implicitHeight(), minimumHeight()));
}

void AbstractWidget::setLayoutBoundsPosition(double x, double y)
{
    setPosition({x, y});
}

QString AbstractWidget::getCurrentSkinState() const
{
    const QString state = viewState();
    if (state == QLatin1String("dragging"))
        return state;
    // A selected widget shows "editing_selected" while editable, but plain "normal" when it is
    // not. Dragging was returned above and looks the same in both cases.
    if (m_editable)
        return "editing_" + state;
    return QStringLiteral("normal");
}

void AbstractWidget::commitProperties()
{
    // Commits that were scheduled for other reasons stop here, so they do not overwrite what is
    // being typed into the caption input.
    if (!m_widgetCaptionChanged)
        return;
    m_widgetCaptionChanged = false;
    if (!widgetChrome)
        return;
    widgetChrome->setCaption(caption());
    if (auto label = widgetChrome->captionLabel())
        label->setText(caption());
    if (auto input = widgetChrome->captionInput())
        input->setText(caption());
}

void AbstractWidget::watchCaptionInput(WidgetChrome& chrome)
{
    auto input = chrome.captionInput();
    if (!input)
        return;
    // An edit ends either when the input is accepted or when it loses the focus.
    input->onAccepted(this, [this] { commitCaptionEdit(); });
    if (QQuickItem* item = input->item()) {
        connect(item, &QQuickItem::activeFocusChanged, this, [this, item](bool focused) {
            // Hiding the input at the end of an edit can take its focus away too; the visibility
            // test keeps that from committing a second time.
            if (!focused && item->isVisible())
                commitCaptionEdit();
        });
    }
}

void AbstractWidget::commitCaptionEdit()
{
    if (!widgetChrome)
        return;
    auto input = widgetChrome->captionInput();
    if (!input || !input->isVisible())
        return;
    // The caption is stored without surrounding white space, and the watcher then announces the
    // change.
    if (m_xml)
        m_xml.setAttribute("caption", StringUtils::trim(input->text()));
    input->setVisible(false);
    if (auto label = widgetChrome->captionLabel())
        label->setVisible(true);
    // The label and the input get the stored caption in the next frame, after the current input
    // event has been dealt with.
    callNextFrame(this, [this] { setWidgetCaptionChanged(true); });
}

void AbstractWidget::setUploading(bool visible)
{
    if (progressRange)
        progressRange->setVisible(visible);
}

void AbstractWidget::setProgress(double bytesLoaded, double bytesTotal)
{
    if (!progressRange || !progressRange->object())
        return;
    // The range takes a percentage: 50 of 200 bytes give 25. An unknown total of 0 gives 0 instead
    // of a division by zero.
    progressRange->object()->setProperty("value", bytesTotal > 0 ? bytesLoaded / bytesTotal * 100 : 0.0);
}

void AbstractWidget::onRemovedFromStage()
{
    m_watcher.reset();
    // With the element forgotten, a later setXml() with the same element passes its equality test
    // and starts watching again.
    m_xml = {};
}

bool AbstractWidget::isWebAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString AbstractWidget::mediaAddress(const QString& value) const
{
    // The folder is put in front with nothing between, so it must end in its own separator:
    // "media/" and "a.png" give "media/a.png". A full web address is used unchanged.
    return isWebAddress(value) ? value : m_mediaFolder + value;
}

} // namespace vindemar
