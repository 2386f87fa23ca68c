/*
 * Times the loading of a generated menu, from its text through the document proxy to a course that
 * carries its exercise count. One figure sets this against a bare QXmlStreamReader pass over the
 * same text, the other against the same load with a tenth of the exercises. The text is built
 * before the clock starts, so neither side pays for making it.
 */
#include "bench/Figure.h"
#include "services/Services.h"
#include "services/documents/XHTMLProxy.h"
#include "services/menu/MenuTransforms.h"
#include "services/menu/OrvelProxy.h"

#include <QXmlStreamReader>

namespace vindemar::bench {

namespace {

constexpr int ExercisesPerUnit = 20;

/// Half of its exercises have scores. It declares no namespace, so the transforms have all their work to do.
QString menuText(int exerciseCount)
{
    // Only whole units are written: 1,000 exercises make 50 units, but 1,010 would make the same
    // 50 and fail the count check in menuLoad.
    QString text = R"(<orvel><head><script id="model" type="application/xml"><menu id="54"><course id="1">)";
    for (int unit = 0; unit < exerciseCount / ExercisesPerUnit; ++unit) {
        text += QString("\n<unit id=\"u%1\" caption=\"Unit %1\">").arg(unit);
        for (int index = 0; index < ExercisesPerUnit; ++index) {
            text +=
                QString("\n  <exercise id=\"%1\" type=\"audio\" caption=\"Listening %1\" src=\"clip-%1.mp3\"")
                    .arg(unit * ExercisesPerUnit + index);
            text +=
                index % 2
                    ? R"( done="1"><score score="80" duration="95" datetime="2026-03-09 21:07:05"/></exercise>)"
                    : "/>";
        }
        text += "\n</unit>";
    }
    return text + "</course></menu></script></head><body/></orvel>";
}

Measurement menuLoad(int exerciseCount)
{
    Facade facade;
    registerServiceProxies(facade);
    auto& documents = facade.proxy<XHTMLProxy>();
    auto& orvel = facade.proxy<OrvelProxy>();

    const QString text = menuText(exerciseCount);
    const auto href = std::make_shared<Href>(Href::MENU_XHTML, "menu.xml");
    // Ids run from 0, so the direct start names the last exercise: 9999 of 10,000.
    href->transforms = playerMenuTransforms(DirectStart{.exerciseID = QString::number(exerciseCount - 1)});

    return timeOf(QString("loading %1 exercises").arg(exerciseCount), [&](benchmark::State& state) {
        for (auto _ : state) {
            documents.parseAndStore(href, text);

            // The check and the resets are kept off the clock. The check makes a load that yields
            // no summary stop the run instead of passing as a fast one.
            state.PauseTiming();
            if (orvel.menu().child("course").numberAttribute("of") != exerciseCount)
                throw Error("The menu was not loaded and summarised");
            documents.reset();
            orvel.reset();
            state.ResumeTiming();
        }
    });
}

Measurement barePass(int exerciseCount)
{
    const QString text = menuText(exerciseCount);
    return timeOf("one pass of QXmlStreamReader", [&text](benchmark::State& state) {
        for (auto _ : state) {
            for (QXmlStreamReader reader(text); !reader.atEnd();)
                benchmark::DoNotOptimize(reader.readNext());
        }
    });
}

} // namespace

QList<Figure> menuFigures()
{
    // Ten times the exercises may take at most twelve times as long, which leaves little room
    // above linear growth.
    return {
        {"menu-load", 4, [] { return menuLoad(10'000); }, [] { return barePass(10'000); }},
        {"menu-growth", 12, [] { return menuLoad(10'000); }, [] { return menuLoad(1'000); }},
    };
}

} // namespace vindemar::bench
