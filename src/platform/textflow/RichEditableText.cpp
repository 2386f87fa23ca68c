/*
 * Shows a flow as a Qt Quick item and, when editable, turns keys, mouse and input method events
 * into changes of it. Typing, pasting and formatting pass through edit, which asks for a polish
 * pass; that pass composes the text and sets the implicit height, and paint draws the cached
 * composition. Anchor and active end hold the selection, with -1 for no caret. An input method's
 * unfinished text is put into the flow directly. Losing focus emits valueCommitted when an edit is
 * pending.
 */
#include "platform/textflow/RichEditableText.h"

#include "platform/core/Browser.h"
#include "platform/core/Guard.h"
#include "platform/ui/QmlModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QQmlEngine>

VINDEMAR_QML_MODULE(Vindemar_TextFlow)

namespace vindemar::textflow {

RichEditableText::RichEditableText(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setFlag(ItemAcceptsInputMethod, false);
    m_style.font = QGuiApplication::font();
}

void RichEditableText::setFlow(Flow flow)
{
    m_flow = std::move(flow);
    m_preeditLength = 0;
    // A new flow brings its own revision, which may equal the one last composed, so the old
    // composition has to be dropped explicitly.
    m_composition.reset();
    m_anchor = m_active = -1;
    m_pressedLink = nullptr;
    changed();
    emit selectionChanged();
}

// The pressed link is forgotten first, since the change may destroy the element it points to.
// Selection ends are only cut to the new length: with the caret at 9 and 4 characters left, it
// lands at 4. Callers that want it elsewhere move it afterwards.
void RichEditableText::edit(const std::function<void(Flow&)>& change)
{
    m_pressedLink = nullptr;
    m_preeditLength = 0;
    change(m_flow);
    m_dirty = true;
    const int length = m_flow.length();
    if (m_anchor > length || m_active > length) {
        m_anchor = std::min(m_anchor, length);
        m_active = std::min(m_active, length);
        emit selectionChanged();
    }
    changed();
}

void RichEditableText::changed()
{
    polish();
    update();
    emit textChanged();
}

void RichEditableText::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    setFlag(ItemAcceptsInputMethod, editable);
    setActiveFocusOnTab(editable);
    if (!editable && hasActiveFocus())
        setFocus(false);
    update();
    emit editableChanged();
}

void RichEditableText::restyle()
{
    // Revisions count up from 0, so -1 matches none and forces a new composition although the text
    // is unchanged.
    m_composedRevision = -1;
    polish();
    update();
    emit styleChanged();
}

void RichEditableText::setFont(const QFont& font)
{
    if (font != m_style.font) {
        m_style.font = font;
        restyle();
    }
}

void RichEditableText::setColor(const QColor& color)
{
    if (color != m_style.color) {
        m_style.color = color;
        restyle();
    }
}

void RichEditableText::setLinkColor(const QColor& color)
{
    if (color != m_style.linkColor) {
        m_style.linkColor = color;
        restyle();
    }
}

void RichEditableText::setSelectionColor(const QColor& color)
{
    if (color != m_style.selectionColor) {
        m_style.selectionColor = color;
        restyle();
    }
}

// The order of the ends is kept, as the active one carries the caret. Values are cut to the range
// from -1 to the length, so selectRange(-5, 3) stores an anchor of -1, which selection() reports
// as {0, 0}.
void RichEditableText::selectRange(int anchor, int active)
{
    const int length = m_flow.length();
    anchor = std::clamp(anchor, -1, length);
    active = std::clamp(active, -1, length);
    if (anchor == m_anchor && active == m_active)
        return;
    m_anchor = anchor;
    m_active = active;
    update();
    if (QGuiApplication::inputMethod() && hasActiveFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition
                                               | Qt::ImAnchorPosition);
    emit selectionChanged();
}

// No selection and a caret at 0 give the same result; code that must tell them apart checks
// m_active, as replaceSelection and paint do.
std::pair<int, int> RichEditableText::selection() const
{
    if (m_anchor < 0 || m_active < 0)
        return {0, 0};
    return {std::min(m_anchor, m_active), std::max(m_anchor, m_active)};
}

void RichEditableText::applyFormat(int start, int end, const Format& format)
{
    edit([&](Flow& flow) { flow.applyFormat(std::min(start, end), std::max(start, end), format); });
}

// Composes only when the flow's revision or the item's width differs from the cached one. The new
// composition takes the place of the old, so nothing that points into it may be kept across an
// edit.
const Composition& RichEditableText::composition() const
{
    if (!m_composition || m_composedRevision != m_flow.revision() || m_composition->width() != width()) {
        m_composition.emplace(m_flow, m_style, width());
        m_composedRevision = m_flow.revision();
        ++m_compositions;
    }
    return *m_composition;
}

void RichEditableText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The composition depends on the width, not the height. Reacting to height as well would
    // prompt another pass when updatePolish changes the implicit height.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void RichEditableText::updatePolish()
{
    guarded([this] { setImplicitHeight(std::ceil(composition().height())); });
}

