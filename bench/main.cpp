#include "bench/Figure.h"
#include "media/Media.h"
#include "platform/core/Exit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>

#include <algorithm>
#include <iostream>
#include <memory>

using namespace vindemar::bench;

namespace {

QString describe(const Measurement& measurement)
{
    return QString("%1: %2 %3")
        .arg(measurement.label, QString::number(measurement.value, 'f', 2), measurement.unit);
}

/// Prints the figure's line. False when it is over its limit.
bool report(const Figure& figure)
{
    // Each side is measured twice, in turn, and keeps the lower of its two, so that work left running by
    // an earlier figure weighs on both sides alike rather than on whichever comes first.
    Measurement subject = figure.subject();
    Measurement baseline = figure.baseline();
    const Measurement subjectAgain = figure.subject();
    const Measurement baselineAgain = figure.baseline();
    subject.value = std::min(subject.value, subjectAgain.value);
    baseline.value = std::min(baseline.value, baselineAgain.value);
    const double ratio = subject.value / baseline.value;
    std::cout << qPrintable(QString("%1 %2 %3  (%4; %5)")
                                .arg(figure.name, QString::number(ratio, 'f', 2),
                                     QString::number(figure.limit), describe(subject), describe(baseline)))
              << std::endl;
    return ratio <= figure.limit;
}

/// Runs the program again for the one figure. False when it is over its limit or could not be measured.
bool measureAlone(const QString& name)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(), {name});
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1) {
        std::cout << qPrintable(name) << " could not be measured: " << qPrintable(process.errorString())
                  << std::endl;
        return false;
    }
    return process.exitCode() == 0;
}

int run(int argc, char* argv[])
{
    // Measuring one figure, a process shows windows and the media players of the widgets in them; the
    // process that runs them all in turn starts those and does nothing else.
    const bool isOneFigure = argc > 1 && argv[1][0] != '-';
    if (isOneFigure)
        vindemar::prepareForMedia();
    const std::unique_ptr<QCoreApplication> application(isOneFigure ? new QGuiApplication(argc, argv)
                                                                    : new QCoreApplication(argc, argv));
    QLoggingCategory::setFilterRules("vindemar.*.debug=false\nvindemar.*.info=false");

    const QList<Figure> figures = menuFigures() + recorderFigures() + startFigures() + unitFigures()
                                  + richTextFigures() + exerciseFigures();
    QStringList names;
    for (const Figure& figure : figures)
        names.append(figure.name);

    const QString wanted = QCoreApplication::arguments().sliced(1).join(u' ');
    if (wanted == "-h" || wanted == "--help") {
        std::cout
            << "Usage: vindemar-bench [NAME]\nPrints NAME RATIO LIMIT for each figure, and fails if one is "
               "over its limit.\nThe figures: "
            << qPrintable(names.join(", ")) << '\n';
        return 0;
    }
    if (!wanted.isEmpty() && !names.contains(wanted)) {
        std::cerr << qPrintable(
            QString("vindemar-bench: '%1' is not one of %2.\n").arg(wanted, names.join(", ")));
        return 2;
    }

    if (!wanted.isEmpty()) {
        const auto figure = std::find_if(figures.begin(), figures.end(),
                                         [&wanted](const Figure& each) { return each.name == wanted; });
        return report(*figure) ? 0 : 1;
    }
    // Each figure in a process of its own, so that none is measured on the heap, threads and caches that
    // another left behind: the unit figures leave a web engine and media pipelines running.
    bool isWithinLimits = true;
    for (const QString& name : names)
        isWithinLimits &= measureAlone(name);
    return isWithinLimits ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    vindemar::exitWithoutUnloading(run(argc, argv));
}
