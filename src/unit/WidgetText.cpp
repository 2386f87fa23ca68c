/*
 * Shows and edits the formatted text of a widget, with a prompt in place of empty text. The editor
 * swaps the real flow for the prompt during its polish and puts it back once it has focus. Around
 * it, WidgetText reads the widget's text into the editor when that text changes and writes
 * committed edits back as markup; m_binding keeps the reading from setting off a writing. Links
 * are put into the widget's text, from where they reach the editor by the same path.
 */
#include "unit/WidgetText.h"

#include "platform/core/Guard.h"
#include "unit/AbstractWidget.h"

namespace vindemar {

using textflow::Flow;
using textflow::Format;

namespace {

Flow copyOf(const Flow& flow)
{
    return Flow::fromXml(flow.toXml());
}

} // namespace

PromptingRichEditableText::PromptingRichEditableText(QQuickItem* parent)
    : RichEditableText(parent)
{
    connect(this, &RichEditableText::focusIn, this, &PromptingRichEditableText::checkLater);
    connect(this, &RichEditableText::focusOut, this, &PromptingRichEditableText::checkLater);
    // A check asked for while the text was not editable is still pending, because updatePolish
    // passes it over; it is caught up on here.
    connect(this, &RichEditableText::editableChanged, this, [this] {
        if (m_needToCheckPrompt)
            polish();
    });
}

void PromptingRichEditableText::setPlaceholder(const QString& text)
{
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    m_promptChanged = true;
    polish();
    emit placeholderChanged();
}

void PromptingRichEditableText::setPlaceholderColor(const QString& color)
{
    if (color == m_placeholderColor)
        return;
    m_placeholderColor = color;
    m_promptChanged = true;
    polish();
    emit placeholderColorChanged();
}

void PromptingRichEditableText::setTextFlow(Flow flow)
{
    // The flow kept behind a prompt is out of date now. The flag below goes too, or checkPrompt
    // would count the new text as empty.
    m_hidden.reset();
    setFlow(std::move(flow));
    if (std::exchange(m_displayingPrompt, false))
        emit displayingPromptChanged();
    checkLater();
}

void PromptingRichEditableText::checkLater()
{
    m_needToCheckPrompt = true;
    polish();
}

void PromptingRichEditableText::updatePolish()
{
    if (m_promptChanged && !m_placeholder.isEmpty() && !m_placeholderColor.isEmpty()) {
        m_promptChanged = false;
        m_promptText = m_placeholder;
        m_promptColor = m_placeholderColor;
        if (m_displayingPrompt) // show the new prompt
            m_needToCheckPrompt = true;
    }
    // Runs ahead of the base's pass, so that the pass works on the flow that the check has put in
    // place.
    if (m_needToCheckPrompt && isEditable())
        checkPrompt();
    RichEditableText::updatePolish();
}

void PromptingRichEditableText::checkPrompt()
{
    m_needToCheckPrompt = false;
    // While the prompt is displayed the editor's text is the prompt's own, so the flag has to say
    // that the real text is empty.
    const bool empty = m_displayingPrompt || RichEditableText::text().isEmpty();
    if (!hasActiveFocus() && empty && !m_promptText.isEmpty()) {
        // A new prompt can replace one already shown; the real flow is then in m_hidden and must
        // not be overwritten with the old prompt.
        if (!m_hidden)
            m_hidden = copyOf(flow());
        Flow prompt = Flow::fromPlainText(m_promptText);
        prompt.applyFormat(0, prompt.length(), {{QStringLiteral("color"), m_promptColor}});
        setFlow(std::move(prompt));
        if (!std::exchange(m_displayingPrompt, true))
            emit displayingPromptChanged();
    } else if (m_displayingPrompt) {
        // Reached only with focus, since m_promptText is never set back to empty. m_hidden was
        // filled when the prompt was put up, so there is a flow to take.
        Flow given = std::move(*m_hidden);
        m_hidden.reset();
        m_displayingPrompt = false;
        setFlow(std::move(given));
        emit displayingPromptChanged();
    }
}

WidgetText::WidgetText(QQuickItem* parent)
    : QQuickItem(parent)
    , m_editor(new PromptingRichEditableText(this))
{
    m_editor->setObjectName(QStringLiteral("richEditableText"));
    // Where no height is set on this item, it grows with its implicit height, and geometryChange
    // then places the editor anew.
    connect(m_editor, &QQuickItem::implicitHeightChanged, this,
            [this] { setImplicitHeight(m_editor->implicitHeight()); });
    connectGuarded(m_editor, &textflow::RichEditableText::valueCommitted, this, [this] { writeBack(); });
    connectGuarded(m_editor, &textflow::RichEditableText::selectionChanged, this,
                   [this] { reportSelection(); });
    setImplicitHeight(m_editor->implicitHeight());
}

void WidgetText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    placeEditor();
}

