/*
 * Tests the parts that make up the progress screens, without any services: the rules that sort and
 * format score columns, two coverage blocks, the progress bar and the course button bar. The
 * column rules are plain functions and are called directly. The visual parts are shown in a window
 * by the ProgressParts fixture; the coverage blocks take their data from one sample course.
 * Results are read back as data (cells, rows, items, label texts) and, for the padlocks, by
 * walking the drawn items after settle().
 */
#include "app/Skins.h"
#include "platform/xml/Parser.h"
#include "progress/CoverageRenderers.h"
#include "progress/ProgressBarRenderer.h"
#include "progress/ProgressCourseButtonBar.h"
#include "progress/ProgressMenu.h"
#include "progress/ScoreColumns.h"
#include "tests/support/Screen.h"

#include <QColor>

namespace vindemar::test {

using testing::ElementsAre;

namespace {

// A rule answers with a negative number, zero or a positive number, and "negative" is turned into
// "sorts before". The list is taken by value, so the caller's own list keeps its order.
QStringList sorted(QStringList texts, int (*rule)(const QString&, const QString&))
{
    std::stable_sort(texts.begin(), texts.end(),
                     [rule](const QString& a, const QString& b) { return rule(a, b) < 0; });
    return texts;
}

/// The padlocks that a block shows.
int padlocksIn(const QQuickItem* item)
{
    // isVisible() is also false when a parent is hidden, so a padlock inside a hidden cell does
    // not count. The block must therefore be shown in a window before it is counted.
    int count = item->objectName() == "blockedMark" && item->isVisible() ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += padlocksIn(child);
    return count;
}

/// Texts that show their key.
class KeyedCopy : public CopyProvider {
public:
    QString getCopyForId(const QString& id, const CopyReplacements&) const override { return "[" + id + "]"; }
    QString getLanguageCode() const override { return "EN"; }
    QString getDefaultLanguageCode() const override { return "EN"; }
};

// The exercises cover the cases that the blocks tell apart: done as a whole, a part, empty, zero,
// more than one and missing. Flags 9 and 12 are expected to block an exercise and 4 is not.
// Exercise five names a group C that the course does not list.
const char* const Course = R"(
    <course class="listening">
        <groups><group id="A" caption="Warm-up"/><group id="B" caption="Listening" enabledFlag="8"/></groups>
        <unit caption="Set 1">
            <exercise caption="one" group="B" done="1"/>
            <exercise caption="two" group="B" done="0.5" enabledFlag="4"/>
            <exercise caption="three" group="B" done="" enabledFlag="9"/>
            <exercise caption="four" group="B" done="0" enabledFlag="12"/>
            <exercise caption="five" group="C" done="11"/>
            <exercise caption="six" group="B"/>
        </unit>
    </course>)";

} // namespace

TEST(ScoreColumns, OrderUnitsBySetNumberAndScoresWithUnscoredFirst)
{
    using namespace ScoreColumns;
    // Compared as plain text, "Set 10" would come before "Set 2"; the expected order needs the
    // number to be read.
    EXPECT_THAT(sorted({"Set 10", "Set 2", "", "Set 1a", "Set 1"}, sortUnits),
                ElementsAre("", "Set 1", "Set 1a", "Set 2", "Set 10"));
    EXPECT_THAT(sorted({"80", "---", "100", "5", "---"}, sortScores),
                ElementsAre("---", "---", "5", "80", "100"));
    // Each rule is a consistent order: what is equal compares equal both ways.
    for (const auto& [a, b] : {std::pair{"", ""}, {"Set 2", "Set 2"}})
        EXPECT_EQ(sortUnits(a, b), 0) << a << " " << b;
    // Scores are equal by value and not by spelling: "5" equals "5.0", and two different texts
    // without a number are equal too.
    for (const auto& [a, b] : {std::pair{"---", "-"}, {"5", "5.0"}}) {
        EXPECT_EQ(sortScores(a, b), 0) << a << " " << b;
        EXPECT_EQ(sortScores(b, a), 0) << a << " " << b;
    }
}

