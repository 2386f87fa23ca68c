#pragma once

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

namespace vindemar::bench {

struct Measurement {
    QString label;
    double value;
    QString unit;
};

/// A limit on how many times larger one measurement may be than another, so that it holds on any machine.
struct Figure {
    QString name;
    double limit;
    std::function<Measurement()> subject;
    std::function<Measurement()> baseline;
};

/// The median time of one iteration, over several runs.
Measurement timeOf(const QString& label, const std::function<void(benchmark::State&)>& body);

QList<Figure> menuFigures();
/// Drawing and encoding a recording.
QList<Figure> recorderFigures();
/// Each starts the player, the stand-in and a bare window as processes of their own.
QList<Figure> startFigures();
/// Each shows a unit in a window of its own.
QList<Figure> unitFigures();

QList<Figure> richTextFigures();
/// Answering in an exercise.
QList<Figure> exerciseFigures();

} // namespace vindemar::bench
