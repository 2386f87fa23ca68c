/*
 * Connects the exercise screens to the rest of the program: each view class to its mediator
 * through the facade, and to its skin and hosted name through tables that belong to the process.
 * The mediators are mapped for the facade passed in, while the tables are filled on the first call
 * only.
 */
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

VINDEMAR_QML_MODULE(Vindemar_Exercise)
VINDEMAR_QML_MODULE(Vindemar_RichText)

namespace vindemar {

void registerExerciseViews(OrvelFacade& facade)
{
    facade.mapView<DynamicView, DynamicMediator>();
    facade.mapView<XHTMLExerciseView, XHTMLExerciseMediator>();
    facade.mapView<KinetPlayerView, KinetPlayerMediator>();
    registerMediaTypes();
    VINDEMAR_KEEP_QML_MODULE(Vindemar_Exercise);
    VINDEMAR_KEEP_QML_MODULE(Vindemar_RichText);
    // The initialiser of a function-local static runs once, so a call with another facade adds no
    // second entry to either table. Its value has no meaning.
    static const bool once = [] {
        SkinTable::add<DynamicView>(QUrl("qrc:/Vindemar/Exercise/skins/DynamicViewSkin.qml"));
        SkinTable::add<XHTMLExerciseView>(QUrl("qrc:/Vindemar/Exercise/skins/XHTMLExerciseSkin.qml"));
        SkinTable::add<KinetPlayerView>(QUrl("qrc:/Vindemar/Exercise/skins/KinetPlayerSkin.qml"));
        HostedViews::add(DynamicView::DEFAULT_VIEW, [] {
            auto* view = new XHTMLExerciseView;
            view->setPrintingSkin(QUrl("qrc:/Vindemar/Exercise/skins/XHTMLExercisePrintingSkin.qml"));
            return view;
        });
        HostedViews::add("vindemar.exercise.KinetPlayerView", [] { return new KinetPlayerView; });
        return true;
    }();
    Q_UNUSED(once);
}

} // namespace vindemar