void RichEditableText::paint(QPainter* painter)
{
    // Composed in the polish pass, which runs before every drawing, so nothing is composed here.
    if (!m_composition)
        return;
    ++m_paints;
    painter->setRenderHint(QPainter::TextAntialiasing);
    const auto [start, end] = selection();
    m_composition->draw(*painter, boundingRect(), start, end);
    if (m_editable && hasActiveFocus() && m_active >= 0 && start == end)
        painter->fillRect(m_composition->caretRect(m_active), m_style.color);
}

// With the anchor at 3, moving to 8 selects 3 to 8 when extending and otherwise puts both ends at
// 8. Extending without an anchor starts one at the new position.
void RichEditableText::moveCaret(int position, bool extend)
{
    position = std::clamp(position, 0, m_flow.length());
    selectRange(extend && m_anchor >= 0 ? m_anchor : position, position);
}

// Removes first, then inserts where the removed text began; an empty text just deletes. Replacing
// 2 to 4 of "abcdef" with "XYZ" gives "abXYZef" and a caret at 2 + 3 = 5. Without a caret the text
// goes to the end.
void RichEditableText::replaceSelection(const QString& text)
{
    const auto range = selection();
    const int start = range.first;
    const int end = range.second;
    const int at = m_active < 0 ? m_flow.length() : start;
    edit([&](Flow& flow) {
        if (end > start)
            flow.remove(start, end);
        flow.insertText(at, text);
    });
    moveCaret(at + int(text.size()), false);
}

void RichEditableText::toggle(const QString& name, const QString& on, const QString& off)
{
    const auto [start, end] = selection();
    if (end <= start)
        return;
    const bool isOn = formatOf(start, end).value(name) == on;
    // The off value is written out, such as "normal", because an empty one would only remove the
    // attribute and let an ancestor's bold show through.
    applyFormat(start, end, {{name, isOn ? off : on}});
}

void RichEditableText::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    m_pressedAt = point;
    m_pressedLink = composition().linkAt(point);
    const bool follows = m_pressedLink && (!m_editable || event->modifiers() & Qt::ControlModifier);
    if (!m_editable) {
        // Text that is only read lets the press through to what lies below, unless it is on a link.
        event->setAccepted(follows);
        if (!follows)
            m_pressedLink = nullptr;
        return;
    }
    if (!follows)
        m_pressedLink = nullptr;
    // The length is zeroed before the reset, so that an input method event arising from it does
    // not remove the text that is to stay.
    if (std::exchange(m_preeditLength, 0) > 0) {
        m_dirty = true; // the word in the making stays, and the input method starts afresh
        QGuiApplication::inputMethod()->reset();
    }
    forceActiveFocus(Qt::MouseFocusReason);
    moveCaret(composition().positionAt(point), event->modifiers() & Qt::ShiftModifier);
}

void RichEditableText::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressedLink) {
        if (QLineF(m_pressedAt, event->position()).length() > 8)
            m_pressedLink = nullptr;
        return;
    }
    if (m_editable)
        moveCaret(composition().positionAt(event->position()), true);
}

void RichEditableText::mouseReleaseEvent(QMouseEvent* event)
{
    const Element* pressed = std::exchange(m_pressedLink, nullptr);
    // Opens only when press and release meet the same link element. The address is copied first
    // and the member is already null, so nothing here reads the element once opening has begun.
    if (pressed && composition().linkAt(event->position()) == pressed) {
        const QString href = pressed->attribute(u"href");
        guarded([&] {
            if (!href.isEmpty() && !Browser::current().open(href))
                emit linkNotOpened(href);
        });
    }
}

void RichEditableText::mouseUngrabEvent()
{
    m_pressedLink = nullptr; // a flick that took the press over opens nothing
}

void RichEditableText::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_editable)
        return QQuickPaintedItem::mouseDoubleClickEvent(event);
    const auto [start, end] = composition().wordAt(composition().positionAt(event->position()));
    selectRange(start, end);
}

