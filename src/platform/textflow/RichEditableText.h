#pragma once

#include "platform/core/Logger.h"
#include "platform/textflow/Composition.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;

namespace vindemar::textflow {

/// Shows a flow and, while `editable`, lets the learner edit it: a caret and a selection by touch and
/// mouse, typing through keys and the input method, range formats and links.
///
/// The flow is set into lines only when it, the style or the width changes, never when the item is
/// scrolled, and nothing is drawn while nothing changes. A tap on a link opens it in the browser; while
/// editing, a tap places the caret instead. The item's implicit height is its text's.
///
/// Positions are the flow's. The anchor and the active end of the selection are both -1 until a caret
/// is placed; they are equal for a caret.
///
/// Stored text goes in and out like this:
///
///     editor.setFlow(Flow::read(storedMarkup, log));          // not well-formed: logged, shown as text
///     connect(&editor, &RichEditableText::valueCommitted, [&] { store(editor.flow().toMarkup()); });
///     editor.edit([&](Flow& flow) { flow.setLink(start, end, address); });
class RichEditableText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY styleChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY styleChanged)
    Q_PROPERTY(int anchorPosition READ anchorPosition NOTIFY selectionChanged)
    Q_PROPERTY(int activePosition READ activePosition NOTIFY selectionChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit RichEditableText(QQuickItem* parent = nullptr);

    const Flow& flow() const { return m_flow; }
    /// Shows another flow. The selection is cleared, and this is no edit: no value is committed for it.
    void setFlow(Flow flow);
    /// Changes the flow as an edit: it is composed again, and a value is committed when the focus leaves.
    void edit(const std::function<void(Flow&)>& change);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);

    QFont font() const { return m_style.font; }
    void setFont(const QFont& font);
    QColor color() const { return m_style.color; }
    void setColor(const QColor& color);
    QColor linkColor() const { return m_style.linkColor; }
    void setLinkColor(const QColor& color);
    QColor selectionColor() const { return m_style.selectionColor; }
    void setSelectionColor(const QColor& color);

    int anchorPosition() const { return m_anchor; }
    int activePosition() const { return m_active; }
    Q_INVOKABLE void selectRange(int anchor, int active);
    /// The plain text that is shown.
    QString text() const { return m_flow.text(); }

    /// Sets formats over a range (see `Flow::applyFormat`), as an edit.
    void applyFormat(int start, int end, const Format& format);
    /// The formats that the whole range shares.
    Format formatOf(int start, int end) const { return m_flow.commonFormat(start, end); }

    /// The composed flow at the item's width.
    const Composition& composition() const;
    /// How often the flow has been set into lines.
    int compositionCount() const { return m_compositions; }
    /// How often the item has been drawn.
    int paintCount() const { return m_paints; }

    void paint(QPainter* painter) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void editableChanged();
    void styleChanged();
    void selectionChanged();
    /// Any change of the flow: set from outside or edited.
    void textChanged();
    void focusIn();
    void focusOut();
    /// A tap on a link that no browser opened.
    void linkNotOpened(const QString& href);
    /// The learner's edits are done: the focus left after a change.
    void valueCommitted();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void restyle();
    void changed();
    void moveCaret(int position, bool extend);
    void replaceSelection(const QString& text);
    void toggle(const QString& name, const QString& on, const QString& off);
    std::pair<int, int> selection() const;

    Flow m_flow;
    Style m_style;
    bool m_editable = false;
    int m_anchor = -1;
    int m_active = -1;
    bool m_dirty = false;
    /// The input method's word in the making, shown in the flow until it is committed or replaced.
    int m_preeditStart = 0;
    int m_preeditLength = 0;
    /// The link under the press, opened if the release is on it too.
    const Element* m_pressedLink = nullptr;
    QPointF m_pressedAt;
    mutable std::optional<Composition> m_composition;
    mutable int m_composedRevision = -1;
    mutable int m_compositions = 0;
    int m_paints = 0;
    Logger m_log{typeid(RichEditableText)};
};

/// Registers "Vindemar.TextFlow": RichEditableText, for skins to place.
void registerTextFlowTypes(QQmlEngine& engine);

} // namespace vindemar::textflow
