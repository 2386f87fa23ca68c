#pragma once

#include "platform/textflow/RichEditableText.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vindemar {

class AbstractWidget;

/// A rich editable text that shows a prompt in its place while it is editable, empty and not focused.
///
/// The prompt stands in for the given flow and is never an edit: nothing is committed for it, and
/// `text` is empty while it shows.
class PromptingRichEditableText : public vindemar::textflow::RichEditableText {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A widget text makes its own")
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(QString placeholderColor READ placeholderColor WRITE setPlaceholderColor NOTIFY
                   placeholderColorChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool displayingPrompt READ isDisplayingPrompt NOTIFY displayingPromptChanged)

public:
    explicit PromptingRichEditableText(QQuickItem* parent = nullptr);

    const QString& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& text);
    const QString& placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QString& color);

    /// Shows a flow given from outside; the prompt may take its place at the next polish.
    void setTextFlow(textflow::Flow flow);
    /// The given flow with the learner's edits, also while the prompt stands in for it.
    const textflow::Flow& textFlow() const { return m_hidden ? *m_hidden : flow(); }

    /// Empty while the prompt shows; otherwise the text shown.
    QString text() const { return m_displayingPrompt ? QString() : RichEditableText::text(); }
    bool isDisplayingPrompt() const { return m_displayingPrompt; }

signals:
    void placeholderChanged();
    void placeholderColorChanged();
    void displayingPromptChanged();

protected:
    void updatePolish() override;

private:
    void checkPrompt();
    void checkLater();

    QString m_placeholder;
    QString m_placeholderColor = QStringLiteral("#AAAAAA");
    /// What the prompt is made of: the last text and colour that were both given.
    QString m_promptText;
    QString m_promptColor;
    bool m_promptChanged = false;
    bool m_needToCheckPrompt = false;
    bool m_displayingPrompt = false;
    /// The given flow while the prompt shows in its place.
    std::optional<textflow::Flow> m_hidden;
};

/// The formatted text of a widget: the skin gives it its widget once, and it shows that widget's `text`,
/// follows its changes and, while editing, writes the learner's edits back.
///
/// Text that is not well-formed is logged and shown as it is, as plain text.
class WidgetText : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetTextBase)
    Q_PROPERTY(vindemar::AbstractWidget* widget READ widget WRITE setWidget NOTIFY widgetChanged)
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(vindemar::PromptingRichEditableText* richEditableText READ richEditableText CONSTANT)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY insetChanged)

public:
    explicit WidgetText(QQuickItem* parent = nullptr);

    /// The room kept free on either side of the text, for a skin whose text part spans the whole widget.
    double inset() const { return m_inset; }
    void setInset(double inset);

    AbstractWidget* widget() const { return m_widget; }
    /// Set once, by the skin.
    void setWidget(AbstractWidget* widget);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    PromptingRichEditableText* richEditableText() const { return m_editor; }

    /// Sets formats over the selection, and keeps it selected.
    void applyTextLayoutFormat(const textflow::Format& format);
    /// Puts a link over the selection or at the caret, or at the end of the text when nothing is
    /// selected or the caret stands at its start. An address without the web's scheme is given
    /// "http://"; an empty address over a range that ends in a link removes that link.
    void addLink(const QString& address, const QString& caption);

signals:
    void widgetChanged();
    void editingChanged();
    void insetChanged();
    /// The selection changed: the formats that all of it shares.
    void textSelected(const textflow::Format& format);
    /// The selection changed: its words, and the address of the link it starts in (empty outside links).
    void captionSelected(const QString& caption, const QString& address);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void bindText();
    void writeBack();
    void reportSelection();
    void placeEditor();

    QPointer<AbstractWidget> m_widget;
    double m_inset = 0;
    PromptingRichEditableText* m_editor;
    bool m_editing = false;
    bool m_binding = false;
    Logger m_log{typeid(WidgetText)};
};

} // namespace vindemar
