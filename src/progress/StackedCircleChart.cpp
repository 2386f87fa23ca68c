/*
 * Lays out a pie chart of the times found in one attribute of the given elements, and tracks the
 * slice under the pointer. The setters only mark a change; commitProperties then rebuilds the
 * slices in one pass. sliceAt turns a point into a slice position, which rollOver takes to fill
 * the tip. That position counts charted slices and is not the index of the element, which each
 * slice carries as itemIndex.
 */
#include "progress/StackedCircleChart.h"

#include "platform/core/Number.h"
#include "progress/ProgressMenu.h"

#include <QtMath>

namespace vindemar {

namespace {

/// A minute or less is too little to show as a slice.
constexpr double ShortestSlice = 60;

} // namespace

StackedCircleChart::StackedCircleChart(QQuickItem* parent)
    : SkinnableComponent(parent)
{
}

void StackedCircleChart::setField(const QString& field)
{
    m_field = field;
    m_isChanged = true;
    invalidateProperties();
}

void StackedCircleChart::setDataProvider(xml::NodeList elements)
{
    m_elements = std::move(elements);
    m_isChanged = true;
    invalidateProperties();
}

void StackedCircleChart::setTimeText(std::function<QString(int)> text)
{
    m_timeText = std::move(text);
    emit tipChanged();
}

QString StackedCircleChart::tipCaption() const
{
    // The index can outlast the slices it was set for, so it is checked against the present list
    // on each read.
    if (!m_tipVisible || m_pieUnitIndex < 0 || m_pieUnitIndex >= m_slices.size())
        return {};
    return m_slices.at(m_pieUnitIndex).toMap().value("caption").toString();
}

void StackedCircleChart::commitProperties()
{
    SkinnableComponent::commitProperties();
    if (!m_isChanged)
        return;
    m_isChanged = false;
    m_slices.clear();
    if (!m_field.isEmpty()) {
        double total = 0;
        QList<std::pair<int, double>> charted;
        for (int index = 0; index < m_elements.size(); ++index) {
            const xml::Node& element = m_elements.at(index);
            if (!element.hasAttribute(m_field))
                continue;
            const double seconds = toNumber(element.attribute(m_field));
            // Exactly 60 seconds is still left out, and NaN fails the comparison too. Since only
            // charted times enter the total, the slices fill the whole circle and the total cannot
            // be zero when it divides.
            if (seconds > ShortestSlice) {
                charted.append({index, seconds});
                total += seconds;
            }
        }
        double start = 0;
        const auto& colours = progress::unitColours();
        const auto& gradients = progress::gradientColours();
        for (const auto& [index, seconds] : charted) {
            // Times of 300, 45 and 900 give a total of 1200: the first slice starts at 0 and
            // sweeps 90 degrees, the other starts at 90 and sweeps 270. The latter has position 1
            // but itemIndex 2, and keeps the third colour.
            const double sweep = seconds / total * 360;
            const xml::Node& element = m_elements.at(index);
            m_slices.append(QVariantMap{{"caption", element.attribute("caption")},
                                        {"minutes", toInt32(std::floor(seconds / 60))},
                                        {"start", start},
                                        {"sweep", sweep},
                                        {"colour", colours.at(index % colours.size())},
                                        {"gradientColour", gradients.at(index % gradients.size())},
                                        {"itemIndex", index}});
            start += sweep;
        }
        if (!charted.isEmpty())
            m_emptyPieShow = false;
    }
    // After a rebuild with fewer slices the tip may point past the end, so it is hidden.
    if (m_pieUnitIndex >= m_slices.size())
        rollOut();
    emit slicesChanged();
    emit tipChanged();
}

int StackedCircleChart::sliceAt(double dx, double dy, double innerRadius, double outerRadius) const
{
    const double distance = std::hypot(dx, dy);
    // Points in the hole of the ring or outside it belong to no slice; both edges count as inside.
    if (distance < innerRadius || distance > outerRadius)
        return -1;
    // Clockwise from the top, as the slices are laid.
    double degrees = qRadiansToDegrees(std::atan2(dx, -dy));
    // Points left of the centre come out negative: straight left is -90 and becomes 270, which
    // fits the 0 to 360 range of the slices.
    if (degrees < 0)
        degrees += 360;
    for (int index = 0; index < m_slices.size(); ++index) {
        const QVariantMap slice = m_slices.at(index).toMap();
        const double start = slice.value("start").toDouble();
        // The start belongs to the slice and the end does not, so a point on a shared edge hits
        // just the later slice.
        if (degrees >= start && degrees < start + slice.value("sweep").toDouble())
            return index;
    }
    return -1;
}

void StackedCircleChart::rollOver(int slice)
{
    if (slice < 0 || slice >= m_slices.size())
        return;
    m_pieUnitIndex = slice;
    m_pieDuration = m_slices.at(slice).toMap().value("minutes").toInt();
    m_tipVisible = true;
    emit tipChanged();
}

void StackedCircleChart::rollOut()
{
    // A tip already hidden sends no further signal.
    if (!m_tipVisible)
        return;
    m_tipVisible = false;
    emit tipChanged();
}

} // namespace vindemar
