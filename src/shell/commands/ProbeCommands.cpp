/*
 * Probes the network and posts task timings through the shared HTTP client. Both requests answer
 * later, so their callbacks use nothing of the command itself.
 */
#include "shell/commands/ProbeCommands.h"

#include "platform/core/Clock.h"
#include "platform/net/HttpClient.h"
#include "services/config/ConfigProxy.h"
#include "services/notifications/JXNotifications.h"

namespace vindemar {

using namespace JXNotifications;

// With start 0 and end 0 the record starts now and its end is NaN, so timeTaken() gives -1.
PerformanceLog::PerformanceLog(QString taskName, double start, double end)
    : startTime(start > 0 ? start : static_cast<double>(Clock::current().millisecondsSinceEpoch()))
    , endTime(end > 0 ? end : NaN)
    , task(std::move(taskName))
{
}

void NetworkCheckAvailability::execute()
{
    auto* config = facade().retrieveProxy<ConfigProxy>();
    if (!config)
        return;
    const QString url = config->getConfig().checkNetworkAvailabilityUrl;
    if (url.isEmpty())
        return;

    Facade* owner = &facade();
    HttpClient::current().get(url, config, [owner](const HttpResponse& response) {
        // An answer that succeeded with a status other than 200 sends neither notification.
        if (response.succeeded() && response.status == 200)
            owner->sendNotification(NETWORK_AVAILABLE);
        else if (!response.succeeded())
            owner->sendNotification(NETWORK_UNAVAILABLE);
    });
}

void PerformanceLogCommand::execute(const PerformanceLog& record)
{
    FormFields fields{{"method", "Z4K_performance_log"}};
    // A start of 1000 and an end of 3500 post timeTaken 2500. Without an end, or with an end no
    // later than the start, startTime is posted instead, so a record carries just one of the two.
    if (const double taken = record.timeTaken(); taken > 0)
        fields.append({"timeTaken", numberToText(taken)});
    else
        fields.append({"startTime", numberToText(record.startTime)});
    fields.append({"task", record.task});
    if (!record.IP.isEmpty())
        fields.append({"IP", record.IP});
    if (!record.data.isEmpty())
        fields.append({"data", record.data});

    HttpClient::current().postForm(URL, fields, &facade(), [](const HttpResponse& response) {
        if (!response.succeeded())
            Logger(typeid(PerformanceLogCommand))
                .debug("The performance log was not taken: {0}", response.errorText);
    });
}

} // namespace vindemar
