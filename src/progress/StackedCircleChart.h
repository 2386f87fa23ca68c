#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"
#include "platform/xml/Node.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vindemar {

/// What a view gives a chart of parts of a whole: the elements and the attribute that holds their values.
class IStackedChart {
public:
    virtual ~IStackedChart() = default;
    virtual void setField(const QString& field) = 0;
    virtual void setDataProvider(xml::NodeList elements) = 0;
};

/// A doughnut of the time spent, one slice per element of more than a minute.
///
/// The elements are read, never written: an element of a minute or less gets no slice. A slice under the
/// pointer or the finger opens the tip, which names it.
class StackedCircleChart : public vindemar::SkinnableComponent, public IStackedChart {
    Q_OBJECT
    QML_ELEMENT
    /// One map per slice: `caption`, `minutes`, `start` and `sweep` in degrees clockwise from the top,
    /// `colour`, `gradientColour`, and `itemIndex`, the position of its element among all elements.
    Q_PROPERTY(QVariantList slices READ slices NOTIFY slicesChanged)
    Q_PROPERTY(bool emptyPieShow READ emptyPieShow NOTIFY slicesChanged)
    Q_PROPERTY(int pieDuration READ pieDuration NOTIFY tipChanged)
    Q_PROPERTY(int pieUnitIndex READ pieUnitIndex NOTIFY tipChanged)
    Q_PROPERTY(bool tipVisible READ tipVisible NOTIFY tipChanged)
    Q_PROPERTY(QString tipCaption READ tipCaption NOTIFY tipChanged)
    /// The minutes of that slice, as the learner reads them.
    Q_PROPERTY(QString tipTime READ tipTime NOTIFY tipChanged)

public:
    Part<Element> doughnutPieChart{this, "doughnutPieChart", Optional};

    explicit StackedCircleChart(QQuickItem* parent = nullptr);

    void setField(const QString& field) override;
    /// The attribute that values come from, as a selector: "@duration".
    QString field() const { return m_field.isEmpty() ? QString() : u'@' + m_field; }
    void setDataProvider(xml::NodeList elements) override;

    const QVariantList& slices() const { return m_slices; }
    bool emptyPieShow() const { return m_emptyPieShow; }
    /// Whole minutes of the slice last pointed at.
    int pieDuration() const { return m_pieDuration; }
    /// Its position among the slices.
    int pieUnitIndex() const { return m_pieUnitIndex; }
    bool tipVisible() const { return m_tipVisible; }
    QString tipCaption() const;
    QString tipTime() const
    {
        return m_timeText ? m_timeText(m_pieDuration) : QString::number(m_pieDuration);
    }
    /// How a number of minutes reads; the bare number until the screen that holds the chart says.
    void setTimeText(std::function<QString(int minutes)> text);

    /// The slice at a point given from the centre, or -1 off the ring.
    Q_INVOKABLE int sliceAt(double dx, double dy, double innerRadius, double outerRadius) const;
    /// The pointer is over a slice, or a finger touched it.
    Q_INVOKABLE void rollOver(int slice);
    Q_INVOKABLE void rollOut();

signals:
    void slicesChanged();
    void tipChanged();

protected:
    void commitProperties() override;

private:
    QString m_field;
    xml::NodeList m_elements;
    bool m_isChanged = false;
    QVariantList m_slices;
    bool m_emptyPieShow = true;
    int m_pieDuration = 0;
    int m_pieUnitIndex = 0;
    bool m_tipVisible = false;
    std::function<QString(int)> m_timeText;
};

} // namespace vindemar
