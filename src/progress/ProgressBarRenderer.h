#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

namespace vindemar {

/// A labelled percentage bar: "label value%" over a track whose fill grows to the value.
///
/// The label and the value may be set in either order; one commit shows both and starts one tween.
class ProgressBarRenderer : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fillPercent READ fillPercent NOTIFY fillPercentChanged)
    Q_PROPERTY(QColor trackColour READ trackColour CONSTANT)
    Q_PROPERTY(QColor fillColour READ fillColour WRITE setFillColour NOTIFY fillColourChanged)

public:
    Part<Label> commentLabel{this, "commentLabel", Required};
    Part<Element> overallProgressRect{this, "overallProgressRect", Required};

    explicit ProgressBarRenderer(QQuickItem* parent = nullptr);
    ~ProgressBarRenderer() override;

    void setLabel(const QString& label);
    /// Anything that reads as a number: a number, a text, an attribute's value.
    void setValue(const QVariant& value);

    /// Where the fill stands now, 0 to 100.
    double fillPercent() const { return m_fillPercent; }
    QColor trackColour() const;
    QColor fillColour() const { return m_fillColour; }
    void setFillColour(const QColor& colour);
    bool isTweening() const;

signals:
    void fillPercentChanged();
    void fillColourChanged();

protected:
    void commitProperties() override;

private:
    void setFillPercent(double percent);

    QString m_label;
    QVariant m_value;
    bool m_isChanged = false;
    double m_fillPercent = 0;
    QColor m_fillColour;
    QPointer<QVariantAnimation> m_tween;
};

} // namespace vindemar
