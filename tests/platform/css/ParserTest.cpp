/*
 * Feeds style sheets, many of them broken, to the parser and checks which declarations survive and
 * which problems are reported. A helper turns the parsed rules that apply to a medium into one
 * line of text, so a whole sheet can be compared at once. Parsing is expected to recover: a fault
 * costs the declaration or rule around it and leaves an error or warning in the sheet instead of
 * an exception. The last two tests push this with huge nesting and random input.
 */
#include "platform/css/Parser.h"

#include "tests/support/Expectations.h"

#include <random>

namespace vindemar::test {

namespace {

/// The declarations that apply, with a bar between rules.
QString dump(const css::Stylesheet& sheet, const QString& medium = {})
{
    QStringList rules;
    for (const css::StyleRule& rule : sheet.rules) {
        QStringList declarations;
        for (const css::Declaration& each : rule.declarations)
            declarations += each.property + '=' + css::toString(each.values) + (each.isImportant ? "!" : "");
        // A rule that applies but has no declarations left still adds an empty entry, which would
        // show as an extra bar.
        if (rule.appliesTo(medium))
            rules += declarations.join(';');
    }
    return rules.join('|');
}

} // namespace

TEST(CssParser, ReadsRulesAndDeclarationsInOrder)
{
    // The ";}" inside the quoted font name must not end the declaration or the rule. Property and
    // function names become lower case here, but the hex colour keeps its case.
    const css::Stylesheet sheet = css::parse(R"(@charset "utf-8"; <!--
        h1, .title { COLOR : RGB(38, 86, 145) ! Important;; font-family: 'A;}', serif }
        --> p { margin: 0 /* sides */ 5%; color: #4444CC; })");

    EXPECT_EQ(dump(sheet), R"(color=rgb(38, 86, 145)!;font-family="A;}", serif|margin=0 5%;color=#4444CC)");
    EXPECT_EQ(sheet.rules.at(0).selectors.size(), 2);
    EXPECT_EQ(sheet.errors.size() + sheet.warnings.size(), 0);
}

TEST(CssParser, DropsWhatIsBrokenAndKeepsTheRest)
{
    // Recovery follows brackets and separators. In "a{;b:1;}" the braces hide b:1, so it falls
    // with the declaration around it. A ";" after a rule joins the next selector and costs that
    // rule. The unclosed "(" after q swallows everything up to the end, including r, whereas
    // brackets still open at the end of "a:f(1" are closed and the value is kept.
    const struct {
        QString text;
        QString expected;
        int errors;
        int warnings = 0;
    } cases[] = {
        {"p { a; b:; :c; *d:1; e 1; f:!important; g:1 }", "g=1", 6},
        {"p { a{;b:1;}; c:1 }", "c=1", 1},
        {"p { a:f(]); b:url(x y); c:1 }", "c=1", 2},
        {"p { a:'open\n b:1; c:1 }", "c=1", 1},
        {"p, q:unknown { a:1 } { b:1 } r { c:1 }", "c=1", 2},
        {"p { a:1 } } q { b:1 } r { c:1 }", "a=1|c=1", 1},
        {"p { a:1 }; q { b:1 } r { c:1 }", "a=1|c=1", 1},
        {"p { a:1 } q ( { b:1 } r { c:1 }", "a=1", 2},
        {"p { a:1 } q", "a=1", 1},
        {"@media all { p { a:f(1", "a=f(1)", 1},
        {"@media all { p } q { a:1 } @media all; r { b:1 } @media", "a=1|b=1", 3},
        {"@import 'x;'; @odd (;) { p { a:1 } } q { @odd { b:1 } c:1 }", "c=1", 0, 3},
    };
    for (const auto& each : cases) {
        const css::Stylesheet sheet = css::parse(each.text);
        EXPECT_EQ(dump(sheet), each.expected) << each.text;
        EXPECT_EQ(sheet.errors.size(), each.errors) << each.text;
        EXPECT_EQ(sheet.warnings.size(), each.warnings) << each.text;
    }
}

TEST(CssParser, ProblemsTellTheirLineAndCause)
{
    const css::Stylesheet sheet = css::parse("/*\r\n*/ p:odd {}\r@page {}\nq { a:'\\\n';\n color red\n/*");

    QStringList reports;
    for (const css::Problem& each : sheet.errors + sheet.warnings)
        reports += QString("%1 %2 (%3)").arg(QString::number(each.line), each.message, each.cause);
    EXPECT_THAT(reports,
                ElementsAre(R"(2 Dropped the rule "p:odd {}" (Invalid selector: Unexpected odd))",
                            "4 A bracket is not closed ()",
                            HasText(R"(6 Dropped the declaration "color red")"),
                            "7 A comment is not closed ()", R"(3 Ignored the unsupported rule "@page" ())"));
}

TEST(CssParser, MediaRulesApplyToTheMediaThatTheyName)
{
    // Commas separate alternatives, and a nested rule needs its outer rule to apply as well: d
    // asks for print or ios outside and not print inside, which leaves ios. A bracketed condition
    // makes its alternative fail with a warning, so e applies to android only.
    const css::Stylesheet sheet = css::parse(R"(
        @media { p { a:1 } }
        @MEDIA ALL { p { b:1 } }
        @media print, only iOS { p { c:1 } @media not print { p { d:1 } } }
        @media ios and (min-width: 1px), android { p { e:1 } }
        @media not all, (color) { p { f:1 } })");

    EXPECT_EQ(dump(sheet), "a=1|b=1");
    EXPECT_EQ(dump(sheet, "ios"), "a=1|b=1|c=1|d=1");
    EXPECT_EQ(dump(sheet, "print"), "a=1|b=1|c=1");
    EXPECT_EQ(dump(sheet, "android"), "a=1|b=1|e=1");
    EXPECT_EQ(sheet.warnings.size(), 2);
}

TEST(CssParser, ExtremeNestingIsAnErrorThatSparesTheOtherRules)
{
    // Opens and closes 50,000 levels, or twice that for "f([", which a parser recursing without a
    // limit could not hold on its stack.
    const auto nest = [](const QString& opening, const QString& closing) {
        return opening.repeated(50'000) + closing.repeated(50'000);
    };
    for (const QString& text : {
             "p { a:1; x:" + nest("f([", "])") + "} q { b:1 }",
             "p { a:1 }" + nest("{", "}") + "q { b:1 }",
             "p { a:1 }" + nest("@media all {", "}") + "q { b:1 }",
             "p { a:1 }" + nest(":not(", ")") + "{ x:1 } q { b:1 }",
             "p { a:1 } q { b:1; x:" + nest("(", ""),
         }) {
        const css::Stylesheet sheet = css::parse(text);
        EXPECT_EQ(dump(sheet), "a=1|b=1") << text.left(30);
        EXPECT_THAT(sheet.errors, Contains(testing::Field(&css::Problem::message, HasText("too deeply"))));
        // A single deep run must not produce an error for each of its levels.
        EXPECT_LE(sheet.errors.size(), 3);
    }
}

TEST(CssParser, AnyJumbleCanBeRead)
{
    const QStringList pieces = QString("a 1 e n - + . # @media @x : ; , { { } } ( ) [ ] = ~ > * ! important "
                                       "' \" \\ \n \t /* */ url( :not( :nth-child(")
                                   .split(' ');
    // The default seed is fixed by the standard, so every run tries the same texts and a failure
    // can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (int count = 0; count < round % 24; ++count)
            text += pieces[random() % pieces.size()];
        EXPECT_NO_THROW(css::parse(text)) << text;
    }
}

} // namespace vindemar::test
