#include "progress/Progress.h"

#include "platform/ui/SkinTable.h"
#include "progress/CoverageRenderers.h"
#include "progress/ProgressAnalysisMediator.h"
#include "progress/ProgressCompareMediator.h"
#include "progress/ProgressCoverageMediator.h"
#include "progress/ProgressMediator.h"
#include "progress/ProgressScoreMediator.h"
#include "shell/OrvelFacade.h"

#include <QQmlEngine>

namespace vindemar {

void registerProgressTypes()
{
    static const bool once = [] {
        constexpr auto uri = "Vindemar.Progress";
        qmlRegisterType<ProgressView>(uri, 1, 0, "ProgressView");
        qmlRegisterType<ProgressCoverageView>(uri, 1, 0, "ProgressCoverageView");
        qmlRegisterType<ProgressAnalysisView>(uri, 1, 0, "ProgressAnalysisView");
        qmlRegisterType<ProgressScoreView>(uri, 1, 0, "ProgressScoreView");
        qmlRegisterType<ProgressCompareView>(uri, 1, 0, "ProgressCompareView");
        qmlRegisterType<ButtonBar>(uri, 1, 0, "ButtonBar");
        qmlRegisterType<ProgressCourseButtonBar>(uri, 1, 0, "ProgressCourseButtonBar");
        qmlRegisterType<ProgressBarRenderer>(uri, 1, 0, "ProgressBarRenderer");
        qmlRegisterType<CoverageUnitRenderer>(uri, 1, 0, "CoverageUnitRenderer");
        qmlRegisterType<CoverageGroupRenderer>(uri, 1, 0, "CoverageGroupRenderer");
        qmlRegisterType<StackedCircleChart>(uri, 1, 0, "StackedCircleChart");

        const auto skin = [](const char* file) { return QUrl(QString("qrc:/progress/%1").arg(file)); };
        SkinTable::add<ProgressView>(skin("ProgressSkin.qml"));
        SkinTable::add<ProgressCoverageView>(skin("ProgressCoverageSkin.qml"));
        SkinTable::add<ProgressAnalysisView>(skin("ProgressAnalysisSkin.qml"));
        SkinTable::add<ProgressScoreView>(skin("ProgressScoreSkin.qml"));
        SkinTable::add<ProgressCompareView>(skin("ProgressCompareSkin.qml"));
        SkinTable::add<ButtonBar>(skin("ButtonBarSkin.qml"));
        SkinTable::add<ProgressCourseButtonBar>(skin("ProgressCourseButtonBarSkin.qml"));
        SkinTable::add<ProgressBarRenderer>(skin("ProgressBarRendererSkin.qml"));
        SkinTable::add<CoverageUnitRenderer>(skin("CoverageUnitRendererSkin.qml"));
        SkinTable::add<CoverageGroupRenderer>(skin("CoverageGroupRendererSkin.qml"));
        SkinTable::add<StackedCircleChart>(skin("StackedCircleChartSkin.qml"));
        return true;
    }();
    Q_UNUSED(once)
}

void mapProgressViews(OrvelFacade& facade)
{
    facade.mapView<ProgressView, ProgressMediator>();
    facade.mapView<ProgressScoreView, ProgressScoreMediator>();
    facade.mapView<ProgressCompareView, ProgressCompareMediator>();
    facade.mapView<ProgressAnalysisView, ProgressAnalysisMediator>();
    facade.mapView<ProgressCoverageView, ProgressCoverageMediator>();
}

ProgressView* makeProgressWorkbench()
{
    registerProgressTypes();
    auto* view = new ProgressView;
    view->setSkin(QUrl("qrc:/progress/ProgressWorkbenchSkin.qml"));
    return view;
}

} // namespace vindemar
