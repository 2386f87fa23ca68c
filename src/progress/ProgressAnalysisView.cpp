/*
 * Turns the durations of the menu's courses or units into a doughnut, a legend and a total. A new
 * type or document only raises a flag, and the first commit that has both a type and a menu does
 * the work. The chart receives the elements themselves, while the legend and the total are
 * computed here from their seconds.
 */
#include "progress/ProgressAnalysisView.h"

#include "platform/core/Number.h"
#include "progress/ProgressMenu.h"

namespace vindemar {

ProgressAnalysisView::ProgressAnalysisView(QQuickItem* parent)
    : OrvelView(parent)
{
    stackedChart.whenAdded([this](StackedCircleChart& chart) {
        chart.setField("duration");
        chart.setTimeText([this](int minutes) {
            return copy("analysisUnitTime", {{"x", QString::number(minutes)}});
        });
    });
}

void ProgressAnalysisView::setType(const QString& type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_isChanged = true;
    invalidateProperties();
    emit typeChanged();
}

void ProgressAnalysisView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    // A null document leaves the flag as it was, so a change still waiting to be shown is not
    // lost.
    m_isChanged = m_isChanged || xhtml;
}

void ProgressAnalysisView::onViewCreationComplete()
{
    analysisInstructionLabel1->setText(copy("analysisInstructionLabel1"));
    analysisInstructionLabel2->setText(copy("analysisInstructionLabel2"));
}

void ProgressAnalysisView::commitProperties()
{
    OrvelView::commitProperties();
    const xml::Node menuNode = menu();
    // Returns with the flag still raised, so the change is shown by a later commit once type and
    // menu are both there.
    if (m_type.isEmpty() || !menuNode)
        return;

    xml::NodeList items;
    if (m_type == COURSE_BASED) {
        items = menuNode.children("course");
    } else if (m_type == UNIT_BASED) {
        for (const xml::Node& course : menuNode.children("course"))
            items.append(course.children("unit"));
    }
    if (!m_isChanged)
        return;
    m_isChanged = false;
    m_items = items;
    stackedChart->setDataProvider(items);

    double total = 0;
    m_legend.clear();
    const auto& colours = progress::unitColours();
    const auto& gradients = progress::gradientColours();
    for (int index = 0; index < items.size(); ++index) {
        const double seconds = toNumber(items.at(index).attribute("duration"));
        // NaN is the one value unequal to itself, so an unreadable duration counts as 0, as does a
        // negative one.
        const double counted = seconds == seconds && seconds > 0 ? seconds : 0;
        total += counted;
        // Rounds down per item, while the total sums seconds first: two items of 90 seconds show 1
        // minute each, yet the total is 3. An item of exactly 60 seconds shows 1 minute but is not
        // marked as charted.
        const qint32 minutes = toInt32(std::floor(counted / 60));
        m_legend.append(QVariantMap{{"caption", items.at(index).attribute("caption")},
                                    {"minutes", minutes},
                                    {"time", copy("analysisUnitTime", {{"x", QString::number(minutes)}})},
                                    {"colour", colours.at(index % colours.size())},
                                    {"gradientColour", gradients.at(index % gradients.size())},
                                    {"charted", counted > 60}});
    }
    emit legendChanged();
    analysisTimeLabel->setText(copy("analysisTime", {{"x", numberToText(std::floor(total / 60))}}));
    emit figuresShown();
}

} // namespace vindemar
