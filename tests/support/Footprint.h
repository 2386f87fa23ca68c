#pragma once

// Measures what one piece of work costs: the time it takes and how far it raises the process's peak
// memory, so that a test can show hostile input is refused in proportion to nothing but our own limits.

#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

namespace vindemar::test {

class Footprint {
public:
    Footprint() { m_timer.start(); }

    qint64 milliseconds() const { return m_timer.elapsed(); }

    /// How many mebibytes the peak resident size has grown by since the start.
    qint64 peakGrowthMiB() const { return (peakKiB() - m_startPeakKiB) / 1024; }

    /// The memory that the process holds now, so that a test can see what it has let go.
    static qint64 residentMiB()
    {
        QFile statistics("/proc/self/statm");
        if (!statistics.open(QIODevice::ReadOnly))
            return 0;
        return statistics.read(256).split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    }

    /// Sanitizers slow the work and fill memory with their own bookkeeping, so a limit made for the
    /// optimised build is stretched there.
    static constexpr int slack()
    {
#if defined(__SANITIZE_ADDRESS__)
        return 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return 4;
#else
        return 1;
#endif
#else
        return 1;
#endif
    }

private:
    static qint64 peakKiB()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    QElapsedTimer m_timer;
    qint64 m_startPeakKiB = peakKiB();
};

} // namespace vindemar::test
