#include "tests/services/Services.h"

namespace vindemar::test {

using Session = Services;

TEST_F(Session, IsKeptAliveQuietlyAndCanBeStopped)
{
    startSession();

    the<ProgressProxy>().updateSession();
    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_EQ(service.argumentsOf("updateSession"), amf::List{"1"});

    the<ProgressProxy>().stopSession();
    EXPECT_THAT(outcome(), ElementsAre("jx/session_stopped"));
    EXPECT_EQ(service.argumentsOf("stopSession"), (amf::List{"1", clock.millisecondsSinceEpoch()}));

    // The same call that was quiet before the stop now ends in a trace_error.
    the<ProgressProxy>().updateSession();
    EXPECT_THAT(outcome(), ElementsAre("trace_error"));
}

TEST_F(Session, AFailureToStartOrToWriteReachesTheLearner)
{
    startSession();
    auto& progress = the<ProgressProxy>();
    const QHash<QString, std::function<void()>> senders{
        {"startSession", [&] { progress.startSession(the<LoginProxy>().user(), config().account); }},
        {"stopSession", [&] { progress.stopSession(); }},
        {"writeScore", [&] { progress.writeScore(std::make_shared<ExerciseMark>()); }},
    };
    // An empty optional marks a call that fails outright; amf::Value() in a row is an answer that
    // does arrive, but with nothing in it.
    const std::optional<amf::Value> fault;
    const std::tuple<QString, std::optional<amf::Value>, QString> cases[] = {
        {"startSession", amf::Value(), "fatal"},
        {"startSession", fault, "fatal, traced"},
        {"startSession", amf::Object{}, "fatal, traced"},
        {"stopSession", amf::Value(), "fatal"},
        {"stopSession", fault, "traced"},
        {"writeScore", amf::Value(), "fatal"},
        {"writeScore", fault, "shown, traced"},
        {"writeScore", "done", "shown, traced"},
    };
    // The rows share one session and one facade, so their order counts: the failed stop sends no
    // orvel_error, and the number checked at the end of that pass is the one left by an earlier
    // row.
    for (const auto& [operation, result, expected] : cases) {
        if (result)
            service.answer(operation, *result);
        else
            service.fail(operation, "1");
        senders[operation]();

        // Turns the names into the short words of the table. A failed writeScore gives orvel_error
        // and trace_error, which become "shown, traced" because that error is not fatal.
        QStringList sent = outcome().replaceInStrings("trace_error", "traced");
        sent.replaceInStrings("orvel_error", facade->last(ORVEL_ERROR)->isFatal() ? "fatal" : "shown");
        EXPECT_EQ(sent.join(", "), expected) << operation;
        EXPECT_EQ(facade->last(ORVEL_ERROR)->errorNumber(), OrvelError::ERROR_DATABASE_WRITING);
    }
    // Three failed attempts to start have not disturbed the id of the session that was already
    // running.
    EXPECT_EQ(config().sessionID, "1");
}

} // namespace vindemar::test
