#include "unit/WidgetText.h"

#include "platform/core/Logger.h"
#include "unit/AbstractWidget.h"

#include <QXmlStreamReader>

namespace vindemar {

WidgetText::WidgetText(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void WidgetText::setWidget(AbstractWidget* widget)
{
    if (widget == m_widget)
        return;
    if (m_widget)
        disconnect(m_widget, nullptr, this, nullptr);
    m_widget = widget;
    if (m_widget) {
        connect(m_widget, &AbstractWidget::textChanged, this, [this] {
            if (m_widget)
                showText(m_widget->text());
        });
        connect(m_widget, &AbstractWidget::placeholderChanged, this, [this] {
            if (m_widget)
                showText(m_widget->text());
        });
        showText(m_widget->text());
    }
    emit widgetChanged();
}

void WidgetText::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged();
    if (m_widget)
        showText(m_widget->text());
}

QString PlainWidgetText::prompt() const
{
    return isEditing() && m_plainText.isEmpty() && widget() ? widget()->placeholder() : QString();
}

void PlainWidgetText::showText(const QString& markup)
{
    m_plainText = plainTextOf(markup);
    emit plainTextChanged();
}

void PlainWidgetText::addLink(const QString& address, const QString& caption)
{
    Q_UNUSED(address)
    Q_UNUSED(caption)
    Logger(typeid(*this)).warn("Links can be added only to formatted text");
}

QString PlainWidgetText::plainTextOf(const QString& markup)
{
    if (markup.trimmed().isEmpty())
        return {};
    static const QStringList breaks = {"p", "div", "li", "br"};
    QXmlStreamReader reader(markup);
    QString text;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth > 1 && breaks.contains(reader.name().toString()) && !text.isEmpty()
                && !text.endsWith('\n'))
                text += '\n';
            if (reader.name() == QLatin1String("tab"))
                text += '\t';
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0)
                text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        Logger(typeid(PlainWidgetText)).warn("Widget text is not well-formed: {0}", reader.errorString());
        return markup;
    }
    return text.trimmed();
}

} // namespace vindemar
