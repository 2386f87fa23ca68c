#include "util/RemoteDelegate.h"

#include "tests/support/online/Online.h"

#include <QGuiApplication>

namespace vindemar::test {

using namespace std::chrono_literals;

namespace {

// Notes results and faults in one list, so a test can check their order as well as their content.
struct Responder : QObject, IDelegateResponder {
    void onDelegateResult(const QString& operation, const amf::Value& result) override
    {
        heard << operation + " gave " + result.toString();
    }
    void onDelegateFault(const QString& operation, const amf::Fault& fault) override
    {
        heard << operation + " failed: " + fault.code;
    }

    QStringList heard;
};

class RemoteCall : public Online {
protected:
    RemoteCall()
    {
        RemoteDelegate::setGateway(standIn->gatewayAddress());
        RemoteDelegate::setService("VindemarPlayerService");
        RemoteDelegate::setShowBusyCursor(true);
    }

    CallToken send(const QString& operation, const amf::List& args = {})
    {
        // The delegate is a temporary and is gone when this returns, so the call has to live on
        // without it until the answer comes.
        return RemoteDelegate(operation, args, &responder).execute();
    }

    Responder responder;
};

} // namespace

TEST_F(RemoteCall, ReachesTheServiceAndItsResultOrFaultComesBack)
{
    const amf::List args{amf::Object{{"ip", "198.51.100.1"}}, {}, 2.5};
    send("getIPMatch", args);
    settle();
    send("updateSession");
    settle();

    const amf::Call call = service.lastCall("getIPMatch");
    EXPECT_THAT((QStringList{call.channel, call.destination, call.source}),
                ElementsAre("amfphp", "amfphp", "VindemarPlayerService"));
    EXPECT_EQ(call.arguments, args);
    EXPECT_THAT(responder.heard, ElementsAre("getIPMatch gave null", "updateSession failed: 107"));
    EXPECT_EQ(log.count(R"(RemoteDelegate:[Fault code="107")"), 1);
}

TEST_F(RemoteCall, OverlappingCallsEachGetTheirOwnAnswerInTheOrderOfArrival)
{
    service.answer("slow", 1);
    service.answer("quick", 2);
    service.hold("slow");
    QStringList paired;
    // Serves as both the result and the fault handler. The text given along with it comes back as
    // the second argument, which shows whose answer arrived.
    const auto pair = [&paired](const auto& answer, const char* request) {
        paired << request + answer.toString();
    };

    send("slow").addResponder({&responder, pair, pair, "slow "});
    send("quick").addResponder({&responder, pair, pair, "quick "});
    ASSERT_TRUE(waitUntil([&] { return !paired.isEmpty(); }));
    // One call is still being held, so the first answer must not take the busy cursor away.
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    service.release();
    settle();

    EXPECT_THAT(responder.heard, ElementsAre("quick gave 2", "slow gave 1"));
    EXPECT_THAT(paired, ElementsAre("quick 2", "slow 1"));
    EXPECT_TRUE(waitUntil([] { return !QGuiApplication::overrideCursor(); }));
}

TEST_F(RemoteCall, GarbageSilenceAndAnAbsentServiceEachEndInOneFault)
{
    service.garble("garbled");
    send("garbled");
    settle();

    service.hold("silent");
    send("silent");
    // The request must have reached the service before the clock moves, so that it is the silence
    // afterwards that ends the call.
    ASSERT_TRUE(waitUntil([this] { return service.operations().contains("silent"); }));
    clock.advance(30s);
    settle();

    stopStandIn();
    send("absent");
    settle();

    EXPECT_THAT(responder.heard, ElementsAre("garbled failed: Client.UnreadableAnswer",
                                             "silent failed: Client.ConnectionFailed",
                                             "absent failed: Client.ConnectionFailed"));
}

TEST_F(RemoteCall, AGatewayParameterCannotAddAnotherOrAFragment)
{
    // Escaping keeps the whole value in one parameter: "&", "=" and "#" would otherwise start
    // another field, split it or begin a fragment.
    RemoteDelegate::setGateway(standIn->gatewayAddress(), FormFields{{"PHPSESSID", "a b&admin=1#x"}});
    send("getCopy");
    settle();

    EXPECT_THAT(service.requests(), ElementsAre(HasText("gateway.php?PHPSESSID=a%20b%26admin%3D1%23x")));
}

TEST_F(RemoteCall, OthersStillHearWhenOneResponderHasGoneOrThrows)
{
    expectsUncaughtErrors = true;
    service.answer("ask", 1);
    auto gone = std::make_unique<Responder>();
    const auto note = [this](const char* who) {
        return ResultResponder(&responder, [this, who](const amf::Value&) { responder.heard << who; });
    };

    RemoteDelegate delegate("ask", {}, gone.get(), true);
    delegate.addListener(note("listener"));
    const CallToken token = delegate.execute();
    // Stands between two responders on purpose: the one added after it must still be called, and
    // its error is logged once.
    token.addResponder({&responder, [](const amf::Value&) { throw Error("Broken"); }});
    token.addResponder(note("token"));
    // Goes after the call is sent but before its answer is taken in, so the delegate is left with
    // a responder that no longer exists.
    gone.reset();
    settle();

    EXPECT_THAT(responder.heard, ElementsAre("listener", "token"));
    EXPECT_EQ(log.count("Broken"), 1);
}

} // namespace vindemar::test
