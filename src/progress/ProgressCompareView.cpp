/*
 * Joins the menu's courses with everyone's averages, matched by course id, and keeps the outcome
 * twice: as XML records and as maps for the bars. Storing the service's answer raises the flag,
 * and the next commit that finds a menu builds both from scratch.
 */
#include "progress/ProgressCompareView.h"

#include "platform/core/Number.h"
#include "progress/ProgressMenu.h"

namespace vindemar {

ProgressCompareView::ProgressCompareView(QQuickItem* parent)
    : OrvelView(parent)
{
}

void ProgressCompareView::setEveryoneCourseSummaries(const amf::Value& summaries)
{
    m_summaries = summaries;
    m_isChanged = true;
    invalidateProperties();
}

QStringList ProgressCompareView::axisLabels() const
{
    QStringList labels;
    // Gives six labels, both ends included: 0%, 20%, 40%, 60%, 80% and 100%.
    for (int value = 0; value <= 100; value += 20)
        labels.append(QString::number(value) + u'%');
    return labels;
}

void ProgressCompareView::onViewCreationComplete()
{
    if (compareInstructionLabel)
        compareInstructionLabel->setText(copy("compareInstructionLabel"));
    if (chartCaptionLabel)
        chartCaptionLabel->setText(copy("chartCaptionLabel"));
}

void ProgressCompareView::commitProperties()
{
    OrvelView::commitProperties();
    const xml::Node menuNode = menu();
    // Without a menu the flag stays raised, so an answer that comes before the menu is kept for a
    // later commit.
    if (!m_isChanged || !menuNode)
        return;
    m_isChanged = false;

    m_records = xml::Node::element("progress");
    m_bars.clear();
    for (const xml::Node& course : menuNode.children("course")) {
        // A course that the answer does not list gets an empty value here, and its average for
        // everyone becomes 0.
        const amf::Value entry =
            m_summaries && m_summaries->isObject() ? (*m_summaries)[course.attribute("id")] : amf::Value();
        const double everyone = entry.isObject() ? entry["AverageScore"].toNumber() : 0;
        // NaN is unequal to itself, so an average that is no number becomes 0. Otherwise the
        // fraction is kept for the bar and the record and rounded only in the text: 66.5 is drawn
        // as 66.5 and reads "67%".
        const double everyoneScore = everyone == everyone ? everyone : 0;
        const QString courseClass = course.attribute("class");
        const QString mine = course.attribute("averageScore");
        m_records.appendChild(
            xml::Node::element("course", {{"class", courseClass},
                                          {"caption", course.attribute("caption")},
                                          {"myAverageScore", mine},
                                          {"everyoneAverageScore", numberToText(everyoneScore)}}));
        // A missing score and a score of 0 both draw an empty bar; the text tells them apart, with
        // a dash for the first and "0%" for the second.
        const double myScore = toNumber(mine);
        m_bars.append(QVariantMap{
            {"caption", course.attribute("caption")},
            {"myAverageScore", myScore == myScore ? myScore : 0},
            {"everyoneAverageScore", everyoneScore},
            {"myText", myLegend() + u' ' + (mine.isEmpty() ? QStringLiteral("–") : mine + u'%')},
            {"everyoneText", everyoneLegend() + u' ' + numberToText(roundHalfUp(everyoneScore)) + u'%'},
            {"colour", progress::courseColour(courseClass)},
            {"colourDark", progress::courseColour(courseClass, "ColorDark")},
        });
    }
    // The two legends notify through this signal as well, so bindings to them are read again with
    // the bars.
    emit barsChanged();
}

} // namespace vindemar
