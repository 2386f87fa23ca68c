/*
 * Shows the credits screen with prepared texts and checks what each part displays and how often
 * the copy is asked. One test uses a skin that has all the parts, the other the skin that the view
 * picks for itself, which lacks some of them. A view needs its copy provider, and the registered
 * skins and text flow types, before it is shown.
 */
#include "app/Skins.h"
#include "platform/textflow/Flow.h"
#include "shell/credits/CreditsView.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

namespace {

/// Copy that knows a few keys, and gives any other key back as it is.
class Texts : public CopyProvider {
public:
    // Counts each request, including those for unknown keys, so that tests can tell whether a text
    // was fetched again. The method is const, hence the mutable counter.
    QString getCopyForId(const QString& id, const CopyReplacements& = {}) const override
    {
        ++lookUps;
        static const QHash<QString, QString> texts = {
            {"creditsRichText",
             "<TextFlow><p>Made by <span fontWeight='bold'>teachers</span>.</p></TextFlow>"},
            {"creditCaptionLabel", "<TextFlow><p>With thanks</p></TextFlow>"},
            {"thankYouLabel", "Thank you"},
            {"creditLabel", "Built with care"},
        };
        return texts.value(id, id);
    }
    QString getLanguageCode() const override { return "EN"; }
    QString getDefaultLanguageCode() const override { return "EN"; }

    mutable int lookUps = 0;
};

} // namespace

class Credits : public Screen {
protected:
    Credits()
    {
        registerSkins(engine);
        textflow::registerTextFlowTypes(engine);
        view.setCopyProvider(&texts);
    }

    QString textOf(const QString& name) { return find(name)->property("text").toString(); }

    // Declared before the view, and so destroyed after it, because the view is given a pointer to
    // it.
    Texts texts;
    CreditsView view;
};

TEST_F(Credits, EachPartShowsItsCopyOnceAndTheRichTextTakesTheScreensLook)
{
    // Has to be chosen before the view is shown, as the parts are made then.
    view.setSkin(QUrl::fromLocalFile(sourcePath("tests/shell/skins/FullCreditsSkin.qml")));
    show(view);
    ASSERT_TRUE(view.creditsRichText && view.creditCaptionLabel);

    EXPECT_EQ(view.creditsRichText->text(), "Made by teachers.");
    // Asks for what the whole text has in common, from 0 to its length, so the bold word in the
    // middle must have the same colour and sizes as the rest.
    const textflow::Format look =
        view.creditsRichText->flow().commonFormat(0, view.creditsRichText->flow().length());
    EXPECT_EQ(look.value("color").toUpper(), "#4E4E4E");
    EXPECT_EQ(look.value("fontSize"), "14");
    EXPECT_EQ(look.value("lineHeight"), "22");
    EXPECT_EQ(look.value("paragraphSpaceAfter"), "12");
    EXPECT_FALSE(view.creditsRichText->isEditable());
    // The caption is rich text too, but the screen's look is not applied to it.
    EXPECT_FALSE(view.creditCaptionLabel->flow().commonFormat(0, 4).contains("fontSize"));

    EXPECT_EQ(textOf("thankYouLabel"), "Thank you");
    EXPECT_EQ(textOf("thankYouLabel2"), "Thank you");
    EXPECT_EQ(textOf("weWouldLabel"), "weWouldLabel") << "a missing key shows as itself";
    EXPECT_EQ(textOf("moreButton"), "moreButton");

    // Remembered after everything is on show, so that the tap and what follows it are measured
    // alone: a part already filled must not ask again.
    const int lookUps = texts.lookUps;
    tap(find("moreButton"));
    settle();
    EXPECT_EQ(texts.lookUps, lookUps);
}

TEST_F(Credits, ThePlayersSkinShowsTheCreditLabelAndAWayBackToTheLogin)
{
    show(view);
    EXPECT_EQ(textOf("creditLabel"), "Built with care");
    EXPECT_FALSE(view.creditsRichText);
    // This skin leads to two requests only; a part that it lacks, such as the rich text, costs
    // none.
    EXPECT_EQ(texts.lookUps, 2);

    int requests = 0;
    QObject::connect(&view, &CreditsView::loginRequested, [&] { ++requests; });
    EXPECT_EQ(textOf("loginButton"), "loginButton") << "the copy's own text for logging in";
    tap(find("loginButton"));
    EXPECT_EQ(requests, 1);
}

} // namespace vindemar::test
