#pragma once

// The commands that ask whether the network answers, and that post how long a task took.

#include "platform/core/Number.h"
#include "platform/messaging/Command.h"

namespace vindemar {

/// How long one task took, in milliseconds since 1970.
struct PerformanceLog {
    static constexpr auto APP_LOADED = "app_loaded";

    /// A start of 0 or less is now; an end of 0 or less leaves the end unset.
    explicit PerformanceLog(QString taskName = {}, double start = 0, double end = 0);

    /// -1 unless both ends are set.
    double timeTaken() const { return startTime > 0 && endTime > 0 ? endTime - startTime : -1; }

    double startTime;
    double endTime = NaN;
    QString IP{};
    QString task;
    QString data{};
};

/// Fetches the configured probe address: status 200 is `NETWORK_AVAILABLE`, a failure
/// `NETWORK_UNAVAILABLE`. The answer goes to the facade's configuration, so it outlives the command.
class NetworkCheckAvailability : public Command {
public:
    void execute();
};

/// Posts the record to the log form of the launch's server. Nobody reads the answer.
class PerformanceLogCommand : public Command {
public:
    static constexpr auto URL = "/Software/Common/lib/php/writeLog.php";

    void execute(const PerformanceLog& record);
};

} // namespace vindemar
