/*
 * Runs small scripts in a ScriptHostPage and checks what comes back, both when they behave and
 * when they do not. Functions are first put on window with evaluate; evaluate and load throw when
 * a script fails, while call turns a failure into a null answer. A page has a limit on time, which
 * a test may shorten in the constructor, and one on memory. A script that passes either is
 * interrupted, after which problem gives the reason and the page answers no more calls, so each
 * such test needs a new page. Footprint is created just before the measured call, and its upper
 * bounds are stretched by slack.
 */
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

    // The arguments hold quotes, a bracket and a newline that would break a call pasted together
    // as source. The plus sign shows that this is bound to shop.till.
    EXPECT_EQ(page.call("shop.till.join", {"'); boom('", "\"\n"}), "'); boom('+\"\n");
    EXPECT_EQ(page.call("shop.till.count"), "7");
    EXPECT_FALSE(page.call("shop.till.empty").isNull());
    // In turn: no return value, a thrown text, a path that does not exist and a member that is no
    // function. An empty text, by contrast, is an answer and not null.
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
    // The name stays callable after its receiver is destroyed; it then answers null instead of
    // raising an error.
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
    // The second script catches whatever is thrown inside its loop, so an interruption that a
    // script could catch would never end it.
    for (const QString endless : {"for (;;) {}", "for (;;) { try { while (true) {} } catch (e) {} }"}) {
        ScriptHostPage page(300ms);
        page.evaluate("window.quick = () => 'yes'; window.spin = () => { " + endless + " }");
        EXPECT_EQ(page.call("quick"), "yes");

        const Footprint footprint;
        EXPECT_TRUE(page.call("spin").isNull());
        EXPECT_LT(footprint.milliseconds(), 2000 * Footprint::slack());
        // The lower bound shows that the limit ended the call and not an earlier failure. It needs
        // no slack, since a slow machine only takes longer.
        EXPECT_GE(footprint.milliseconds(), 300);
        EXPECT_FALSE(page.isAvailable());
        EXPECT_EQ(page.problem(), "The host page did not answer within 0.3 seconds.");
        EXPECT_TRUE(page.call("quick").isNull()) << "a page that hung once is not asked again";
    }

    ScriptHostPage page(300ms);
    EXPECT_THAT([&] { page.load(writeFile("endless.js", "while (true) {}")); }, FailsWith("did not answer"));
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores; the script becomes the body of grab.
struct MemoryTaking {
    const char* name;
    const char* script;
};

// GoogleTest finds this by argument-dependent lookup and would otherwise print the raw bytes of
// the struct.
void PrintTo(const MemoryTaking& taking, std::ostream* out)
{
    *out << taking.script;
}

/// Each in a process of its own, since the peak of a process only grows.
class MemoryTaker : public HostScript, public testing::WithParamInterface<MemoryTaking> {};

TEST_P(MemoryTaker, IsInterruptedSoonAfterItPassesTheLimitAndThePageIsThenUnavailable)
{
    ScriptHostPage page;
    page.evaluate(QString("window.quick = () => 'yes'; window.grab = () => { %1 }").arg(GetParam().script));
    const Footprint footprint;
    EXPECT_TRUE(page.call("grab").isNull());
    // A step of the script may take as much again as all the steps before it, as a text that doubles does.
    EXPECT_LT(footprint.peakGrowthMiB(), (2 * ScriptHostPage::MemoryLimitMiB + 64) * Footprint::slack());
    EXPECT_LT(footprint.milliseconds(), 2000 * Footprint::slack());
    EXPECT_EQ(page.problem(), "The host page took more than 128 MB of memory.");
    EXPECT_FALSE(page.isAvailable());
    EXPECT_TRUE(page.call("quick").isNull());
}

// The scripts reach the limit by different routes: large blocks, many small objects, joined texts
// and values kept on window. An array of 100000 doubles takes 800,000 bytes, so about 168 of them
// pass 128 MB. Reading the last character in DoublingText forces a joined text to be really built,
// where an engine might put that off.
INSTANTIATE_TEST_SUITE_P(
    HostScript, MemoryTaker,
    testing::Values(
        MemoryTaking{"Arrays", "const all = []; for (;;) all.push(new Float64Array(100000).fill(1));"},
        MemoryTaking{
            "Objects",
            "const all = []; for (let n = 0;; ++n) all.push({ n, text: 'piece ' + n, list: [n, n] });"},
        MemoryTaking{"GrowingText", "let text = 'x'; for (;;) text = text + text.slice(0, 1000000) + '.';"},
        MemoryTaking{"DoublingText",
                     "let text = 'x'; for (;;) { text = text + text; text.charCodeAt(text.length - 1); }"},
        MemoryTaking{"Globals",
                     "window.kept = []; for (let n = 0;; ++n) window.kept.push('x'.repeat(1e5) + n);"}),
    [](const testing::TestParamInfo<MemoryTaking>& info) { return info.param.name; });

TEST_F(HostScript, WhatItKeepsFromCallToCallCountsTowardsTheLimit)
{
    ScriptHostPage page;
    page.evaluate(
        "window.kept = []; window.keep = () => { window.kept.push('x'.repeat(40 * 1024 * 1024)); };");
    const Footprint footprint;
    // Each call keeps another 40 MiB of characters, so four calls, 160 MiB, are past the limit
    // even at one byte each. The cap of 12 ends the loop should the limit never act.
    for (int calls = 0; calls < 12 && page.isAvailable(); ++calls)
        page.call("keep");
    EXPECT_EQ(page.problem(), "The host page took more than 128 MB of memory.");
    EXPECT_LT(footprint.peakGrowthMiB(), (2 * ScriptHostPage::MemoryLimitMiB + 64) * Footprint::slack());
}

TEST_F(HostScript, AnAnswerTooLongToUseIsNone)
{
    ScriptHostPage page;
    // As UTF-16 these characters would take 140 MiB.
    page.evaluate("window.answer = () => 'x'.repeat(70 * 1024 * 1024);");
    const Footprint footprint;
    EXPECT_TRUE(page.call("answer").isNull());
    EXPECT_LT(footprint.peakGrowthMiB(), (2 * ScriptHostPage::MemoryLimitMiB + 64) * Footprint::slack());
}

TEST_F(HostScript, AnAnswerBecomesTextWithinThePagesTime)
{
    using namespace std::chrono_literals;
    ScriptHostPage page(300ms);
    // Turning an object into text runs its toString, so script code still runs after the called
    // function has returned, and the time limit has to cover that too.
    page.evaluate("window.list = () => [1, 2, 3]; window.odd = () => ({ toString() { return 'odd'; } });"
                  "window.endless = () => ({ toString() { for (;;) {} } });");
    EXPECT_EQ(page.call("list"), "1,2,3");
    EXPECT_EQ(page.call("odd"), "odd");
    EXPECT_TRUE(page.call("endless").isNull());
    EXPECT_EQ(page.problem(), "The host page did not answer within 0.3 seconds.");
}

} // namespace vindemar::test
