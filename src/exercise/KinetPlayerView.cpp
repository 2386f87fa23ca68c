/*
 * Loads the movie named by the exercise model's `src` view parameter and runs a spinner until it
 * is complete. A new document sets off the load, the loader's `complete` signal ends the wait, and
 * leaving the stage stops and unloads the movie. `m_loaded` holds the one connection to that
 * signal, and each of these steps drops it first or last so that no old completion is acted on.
 */
#include "exercise/KinetPlayerView.h"

#include "exercise/Exercise.h"
#include "media/MovieLoader.h"
#include "platform/core/Guard.h"
#include "platform/core/Launch.h"
#include "services/documents/Href.h"

namespace vindemar {

KinetPlayerView::KinetPlayerView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("kinetPlayerView");
    loadingGraphic.whenAdded([](BusyIndicator& spinner) { spinner.setRunning(false); });
}

void KinetPlayerView::updateViewFromXHTML(const XHTMLPtr& xhtml)
{
    OrvelView::updateViewFromXHTML(xhtml);
    const auto* exercise = qobject_cast<const Exercise*>(xhtml.get());
    if (!exercise || !kinetLoader)
        return;
    const QString source = exercise->hasModel() ? exercise->model()->getViewParam("src") : QString();
    // A parameter that is missing and one without a value both read as an empty string, so both
    // end here.
    if (source.isEmpty())
        return log().error("Required view parameter 'src' was not found");
    if (!href())
        return log().error("The movie {0} has no exercise to be found beside", source);

    const QString address = href()->createRelativeHref(Href::XHTML, source)->url();
    // A second document would otherwise leave two connections, and `onLoaded` would run twice. The
    // new one is made before `load`, so a completion signalled from within that call is still
    // heard.
    QObject::disconnect(m_loaded);
    m_loaded = connectGuarded(kinetLoader.get(), &MovieLoader::complete, this, [this] { onLoaded(); });
    if (loadingGraphic)
        loadingGraphic->setRunning(true);
    kinetLoader->load(Launch::current().resolve(address));
}

void KinetPlayerView::onLoaded()
{
    QObject::disconnect(m_loaded);
    if (loadingGraphic)
        loadingGraphic->setRunning(false);
}

void KinetPlayerView::onRemovedFromStage()
{
    OrvelView::onRemovedFromStage();
    QObject::disconnect(m_loaded);
    if (kinetLoader) {
        // Asked first because not every movie has a `stopVideo` to call; unloading follows either
        // way.
        if (kinetLoader->offers(QStringLiteral("stopVideo")))
            kinetLoader->stopVideo();
        kinetLoader->unload();
    }
}

KinetPlayerMediator::KinetPlayerMediator(QString name, KinetPlayerView* view)
    : OrvelMediator(std::move(name), view)
{
}

} // namespace vindemar
