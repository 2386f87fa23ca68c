/*
 * Holds the state of a widget's head bar and finds the controls its skin draws. The setters signal
 * real changes only, so bindings that write a value back come to rest.
 */
#include "unit/WidgetChrome.h"

#include <QTextLayout>

namespace vindemar {

WidgetChrome::WidgetChrome(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void WidgetChrome::setIcon(const QUrl& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit iconChanged();
}

void WidgetChrome::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged();
}

void WidgetChrome::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void WidgetChrome::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
}

QObject* WidgetChrome::named(const char* name) const
{
    // The search covers the whole tree of children by object name and runs anew on each call, so
    // nothing is kept of a replaced skin; no match gives null.
    return findChild<QObject*>(QString::fromLatin1(name));
}

std::optional<Label> WidgetChrome::captionLabel() const
{
    return Label::wrap(named("widgetCaptionLabel"));
}

std::optional<TextInput> WidgetChrome::captionInput() const
{
    return TextInput::wrap(named("widgetCaptionTextInput"));
}

std::optional<Button> WidgetChrome::menuButton() const
{
    return Button::wrap(named("menuButton"));
}

QQuickItem* WidgetChrome::dragArea() const
{
    return qobject_cast<QQuickItem*>(named(DragAreaName));
}

void WidgetChrome::toggleMenu()
{
    // The new state is stored and announced before menuShow or menuHide, so their handlers already
    // read it.
    const bool wasClosed = m_menuState == QLatin1String("closed");
    m_menuState = wasClosed ? QStringLiteral("open") : QStringLiteral("closed");
    emit menuStateChanged();
    if (wasClosed)
        emit menuShow();
    else
        emit menuHide();
}

int WidgetChrome::captionPixelSize(const QString& caption, const QFont& font, double width, int largest,
                                   int smallest, int lines)
{
    // Without text or width there is nothing to measure, so the largest size stands.
    if (caption.isEmpty() || width <= 0)
        return largest;
    // Sizes are tried downwards, and the first that fits wins. From 20 to 12 the loop measures 20
    // to 13; 12 is returned unmeasured, so the caption may still overflow there.
    for (int size = largest; size > smallest; --size) {
        QFont sized = font;
        sized.setPixelSize(size);
        QTextLayout layout(caption, sized);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        bool fits = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A word wider than the line runs over it.
            fits = fits && line.naturalTextWidth() <= width && ++count <= lines;
        }
        layout.endLayout();
        if (fits)
            return size;
    }
    return smallest;
}

} // namespace vindemar