void WidgetText::setInset(double inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    placeEditor();
    emit insetChanged();
}

void WidgetText::placeEditor()
{
    m_editor->setX(m_inset);
    m_editor->setWidth(std::max(0.0, width() - 2 * m_inset));
    m_editor->setHeight(std::max(height(), m_editor->implicitHeight()));
}

void WidgetText::setWidget(AbstractWidget* widget)
{
    if (widget == m_widget)
        return;
    if (m_widget)
        disconnect(m_widget, nullptr, this, nullptr);
    m_widget = widget;
    if (m_widget) {
        connectGuarded(m_widget.data(), &AbstractWidget::textChanged, this, [this] { bindText(); });
        m_editor->setPlaceholder(m_widget->placeholder());
        connect(m_widget, &AbstractWidget::placeholderChanged, this,
                [this] { m_editor->setPlaceholder(m_widget->placeholder()); });
        bindText();
    }
    emit widgetChanged();
}

void WidgetText::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    m_editor->setEditable(editing);
    emit editingChanged();
}

void WidgetText::bindText()
{
    if (!m_widget || m_binding)
        return;
    m_binding = true;
    m_editor->setTextFlow(Flow::read(m_widget->text(), m_log));
    m_binding = false;
}

void WidgetText::writeBack()
{
    if (m_widget && !m_binding)
        m_widget->setText(m_editor->textFlow().toMarkup());
}

void WidgetText::applyTextLayoutFormat(const Format& format)
{
    // Read before the focus is forced, which may disturb the selection; the same range is selected
    // again at the end.
    const int anchor = m_editor->anchorPosition();
    const int active = m_editor->activePosition();
    if (anchor >= 0 && active >= 0)
        m_editor->applyFormat(anchor, active, format);
    m_editor->forceActiveFocus();
    m_editor->selectRange(anchor, active);
}

void WidgetText::addLink(const QString& address, const QString& caption)
{
    if (!m_widget)
        return;
    // A selection can be made backwards: anchor 9 and active 4 give 4 to 9. With both at -1 the
    // range becomes 0 to 0.
    int start = std::min(m_editor->anchorPosition(), m_editor->activePosition());
    int end = std::max(m_editor->anchorPosition(), m_editor->activePosition());
    if (start < 0)
        start = end = std::max(end, 0);
    const QString href =
        address.isEmpty() || AbstractWidget::isWebAddress(address) ? address : "http://" + address;
    // A link without words could be neither seen nor tapped: it shows its address instead.
    const QString words = caption.isEmpty() ? href : caption;

    // Holds without a selection, and also with the caret at the very start.
    if (start == 0 && end == 0) {
        // At the end of the stored text; text that is not well-formed is kept as plain text.
        Flow flow = Flow::read(m_widget->text(), m_log);
        flow.insertLink(flow.length(), href, words);
        m_widget->setText(flow.toMarkup());
        return;
    }
    Flow flow = copyOf(m_editor->textFlow());
    end = std::min(end, flow.length());
    start = std::min(start, end);
    // The last selected character is at end - 1. Its link is looked up before the removal, which
    // may take the element away.
    const textflow::Element* last = end > start ? flow.leafAt(end - 1) : nullptr;
    const bool endsInLink = last && last->link();
    flow.remove(start, end);
    // An empty address turns a link back into words: the caption replaces the selection and is
    // freed of a link that it may take on from its surroundings. With start 4 and the caption
    // "more", that clears 4 to 8.
    if (href.isEmpty() && endsInLink) {
        flow.insertText(start, caption);
        flow.setLink(start, start + int(caption.length()), QString());
    } else {
        flow.insertLink(start, href, words);
    }
    m_widget->setText(flow.toMarkup());
}

void WidgetText::reportSelection()
{
    const int anchor = m_editor->anchorPosition();
    const int active = m_editor->activePosition();
    if (m_editor->text().isEmpty() || anchor < 0 || active < 0)
        return;
    const int start = std::min(anchor, active);
    const int end = std::max(anchor, active);
    emit textSelected(m_editor->formatOf(start, end));
    const Flow& flow = m_editor->flow();
    QString address;
    // Only the link at the start of the selection counts: a selection that begins in plain words
    // and ends in a link reports an empty address.
    if (const textflow::Element* leaf = flow.leafAt(start); leaf && leaf->link()) {
        address = leaf->link()->attribute("href");
        m_log.debug("url: {0}", address);
    }
    emit captionSelected(flow.text(start, end), address);
}

} // namespace vindemar