void RichEditableText::keyPressEvent(QKeyEvent* event)
{
    // Without a caret, the first key puts one at the end and is then handled as usual. Read-only
    // text hands every key to the base class.
    if (!m_editable || m_active < 0) {
        if (m_editable)
            moveCaret(m_flow.length(), false);
        if (!m_editable)
            return QQuickPaintedItem::keyPressEvent(event);
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const auto [start, end] = selection();
    // Each branch asks the composition before it edits; after an edit it describes the old text
    // until composition() is called again.
    const Composition& composed = composition();
    if (event == QKeySequence::SelectAll) {
        selectRange(0, m_flow.length());
    } else if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
        if (end > start)
            QGuiApplication::clipboard()->setText(m_flow.text(start, end));
        if (event == QKeySequence::Cut && end > start)
            replaceSelection({});
    } else if (event == QKeySequence::Paste) {
        replaceSelection(QGuiApplication::clipboard()->text());
    } else if (event == QKeySequence::Bold) {
        toggle("fontWeight", "bold", "normal");
    } else if (event == QKeySequence::Italic) {
        toggle("fontStyle", "italic", "normal");
    } else if (event == QKeySequence::Underline) {
        toggle("textDecoration", "underline", "none");
    } else {
        switch (event->key()) {
        case Qt::Key_Left:
            // Without Shift an arrow collapses a selection instead of stepping: from 2 to 6, Left
            // goes to 2 and Right to 6.
            moveCaret(!extend && end > start ? start : composed.previousPosition(m_active), extend);
            break;
        case Qt::Key_Right:
            moveCaret(!extend && end > start ? end : composed.nextPosition(m_active), extend);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const QRectF caret = composed.caretRect(m_active);
            // Looks one unit beyond the caret's line at the same x; above the top of the item the
            // caret goes to the start of the text.
            const qreal y = event->key() == Qt::Key_Up ? caret.top() - 1 : caret.bottom() + 1;
            moveCaret(y < 0 ? 0 : composed.positionAt({caret.x(), y}), extend);
            break;
        }
        case Qt::Key_Home:
            moveCaret(composed.lineBounds(m_active).first, extend);
            break;
        case Qt::Key_End:
            moveCaret(composed.lineBounds(m_active).second, extend);
            break;
        case Qt::Key_Backspace:
            if (end > start)
                replaceSelection({});
            else if (m_active > 0) {
                const int from = composed.previousPosition(m_active);
                edit([&](Flow& flow) { flow.remove(from, m_active); });
                moveCaret(from, false);
            }
            break;
        case Qt::Key_Delete:
            if (end > start)
                replaceSelection({});
            else if (m_active < m_flow.length()) {
                const int to = composed.nextPosition(m_active);
                edit([&](Flow& flow) { flow.remove(m_active, to); });
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            replaceSelection(QStringLiteral("\n"));
            break;
        default: {
            const QString typed = event->text();
            if (typed.isEmpty() || !typed.at(0).isPrint() || event->modifiers() & Qt::ControlModifier)
                return QQuickPaintedItem::keyPressEvent(event);
            replaceSelection(typed);
        }
        }
    }
    event->accept();
}

void RichEditableText::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_editable)
        return QQuickPaintedItem::inputMethodEvent(event);
    // Each event replaces the last preedit, so that goes first. A preedit of two characters at 5
    // fills 5 to 7; it is removed, the caret returns to 5, and committing one character leaves it
    // at 6.
    if (m_preeditLength > 0) {
        const int start = std::exchange(m_preeditStart, 0);
        const int length = std::exchange(m_preeditLength, 0);
        m_flow.remove(start, start + length);
        changed();
        selectRange(start, start);
    }
    if (m_active < 0)
        moveCaret(m_flow.length(), false);
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            // The replaced range is relative to the caret: with the caret at 8, a start of -3 and
            // a length of 3 select 5 to 8, which the commit then overwrites.
            const int from = std::clamp(m_active + event->replacementStart(), 0, m_flow.length());
            selectRange(from, std::min(from + event->replacementLength(), m_flow.length()));
        }
        replaceSelection(event->commitString());
    }
    if (const QString preedit = event->preeditString(); !preedit.isEmpty()) {
        const auto [start, end] = selection();
        if (end > start)
            replaceSelection({});
        // Recorded after replaceSelection, since edit zeroes the length. The insert below bypasses
        // edit for the same reason, and thus leaves m_dirty alone.
        m_preeditStart = m_active;
        m_preeditLength = int(preedit.size());
        m_flow.insertText(m_preeditStart, preedit);
        changed();
        selectRange(m_preeditStart + m_preeditLength, m_preeditStart + m_preeditLength);
    }
    event->accept();
}

QVariant RichEditableText::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int caret = std::max(0, m_active);
    const int block = m_flow.blockIndexAt(caret);
    // Positions are given within the caret's block, to match the surrounding text: a caret at 15
    // in a block starting at 12 is reported as 3.
    const int blockStart = block < 0 ? 0 : m_flow.blocks()[size_t(block)].start;
    switch (query) {
    case Qt::ImEnabled:
        return m_editable;
    case Qt::ImCursorRectangle:
        return composition().caretRect(caret);
    case Qt::ImCursorPosition:
        return caret - blockStart;
    case Qt::ImAnchorPosition:
        return std::max(0, m_anchor) - blockStart;
    case Qt::ImSurroundingText:
        return block < 0 ? QString()
                         : m_flow.text(blockStart, blockStart + m_flow.blocks()[size_t(block)].length);
    case Qt::ImCurrentSelection: {
        const auto [start, end] = selection();
        return m_flow.text(start, end);
    }
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    default:
        return QQuickPaintedItem::inputMethodQuery(query);
    }
}

void RichEditableText::focusInEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusInEvent(event);
    update();
    emit focusIn();
}

void RichEditableText::focusOutEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusOutEvent(event);
    if (std::exchange(m_preeditLength, 0) > 0)
        m_dirty = true; // the word in the making stays as it is
    update();
    // The flag is cleared before the signal, so a handler that makes focus move again does not
    // commit the same edit twice.
    if (std::exchange(m_dirty, false))
        emit valueCommitted();
    emit focusOut();
}

void registerTextFlowTypes(QQmlEngine&)
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_TextFlow);
}

} // namespace vindemar::textflow
