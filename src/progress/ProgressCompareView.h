#pragma once

#include "platform/amf/Value.h"
#include "platform/ui/Controls.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vindemar {

/// The learner's average score in each course of the menu beside everyone's, as paired bars.
class ProgressCompareView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    /// One map per course, in menu order: `caption`, `myAverageScore` and `everyoneAverageScore` as
    /// numbers, `myText` and `everyoneText` as shown, `colour` and `colourDark`.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY barsChanged)
    /// The labels of the score axis, from 0% to 100%.
    Q_PROPERTY(QStringList axisLabels READ axisLabels CONSTANT)
    Q_PROPERTY(QString myLegend READ myLegend NOTIFY barsChanged)
    Q_PROPERTY(QString everyoneLegend READ everyoneLegend NOTIFY barsChanged)

public:
    Part<Element> compareChart{this, "compareChart", Required};
    Part<Element> verticalAxis{this, "verticalAxis", Required};
    Part<Label> compareInstructionLabel{this, "compareInstructionLabel", Optional};
    Part<Label> chartCaptionLabel{this, "chartCaptionLabel", Optional};

    explicit ProgressCompareView(QQuickItem* parent = nullptr);

    /// The answer of the service: by course id, an object whose `AverageScore` is everyone's average.
    void setEveryoneCourseSummaries(const amf::Value& summaries);
    /// The records charted: `progress` › `course` with `class`, `caption`, `myAverageScore`,
    /// `everyoneAverageScore`.
    const xml::Node& records() const { return m_records; }
    const QVariantList& bars() const { return m_bars; }
    QStringList axisLabels() const;
    QString myLegend() const { return copy("compareMyAverage"); }
    QString everyoneLegend() const { return copy("compareEveryoneAverage"); }

signals:
    void barsChanged();

protected:
    void onViewCreationComplete() override;
    void commitProperties() override;

private:
    std::optional<amf::Value> m_summaries;
    bool m_isChanged = false;
    xml::Node m_records;
    QVariantList m_bars;
};

} // namespace vindemar
