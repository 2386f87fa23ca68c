#pragma once

#include "platform/ui/Controls.h"

#include <QFont>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vindemar {

/// The head bar of a widget: the icon of its kind, its caption, a caption input for renaming, the drag
/// handle from which the board drags the widget, and a menu button.
///
/// The skin draws it; the elements it offers are found by name: "widgetCaptionLabel",
/// "widgetCaptionTextInput", "menuButton" and "dragArea".
class WidgetChrome : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetChromeBase)
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QString menuState READ menuState NOTIFY menuStateChanged)

public:
    static constexpr auto DragAreaName = "dragArea";

    explicit WidgetChrome(QQuickItem* parent = nullptr);

    const QUrl& icon() const { return m_icon; }
    void setIcon(const QUrl& icon);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    /// "closed" or "open".
    const QString& menuState() const { return m_menuState; }

    std::optional<Label> captionLabel() const;
    std::optional<TextInput> captionInput() const;
    std::optional<Button> menuButton() const;
    QQuickItem* dragArea() const;

    /// Opens the widget menu when it is closed, and closes it when it is open.
    Q_INVOKABLE void toggleMenu();

    /// The largest pixel size, from `largest` down to `smallest`, at which the caption fits in `lines`
    /// lines of that width without breaking a word; `smallest` when none does.
    Q_INVOKABLE static int captionPixelSize(const QString& caption, const QFont& font, double width,
                                            int largest, int smallest, int lines);

signals:
    void iconChanged();
    void captionChanged();
    void selectedChanged();
    void editingChanged();
    void menuStateChanged();
    void menuShow();
    void menuHide();

private:
    QObject* named(const char* name) const;

    QUrl m_icon;
    QString m_caption;
    bool m_selected = false;
    bool m_editing = false;
    QString m_menuState = QStringLiteral("closed");
};

} // namespace vindemar
