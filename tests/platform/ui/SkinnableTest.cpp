/*
 * Checks how a component and its skin come together: parts are found by name when the component is
 * shown, set up through callbacks, and given up when it goes. Sample writes down what happens to
 * it, so the order can be compared; Contract uses its parts in ways that a faulty skin cannot
 * serve. The skins are QML files beside the tests, and some are broken on purpose. Those cases run
 * inside an expectation that a failure occurs, so a breach counts as a pass.
 */
#include "platform/ui/Skinnable.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Display.h"
#include "tests/support/Screen.h"

#include <gtest/gtest-spi.h>

namespace vindemar::test {

namespace {

// Records its life in events, in the order in which things happen. The callbacks are registered in
// the constructor, before a skin can be set, so no part can arrive unheard.
class Sample : public SkinnableComponent {
public:
    Part<Button> okButton{this, "okButton", Required};
    Part<Label> caption{this, "caption", Optional};
    Part<Label> absent{this, "absent", Optional};
    QStringList events;
    int taps = 0;

    Sample()
    {
        okButton.whenAdded([this](Button& button) {
            events << "okButton added";
            button.setLabel("OK");
            button.onClicked(this, [this] { ++taps; });
        });
        caption.whenAdded([this](Label& label) {
            events << "caption added";
            label.setText("Hello");
        });
        okButton.whenRemoved([this](Button&) { events << "okButton removed"; });
    }

protected:
    // Noted along with the parts, so events also shows when properties are committed.
    void commitProperties() override { events << "commit"; }
};

QUrl skin(const QString& name)
{
    return QUrl::fromLocalFile(sourcePath("tests/platform/ui/skins/" + name));
}

} // namespace

class Skinnable : public Screen {};

TEST_F(Skinnable, AnnouncesItselfBeforeItsPartsArriveAndTheyAreSetUpOnce)
{
    Sample sample;
    sample.setSkin(skin("SampleSkin.qml"));
    QStringList order;
    // Connected before show(), since the notice is sent during it. The number of events at that
    // moment tells whether parts had already arrived: 0 means that the notice came first.
    QObject::connect(&Display::notice(), &Display::added, &sample, [&](QQuickItem* item) {
        if (item == &sample)
            order << "added to the display with " + QString::number(sample.events.size()) + " events";
    });

    show(sample);

    EXPECT_EQ(order, QStringList{"added to the display with 0 events"});
    // Just the first two entries are compared, because commits may follow them. ElementsAre also
    // fixes their order.
    EXPECT_THAT(sample.events.mid(0, 2), testing::ElementsAre("okButton added", "caption added"));
    EXPECT_FALSE(sample.absent);
    EXPECT_EQ(sample.okButton->label(), "OK");
    EXPECT_EQ(sample.skinState(), "normal");
    EXPECT_EQ(sample.skinRoot()->size(), window.size());

    tap(find("okButton"));
    EXPECT_EQ(sample.taps, 1);
}

TEST_F(Skinnable, FollowsItsEnabledStateAndFindsPartsThatAStateBrings)
{
    Sample sample;
    sample.setSkin(skin("SampleSkin.qml"));
    // Disabled before it is shown, so its first state must already be the disabled one.
    sample.setEnabled(false);
    show(sample);
    EXPECT_EQ(sample.skinState(), "disabled");

    sample.setEnabled(true);
    settle();
    EXPECT_EQ(sample.skinState(), "normal");
    // Read after the change of state, so a part that comes with the new state has to be found
    // without loading the skin again.
    EXPECT_TRUE(sample.caption);
}

TEST_F(Skinnable, ASkinWithoutARequiredPartIsAnErrorThatIsLogged)
{
    // Set before show(), because the missing part raises its error while the skin is being put on.
    expectsUncaughtErrors = true;
    Sample sample;
    sample.setSkin(skin("BareSkin.qml"));
    show(sample);

    EXPECT_EQ(log.count("Required skin part okButton cannot be found"), 1);
    EXPECT_FALSE(sample.okButton);
}

TEST_F(Skinnable, TellsTheDisplayWhenItLeavesAndRemovesItsPartsWhenItGoes)
{
    // Held by pointer so that the test can end the component halfway through.
    auto sample = std::make_unique<Sample>();
    sample->setSkin(skin("SampleSkin.qml"));
    show(*sample);
    QList<QQuickItem*> removed;
    QObject::connect(&Display::notice(), &Display::removed, &window,
                     [&](QQuickItem* item) { removed << item; });

    // Taking it off the screen does not destroy it: the notice comes once, and its parts can still
    // be used on the next lines.
    sample->setParentItem(nullptr);
    EXPECT_EQ(removed, QList<QQuickItem*>{sample.get()});

    // A copy of the handle, taken while the part is alive. It outlives the component and must read
    // as null once the object behind it is gone.
    Button button = *sample->okButton;
    sample.reset();
    EXPECT_EQ(button.object(), nullptr);
}

namespace {

/// Uses its skin's parts through each kind of contract that a skin can break.
class Contract : public SkinnableComponent {
public:
    // The parts are optional throughout, so a failure comes from how a skin offers a part and not
    // from one being missing.
    Part<TextInput> field{this, "field", Optional};
    Part<Label> caption{this, "caption", Optional};
    Part<Label> status{this, "status", Optional};
    Part<Label> absent{this, "absent", Optional};

    Contract()
    {
        // The handler does nothing; connecting it is enough to need the signal, which a skin's
        // field may lack.
        field.whenAdded([this](TextInput& input) { input.onEditingFinished(this, [] {}); });
        caption.whenAdded([](Label& label) { label.setText("Hello"); });
        status.whenAdded([](Label& label) { label.setText("Ready"); });
    }
};

class SkinContractTest : public Screen {
protected:
    // Reaches the running test through current, so it can be called only between SetUp() and
    // TearDown(). The component ends with the call, so a breach has to be reported by then.
    static void showWith(const QString& skinFile)
    {
        Contract contract;
        contract.setSkin(skin(skinFile));
        current->show(contract);
    }

    void SetUp() override { current = this; }
    void TearDown() override { current = nullptr; }

    static inline SkinContractTest* current = nullptr;
};

} // namespace

// A skin file paired with a piece of the message that it must cause.
struct Breach {
    const char* skinFile;
    const char* message;
};

class SkinBreaches : public SkinContractTest, public testing::WithParamInterface<Breach> {};

// Each breach fails the test in which it happens, as a QML warning does.
TEST_P(SkinBreaches, FailTheTestInWhichTheyHappen)
{
    // Passes only if exactly one non-fatal failure occurs and its text contains the message, so
    // each skin may break one rule and no more.
    EXPECT_NONFATAL_FAILURE(showWith(GetParam().skinFile), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Skinnable, SkinBreaches,
    testing::Values(Breach{"FieldWithoutEditingSkin.qml", "\"field\" has no signal editingFinished()"},
                    Breach{"ReadOnlyStatusSkin.qml", "refused the value Ready of its property text"},
                    Breach{"DoubledCaptionSkin.qml", "offers the part caption twice"},
                    Breach{"StrayNameSkin.qml", "offers subtitle, which"}));

TEST_F(SkinContractTest, OptionalPartsThatASkinLeavesOutAreNoBreach)
{
    showWith("CaptionOnlySkin.qml");
    // Field, status and absent are missing from this skin, yet the skin category of the log stays
    // empty.
    EXPECT_EQ(log.count("vindemar.skin"), 0);
}

} // namespace vindemar::test
