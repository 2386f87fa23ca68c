/*
 * Shows a percentage as text and as a fill that moves to it over two seconds. The setters only
 * store and invalidate; the commit writes the text and replaces the tween, whose steps come back
 * through setFillPercent and notify the skin.
 */
#include "progress/ProgressBarRenderer.h"

#include "platform/core/Number.h"
#include "platform/ui/Tweens.h"

#include <QVariantAnimation>

#include <algorithm>

namespace vindemar {

namespace {

// Unset and null values count as 0, and doubles and ints are taken directly. Anything else is read
// through its text and may give NaN, which the caller has to handle.
double numberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
        return value.toDouble();
    return toNumber(value.toString());
}

} // namespace

ProgressBarRenderer::ProgressBarRenderer(QQuickItem* parent)
    : SkinnableComponent(parent)
    , m_fillColour(0xE3A52B)
{
}

ProgressBarRenderer::~ProgressBarRenderer()
{
    // As a child object the tween would otherwise live until the QObject base is destroyed, after
    // this class's members are gone.
    delete m_tween;
}

void ProgressBarRenderer::setLabel(const QString& label)
{
    m_label = label;
    m_isChanged = true;
    invalidateProperties();
}

void ProgressBarRenderer::setValue(const QVariant& value)
{
    m_value = value;
    m_isChanged = true;
    invalidateProperties();
}

QColor ProgressBarRenderer::trackColour() const
{
    return QColor(0xEFE8DA);
}

void ProgressBarRenderer::setFillColour(const QColor& colour)
{
    if (colour == m_fillColour)
        return;
    m_fillColour = colour;
    emit fillColourChanged();
}

bool ProgressBarRenderer::isTweening() const
{
    return m_tween && m_tween->state() != QAbstractAnimation::Stopped;
}

void ProgressBarRenderer::commitProperties()
{
    SkinnableComponent::commitProperties();
    if (!m_isChanged)
        return;
    m_isChanged = false;
    const double value = numberOf(m_value);
    if (!m_label.isEmpty() && commentLabel)
        commentLabel->setText(m_label + u' ' + numberToText(value) + u'%');

    // The new tween starts wherever the old one left the fill: if the value changes to 30 while
    // the fill stands at 45, it runs from 45 down to 30.
    delete m_tween;
    auto* tween = new QVariantAnimation(this);
    tween->setStartValue(m_fillPercent);
    // Only the fill is limited: a value of 120 reads "120%" but fills to 100. NaN fills to 0.
    tween->setEndValue(value == value ? std::clamp(value, 0.0, 100.0) : 0.0);
    tween->setDuration(2000);
    tween->setEasingCurve(QEasingCurve::OutSine);
    connect(tween, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& percent) { setFillPercent(percent.toDouble()); });
    m_tween = tween;
    Tweens::add(tween);
    tween->start();
}

void ProgressBarRenderer::setFillPercent(double percent)
{
    if (percent == m_fillPercent)
        return;
    m_fillPercent = percent;
    emit fillPercentChanged();
}

} // namespace vindemar
