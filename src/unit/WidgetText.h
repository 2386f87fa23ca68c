#pragma once

#include <QPointer>
#include <QQuickItem>

namespace vindemar {

class AbstractWidget;

/// The formatted text of a widget, as a widget and its mediator see it: the skin gives it its widget
/// once, and it shows that widget's `text` and follows its changes.
///
/// The rich editable text is one implementation; `PlainWidgetText` shows the words alone.
class WidgetText : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(vindemar::AbstractWidget* widget READ widget WRITE setWidget NOTIFY widgetChanged)
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged)

public:
    explicit WidgetText(QQuickItem* parent = nullptr);

    AbstractWidget* widget() const { return m_widget; }
    /// Set once, by the skin.
    void setWidget(AbstractWidget* widget);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);

    /// Puts a link over the selection, or at the end of the text when nothing is selected.
    virtual void addLink(const QString& address, const QString& caption) = 0;

signals:
    void widgetChanged();
    void editingChanged();
    /// The selection changed: its words, and the address of the link it starts in (empty outside links).
    void captionSelected(const QString& caption, const QString& address);

protected:
    /// Runs when the widget is given, and each time its text changes.
    virtual void showText(const QString& markup) = 0;

private:
    QPointer<AbstractWidget> m_widget;
    bool m_editing = false;
};

/// Shows a widget's text as plain words, paragraph by paragraph, and the prompt while it is empty and
/// being edited. It stands until the formatted text takes its place.
class PlainWidgetText : public WidgetText {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText NOTIFY plainTextChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY plainTextChanged)

public:
    using WidgetText::WidgetText;

    const QString& plainText() const { return m_plainText; }
    /// The widget's prompt while the text is empty and being edited; empty otherwise.
    QString prompt() const;

    void addLink(const QString& address, const QString& caption) override;

    /// The words of widget text markup, a line for each paragraph; markup that does not read as XML is
    /// shown as it is.
    static QString plainTextOf(const QString& markup);

signals:
    void plainTextChanged();

protected:
    void showText(const QString& markup) override;

private:
    QString m_plainText;
};

} // namespace vindemar
