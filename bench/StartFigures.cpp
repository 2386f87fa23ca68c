#include "bench/Figure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace vindemar::bench {

namespace {

constexpr int Runs = 7;
constexpr int Patience = 30'000;

struct Start {
    double milliseconds = std::numeric_limits<double>::infinity();
    /// Peak resident memory, in KiB.
    double peakMemory = std::numeric_limits<double>::infinity();
    QStringList unwanted;
};

QString program(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

/// A field of /proc/PID/status, in KiB.
double statusField(qint64 pid, const QByteArray& field)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::numeric_limits<double>::infinity();
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble();
    }
    return std::numeric_limits<double>::infinity();
}

/// The libraries of a heavy engine that the process has loaded. Qt Multimedia itself is linked, as the
/// sound layer stands on it; what must wait for the first clip is its backend and the decoders.
QStringList heavyLibraries(qint64 pid)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(maps.readAll());
    QStringList found;
    for (const char* library : {"libQt6WebEngineCore", "mediaplugin", "libgstreamer", "libavcodec"}) {
        if (text.contains(library))
            found.append(library);
    }
    return found;
}

/// Runs the program until it says that its first screen is drawn, and stops it.
Start measureStart(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start(program(name), arguments);
    if (!process.waitForStarted(Patience))
        return {};

    static const QRegularExpression drawn("screen was drawn|window was drawn");
    QByteArray output;
    Start start;
    while (timer.elapsed() < Patience && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        output += process.readAllStandardError();
        if (drawn.match(QString::fromUtf8(output)).hasMatch()) {
            start.milliseconds = double(timer.elapsed());
            start.peakMemory = statusField(process.processId(), "VmHWM");
            start.unwanted = heavyLibraries(process.processId());
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    if (start.milliseconds == std::numeric_limits<double>::infinity())
        qWarning().noquote() << name << "never drew its first screen:\n"
                             << QString::fromUtf8(output).right(2000);
    return start;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? std::numeric_limits<double>::infinity() : values[values.size() / 2];
}

/// The player's and the bare window's starts, taken in turns so that both see the same machine.
struct Starts {
    Starts()
    {
        QProcess service;
        service.start(program("vindemar-service"), {"--port", "0", "--data", data.path()});
        service.waitForReadyRead(Patience);
        const QString base = QString::fromUtf8(service.readLine()).trimmed();

        QList<double> playerTimes, playerMemory, windowTimes, windowMemory;
        // The first of each warms the disk cache and is not counted.
        for (int run = 0; run <= Runs; ++run) {
            const Start player = measureStart("vindemar-player", {"--base", base, "prefix=Harbour"});
            const Start window = measureStart("vindemar-bench-window", {});
            unwanted += player.unwanted;
            if (run == 0)
                continue;
            playerTimes.append(player.milliseconds);
            playerMemory.append(player.peakMemory);
            windowTimes.append(window.milliseconds);
            windowMemory.append(window.peakMemory);
        }
        service.kill();
        service.waitForFinished();

        unwanted.removeDuplicates();
        // A login screen that needs a heavy engine fails both figures, whatever they say.
        const double penalty = unwanted.isEmpty() ? 1 : std::numeric_limits<double>::infinity();
        player = {median(playerTimes) * penalty, median(playerMemory) / 1024 * penalty};
        window = {median(windowTimes), median(windowMemory) / 1024};
    }

    QString playerLabel() const
    {
        return unwanted.isEmpty() ? "player" : "player, which loaded " + unwanted.join(", ");
    }

    QTemporaryDir data;
    QStringList unwanted;
    std::pair<double, double> player, window;
};

const Starts& starts()
{
    static const Starts measured;
    return measured;
}

} // namespace

QList<Figure> startFigures()
{
    return {
        {"start", 1.4,
         [] {
             return Measurement{starts().playerLabel(), starts().player.first, "ms"};
         },
         [] {
             return Measurement{"bare window", starts().window.first, "ms"};
         }},
        {"start-memory", 1.3,
         [] {
             return Measurement{starts().playerLabel(), starts().player.second, "MiB"};
         },
         [] {
             return Measurement{"bare window", starts().window.second, "MiB"};
         }},
    };
}

} // namespace vindemar::bench
