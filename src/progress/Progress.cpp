/*
 * Sets up the progress screens in three separate steps: view types are paired with skins from the
 * module's resources, screens are paired with mediators on a facade, and a workbench ProgressView
 * can be built for trying the screens. The workbench call runs the skin registration itself, but
 * it maps no mediators, so those still need a call with a facade.
 */
#include "progress/Progress.h"

#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "progress/CourseClassMediators.h"
#include "progress/CoverageRenderers.h"
#include "progress/ProgressAnalysisMediator.h"
#include "progress/ProgressCompareMediator.h"
#include "progress/ProgressMediator.h"
#include "shell/OrvelFacade.h"

VINDEMAR_QML_MODULE(Vindemar_Progress)

namespace vindemar {

void registerProgressTypes()
{
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Progress);
    // Turns a bare file name into a resource URL: "ButtonBarSkin.qml" becomes
    // "qrc:/Vindemar/Progress/ButtonBarSkin.qml".
    const auto skin = [](const char* file) { return QUrl(QString("qrc:/Vindemar/Progress/%1").arg(file)); };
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
    // Sets the skin on this one instance only; the table entry for ProgressView still names
    // ProgressSkin.qml.
    view->setSkin(QUrl("qrc:/Vindemar/Progress/ProgressWorkbenchSkin.qml"));
    return view;
}

} // namespace vindemar
