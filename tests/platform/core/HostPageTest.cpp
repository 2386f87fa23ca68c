#include "platform/core/ScriptHostPage.h"
#include "tests/support/Footprint.h"
#include "tests/support/Sandbox.h"

namespace vindemar::test {

using HostScript = Sandbox;

TEST_F(HostScript, CallsFunctionsByNameWithArgumentsAsPlainText)
{
    ScriptHostPage page;
    page.evaluate(R"(window.shop = { till: { sign: "+",
        join(a, b) { return a + this.sign + b; }, count() { return 7; }, empty() { return ""; },
        silent() {}, broken() { throw "true"; } } };)");

    EXPECT_EQ(page.call("shop.till.join", {"'); boom('", "\"\n"}), "'); boom('+\"\n");
    EXPECT_EQ(page.call("shop.till.count"), "7");
    EXPECT_FALSE(page.call("shop.till.empty").isNull());
    for (const QString function :
         {"shop.till.silent", "shop.till.broken", "shop.nothing.here", "shop.till.sign"})
        EXPECT_TRUE(page.call(function).isNull()) << function;
}

TEST_F(HostScript, ACallbackAnswersNothingWhenItFailsOrItsReceiverHasGone)
{
    expectsUncaughtErrors = true;
    ScriptHostPage page;
    auto receiver = std::make_unique<QObject>();
    page.addCallback("isOpen", receiver.get(), [] { return true; });
    page.addCallback("fails", receiver.get(), []() -> QVariant { throw Error("Closed"); });

    EXPECT_EQ(page.evaluate("window.isOpen() === true"), "true");
    EXPECT_TRUE(page.evaluate("fails()").isNull());
    receiver.reset();
    EXPECT_TRUE(page.evaluate("isOpen()").isNull());
}

TEST_F(HostScript, AScriptThatCannotRunIsAnError)
{
    ScriptHostPage page;
    EXPECT_THAT([&] { page.load(folder.filePath("none.js")); }, FailsWith("Cannot read the host script"));
    EXPECT_THAT([&] { page.load(writeFile("bad.js", "\nfunction (")); }, FailsWith("bad.js:2"));
    EXPECT_THAT([&] { page.evaluate("throw 'no'"); }, FailsWith("no"));
}

TEST_F(HostScript, ACallThatRunsTooLongIsInterruptedAndThePageIsThenUnavailable)
{
    using namespace std::chrono_literals;
    for (const QString endless : {"for (;;) {}", "for (;;) { try { while (true) {} } catch (e) {} }"}) {
        ScriptHostPage page(300ms);
        page.evaluate("window.quick = () => 'yes'; window.spin = () => { " + endless + " }");
        EXPECT_EQ(page.call("quick"), "yes");

        const Footprint footprint;
        EXPECT_TRUE(page.call("spin").isNull());
        EXPECT_LT(footprint.milliseconds(), 2000 * Footprint::slack());
        EXPECT_GE(footprint.milliseconds(), 300);
        EXPECT_FALSE(page.isAvailable());
        EXPECT_EQ(page.problem(), "The host page did not answer within 0.3 seconds.");
        EXPECT_TRUE(page.call("quick").isNull()) << "a page that hung once is not asked again";
    }

    ScriptHostPage page(300ms);
    EXPECT_THAT([&] { page.load(writeFile("endless.js", "while (true) {}")); }, FailsWith("did not answer"));
}

} // namespace vindemar::test
