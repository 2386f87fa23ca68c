#pragma once

#include "progress/StackedCircleChart.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Where the learner's time went: a doughnut of the units, a legend of every unit, and the total.
class ProgressAnalysisView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    /// One map per item: `caption`, `minutes`, `time` (the minutes as text), `colour`, `gradientColour`
    /// and `charted` (whether it has a slice).
    Q_PROPERTY(QVariantList legend READ legend NOTIFY legendChanged)

public:
    static inline const QString UNIT_BASED = QStringLiteral("progressanalysisview/unit_based");
    static inline const QString COURSE_BASED = QStringLiteral("progressanalysisview/course_based");

    Part<StackedCircleChart> stackedChart{this, "stackedChart", Required};
    Part<Label> analysisInstructionLabel1{this, "analysisInstructionLabel1", Required};
    Part<Label> analysisInstructionLabel2{this, "analysisInstructionLabel2", Required};
    Part<Label> analysisTimeLabel{this, "analysisTimeLabel", Required};
    Part<Element> durationDataGroup{this, "durationDataGroup", Required};

    explicit ProgressAnalysisView(QQuickItem* parent = nullptr);

    const QString& type() const { return m_type; }
    void setType(const QString& type);
    const QVariantList& legend() const { return m_legend; }
    /// The elements charted last.
    const xml::NodeList& items() const { return m_items; }

signals:
    void typeChanged();
    void legendChanged();
    void figuresShown();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;
    void onViewCreationComplete() override;
    void commitProperties() override;

private:
    QString m_type;
    bool m_isChanged = false;
    xml::NodeList m_items;
    QVariantList m_legend;
};

} // namespace vindemar
