/*
 * Runs a body through Google Benchmark and returns one number, the median real time in
 * milliseconds, which a reporter picks out from the repetitions.
 */
#include "bench/Figure.h"

namespace vindemar::bench {

namespace {

struct MedianReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                median = run.GetAdjustedRealTime();
        }
    }

    double median = 0;
};

} // namespace

Measurement timeOf(const QString& label, const std::function<void(benchmark::State&)>& body)
{
    // The registry is global: without this, bodies of earlier calls would run again, and their
    // captured locals may be gone.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark(qUtf8Printable(label), body)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.1)
        ->Repetitions(9);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return {label, reporter.median, "ms"};
}

} // namespace vindemar::bench
