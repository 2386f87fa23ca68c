/*
 * Measures how long the board takes to show a unit, and how that grows from 20 widgets to 200. One
 * window and one view serve all iterations of a measurement; each iteration hands over the
 * widgets, waits for layout and then for a new frame, and empties the board off the clock. Nothing
 * here runs a standing event loop, so every wait pumps events itself.
 */
#include "app/Skins.h"
#include "bench/Figure.h"
#include "platform/core/Error.h"
#include "platform/xml/Parser.h"
#include "unit/UnitView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vindemar::bench {

namespace {

/// A unit whose widgets of every kind that needs no network stand three abreast, row under row.
QString unitText(int widgetCount)
{
    static const QStringList kinds = {"text", "audio", "video", "pdf", "exercise", "image"};
    QString text = R"(<course id="1"><unit id="u1" caption="Unit">)";
    for (int index = 0; index < widgetCount; ++index) {
        const QString& kind = kinds[index % kinds.size()];
        // The division comes before the multiplication, so three neighbours share a row: widget 7
        // gets column 1 and ypos 640.
        text += QString(R"(<widget id="%1" type="%2" caption="Widget %1" column="%3" span="1" ypos="%4">)")
                    .arg(index)
                    .arg(kind)
                    .arg(index % 3)
                    .arg(index / 3 * 320);
        text += QString("<text><![CDATA[<flow><p><span>Widget %1 says a few words</span> <span>about the "
                        "station, the trains and the tickets.</span></p></flow>]]></text></widget>")
                    .arg(index);
    }
    return text + "</unit></course>";
}

/// Runs the event loop until the condition holds.
void waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event is handled, so one that already holds returns at
    // once. Otherwise the wait gives up with an error after 20 seconds.
    while (!condition()) {
        if (timer.hasExpired(20'000))
            throw Error("The board did not settle");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

/// From handing a unit to the board until a frame shows all of its widgets laid out.
Measurement boardShow(int widgetCount)
{
    QQmlEngine engine;
    registerSkins(engine);
    QQuickWindow window;
    window.resize(1024, 768);
    window.show();
    UnitView view;
    QQmlEngine::setContextForObject(&view, engine.rootContext());
    view.setSize(window.size());
    view.setParentItem(window.contentItem());
    int frames = 0;
    // The window as context brings the count to its own thread, since frameSwapped may come from
    // the render thread.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    // Waiting for a first frame keeps the window's own start out of the timing.
    waitFor([&] { return frames > 0; });

    const xml::Node unit = xml::parse(unitText(widgetCount)).child("unit");
    return timeOf(QString("showing %1 widgets").arg(widgetCount), [&](benchmark::State& state) {
        for (auto _ : state) {
            auto widgets = ElementList::childrenOf(unit);
            bool isLaidOut = false;
            // Connected before the widgets are handed over, so that a signal sent during that call
            // is not missed.
            const auto laidOut = QObject::connect(view.widgetList.get(), &WidgetList::laidOut, &window,
                                                  [&isLaidOut] { isLaidOut = true; });
            view.setWidgetCollection(widgets.get());
            waitFor([&] { return view.widgetList->count() == widgetCount && isLaidOut; });
            // Only a frame counted after this point ends the iteration; earlier ones may predate
            // the finished layout.
            const int shownAt = frames;
            window.update();
            waitFor([&] { return frames > shownAt; });
            // The slot writes to a local of this iteration, so it must not outlive it.
            QObject::disconnect(laidOut);

            state.PauseTiming();
            view.setWidgetCollection(nullptr);
            waitFor([&] { return view.widgetList->count() == 0; });
            // processEvents outside a running event loop leaves deleteLater objects waiting, so
            // they are deleted here, before the next iteration.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
    });
}

} // namespace

QList<Figure> unitFigures()
{
    return {
        {"board-growth", 12, [] { return boardShow(200); }, [] { return boardShow(20); }},
    };
}

} // namespace vindemar::bench
