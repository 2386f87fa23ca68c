#include "bench/Figure.h"
#include "media/Media.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <iostream>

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

} // namespace

int main(int argc, char* argv[])
{
    // The unit figures show a window, with the media players of the widgets in it.
    vindemar::prepareForMedia();
    const QGuiApplication application(argc, argv);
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

    bool isWithinLimits = true;
    for (const Figure& figure : figures) {
        if (wanted.isEmpty() || figure.name == wanted)
            isWithinLimits &= report(figure);
    }
    return isWithinLimits ? 0 : 1;
}
