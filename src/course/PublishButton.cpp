#include "course/PublishButton.h"

namespace vindemar {

PublishButton::PublishButton(QQuickItem* parent)
    : SkinnableComponent(parent)
{
    labelDisplay.whenAdded([this](Label& display) { display.setText(m_label); });
}

void PublishButton::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    if (labelDisplay)
        labelDisplay->setText(label);
    emit labelChanged();
}

void PublishButton::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QUrl PublishButton::skinSource() const
{
    const QUrl table = SkinnableComponent::skinSource();
    return table.isEmpty() ? QUrl("qrc:/Vindemar/Course/PublishButtonSkin.qml") : table;
}

} // namespace vindemar