TEST(ScoreColumns, ShowDurationsInMinutesAndHours)
{
    // Durations are rounded to the nearest minute: 29 seconds stay below one minute, 30 make one,
    // and 3569 seconds (59.48 minutes) give 59. Whole hours drop the minutes part.
    const std::pair<double, QString> cases[] = {
        {0, "---"},
        {29, "<1 min"},
        {30, "1 min"},
        {90, "2 mins"},
        {59 * 60 + 29, "59 mins"},
        {61 * 60, "1 hr 1 min"},
        {123 * 60, "2 hrs 3 mins"},
        {120 * 60, "2 hrs"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ScoreColumns::displayDuration(seconds), text) << seconds;
}

class ProgressParts : public Screen {
protected:
    ProgressParts()
    {
        registerSkins(engine);
        course = xml::parse(Course);
        progress::setColoursClass("listening");
    }
    // The colours class is shared state outside the fixture, so it is cleared here; otherwise the
    // next test would start with "listening".
    ~ProgressParts() override { progress::setColoursClass({}); }

    xml::Node course;
};

TEST_F(ProgressParts, AUnitBlockMarksEachExerciseDoneNotDoneOrBlocked)
{
    CoverageUnitRenderer block;
    show(block);
    block.setElement(ListedElement(course.child("unit")));
    QStringList cells;
    for (const QVariant& cell : block.cells()) {
        const QVariantMap map = cell.toMap();
        cells.append(QString("%1 %2 %3")
                         .arg(map.value("caption").toString(), map.value("colour").value<QColor>().name(),
                              map.value("enabled").toBool() ? "on" : "off"));
    }
    const QString colour = progress::courseColour("listening").name();
    EXPECT_THAT(cells, ElementsAre("one " + colour + " on", "two " + colour + " on", "three #e6e6e6 off",
                                   "four #e6e6e6 off", "five " + colour + " on", "six #b3b3b3 on"));
    EXPECT_EQ(block.coverageHeadingLabel->text(), "Set 1");
    // The padlocks are counted in the item tree and not in cells(), so the drawn cells have to
    // catch up first.
    settle();
    EXPECT_EQ(padlocksIn(&block), 2) << "a blocked cell is marked by more than its colour";

    // A class without a colour of its own gives black for a done exercise, and an empty element
    // clears both cells and heading.
    progress::setColoursClass("unknown");
    block.setElement(ListedElement(course.child("unit")));
    EXPECT_EQ(block.cells().first().toMap().value("colour").value<QColor>(), QColor(0, 0, 0));
    block.setElement({});
    EXPECT_TRUE(block.cells().isEmpty());
    EXPECT_EQ(block.coverageHeadingLabel->text(), "");
}

TEST_F(ProgressParts, AGroupBlockHasARowForEveryGroupOfTheCourse)
{
    CoverageGroupRenderer block;
    show(block);
    block.setElement(ListedElement(course.child("unit")));
    QStringList rows;
    for (const QVariant& row : block.rows()) {
        QString marks;
        for (const QVariant& indicator : row.toMap().value("indicators").toList())
            marks += indicator.toMap().value("done").toBool() ? "x" : "o";
        rows.append(row.toMap().value("caption").toString()
                    + (row.toMap().value("enabled").toBool() ? "" : "!") + " " + marks);
    }
    // The exercise of a group that the course lacks is in no row; a blocked group is disabled.
    EXPECT_THAT(rows, ElementsAre("Warm-up ", "Listening! xxooo"));
    settle();
    EXPECT_EQ(padlocksIn(&block), 3) << "the blocked group and its two blocked exercises";
    // Warm-up comes first in the grouping and has no exercises, yet it keeps its group node and
    // its row.
    EXPECT_FALSE(block.grouping().child("group").child("exercise"));
    // Changing the course after the block was filled must not reach the grouping, which shows that
    // it holds copies of the exercises.
    course.child("unit").child("exercise").setAttribute("done", "0");
    EXPECT_EQ(block.grouping().descendants("exercise").first().attribute("done"), "1");
}

TEST_F(ProgressParts, TheBarShowsItsLabelAndValueAndTweensOnceForBoth)
{
    ProgressBarRenderer bar;
    show(bar);
    bar.setLabel("Covered");
    bar.setValue("45");
    settle();
    EXPECT_EQ(bar.commentLabel->text(), "Covered 45%");
    EXPECT_TRUE(bar.isTweening());
    clock.advance(std::chrono::seconds(3));
    // The value is already a percentage: 0.5 reads as 0.5% and is not scaled to 50%.
    bar.setValue(0.5);
    settle();
    EXPECT_EQ(bar.commentLabel->text(), "Covered 0.5%");
}

TEST_F(ProgressParts, TheCourseBarSelectsTheCourseOfItsClassAndReportsOnlyTaps)
{
    // Declared before the bar, which is given a pointer to it, so it is destroyed after the bar.
    KeyedCopy copy;
    ProgressCourseButtonBar bar;
    int changes = 0;
    QObject::connect(&bar, &ButtonBar::changed, [&changes] { ++changes; });
    show(bar);
    bar.setCourseClass("beta");
    bar.setCourses(
        xml::parse("<menu><course class='alpha'/><course class='beta'/></menu>").children("course"));
    settle();
    // Labels come from the copy, so the bar stays empty until it has a provider, even with class
    // and courses set.
    EXPECT_TRUE(bar.items().isEmpty());
    bar.setCopyProvider(&copy);
    settle();
    settle();
    ASSERT_EQ(bar.items().size(), 2);
    EXPECT_EQ(bar.items().at(0).toMap().value("label"), "[Alpha]");
    EXPECT_EQ(bar.selectedIndex(), 1);

    // No course has this class, so the selection stays on beta at index 1.
    bar.setCourseClass("gamma");
    settle();
    EXPECT_EQ(bar.selectedIndex(), 1);
    // Neither the selections made through the course class nor choosing the button already
    // selected counts as a change; moving to index 0 is the first that does.
    bar.choose(1);
    EXPECT_EQ(changes, 0);
    bar.choose(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar.selectedItem().value("courseClass"), "alpha");
}

} // namespace vindemar::test
