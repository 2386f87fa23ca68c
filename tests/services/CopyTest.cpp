/*
 * Checks how CopyProxy finds a text or code by its id, fills placeholders and copes with an
 * unusable answer. Texts must be loaded before the first look-up, which otherwise throws.
 */
#include "tests/services/Services.h"

#include <QSignalSpy>

namespace vindemar::test {

using Copy = Services;

TEST_F(Copy, FallsBackToEnglishAndThenToTheKey)
{
    const auto& copy = the<CopyProxy>();
    EXPECT_THAT([&] { copy.getCopyForId("any"); }, FailsWith("Copy literals have not been loaded yet"));
    loadCopy();
    CopyProxy::languageCode = "ES";

    EXPECT_THAT(copy.getCopyForId("errorDatabaseWriting"), HasText("Lo sentimos"));
    // This text has no Spanish version, so the English one is given.
    EXPECT_THAT(copy.getCopyForId("errorNoSuchUser"), HasText("could not find"));
    EXPECT_EQ(copy.getCodeForId("errorDatabaseWriting"), 101);
    EXPECT_EQ(copy.getOrvelErrorForId("unknown")->errorContext(), "unknown");
    EXPECT_EQ(copy.getCodeForId("unknown"), 0);
}

TEST_F(Copy, FillsEachPlaceholderOnceAndLeavesOthers)
{
    // The answer has to be in place before loadCopy() asks for it.
    service.answer("getCopy",
                   amf::Xml{"<c><language code='EN'><lit name='a'>{x}, {x}, {y}, {z}</lit></language></c>"});
    loadCopy();

    // Filling is a single pass: the {y} that comes in through x is not filled again, and {z} has
    // no value and stays.
    EXPECT_EQ(the<CopyProxy>().getCopyForId("a", {{"x", "{y}"}, {"y", "2"}}), "{y}, {y}, 2, {z}");
}

TEST_F(Copy, KeepsTheBlanksOfATextAsWritten)
{
    loadCopy();
    EXPECT_EQ(the<CopyProxy>().getCopyForId("loseAnswerWarning1"),
              "You have answered some questions but not marked them. ");
}

TEST_F(Copy, AnUnusableAnswerKeepsTheEarlierTextsAndGivesAReason)
{
    loadCopy();
    // Created after the good load, so it counts just the failures below.
    const QSignalSpy failures(&the<CopyProxy>(), &CopyProxy::loadFailed);

    // Nothing, unclosed markup, a wrong root and a list.
    for (const amf::Value& result : amf::List{{}, "<copy>", "<html/>", amf::List{}}) {
        service.answer("getCopy", result);
        the<CopyProxy>().getCopy();
        EXPECT_THAT(outcome(), ElementsAre("trace_error"));
    }
    EXPECT_EQ(failures.size(), 4);
    EXPECT_EQ(the<CopyProxy>().getCodeForId("errorNoSuchUser"), 104);
}

} // namespace vindemar::test
