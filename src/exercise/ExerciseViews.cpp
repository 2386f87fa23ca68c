#include "exercise/ExerciseViews.h"

#include "exercise/DynamicView.h"
#include "exercise/ExerciseMediator.h"
#include "exercise/ExerciseView.h"
#include "exercise/KinetPlayerView.h"
#include "media/Media.h"
#include "platform/ui/QmlModule.h"
#include "platform/ui/SkinTable.h"
#include "richtext/XHTMLRichText.h"
#include "shell/OrvelFacade.h"

namespace vindemar {

void registerExerciseViews(OrvelFacade& facade)
{
    facade.mapView<DynamicView, DynamicMediator>();
    facade.mapView<XHTMLExerciseView, XHTMLExerciseMediator>();
    facade.mapView<KinetPlayerView, KinetPlayerMediator>();
    registerMediaTypes();
    QmlModule::once("Vindemar.Exercise", [](QmlModule& module) {
        module.type<richtext::XHTMLRichText>();
        SkinTable::add<DynamicView>(QUrl("qrc:/exercise/skins/DynamicViewSkin.qml"));
        SkinTable::add<XHTMLExerciseView>(QUrl("qrc:/exercise/skins/XHTMLExerciseSkin.qml"));
        SkinTable::add<KinetPlayerView>(QUrl("qrc:/exercise/skins/KinetPlayerSkin.qml"));
        HostedViews::add(DynamicView::DEFAULT_VIEW, [] {
            auto* view = new XHTMLExerciseView;
            view->setPrintingSkin(QUrl("qrc:/exercise/skins/XHTMLExercisePrintingSkin.qml"));
            return view;
        });
        HostedViews::add("vindemar.exercise.KinetPlayerView", [] { return new KinetPlayerView; });
    });
}

} // namespace vindemar
