/*
 * Checks the menu transforms on small parsed menus, and the selection of nodes through the real
 * commands and OrvelProxy. The transforms change the tree they are given, so their tests read
 * attributes back from the same root. The selection tests put a menu straight into the proxy
 * without asking the service, send a notification and then look at both the notifications that
 * follow and the state left in the proxy.
 */
#include "platform/xml/Parser.h"
#include "services/menu/MenuTransforms.h"
#include "tests/services/Services.h"

namespace vindemar::test {

namespace {

// Wraps the courses as the model inside a page and returns the root of the page. It declares no
// namespace, because the transforms leave a menu in the XHTML namespace alone. The menu's id 54 is
// the first part of the exercise UIDs.
xml::Node menuOf(const QString& courses)
{
    return xml::parse("<orvel><head><script id='model' type='application/xml'><menu id='54'>" + courses
                      + "</menu></script></head></orvel>");
}

// Keeps the attributes in their order in the node, so a comparison with the full text also fixes
// the order in which a transform writes them.
QString valuesOf(const xml::Node& node)
{
    QStringList values;
    for (const xml::Attribute& attribute : node.attributes())
        values << attribute.name + '=' + attribute.value;
    return values.join(' ');
}

// Each oddity serves a test: r and s share a file, so the file alone can't tell them apart; s
// brings a flag of 11; q is a PDF with answers of its own and the one exercise in g2; g2 is listed
// twice; u2 and c2 are empty.
const QString TwoCourses = R"(
    <course id="c1">
        <groups><group id="g1"/><group id="g2"/><group id="g2"/></groups>
        <unit id="u1">
            <exercise id="p" group="g1" href="p.xml"/>
            <exercise id="q" group="g2" href="guide.PDF" answers="q.xml"/>
            <exercise id="r" group="g1" href="same.xml"/>
            <exercise id="s" group="g1" href="same.xml" enabledFlag="11"/>
            <exercise id="t" group="g1" href="t.mp3"/>
        </unit>
        <unit id="u2"/>
    </course>
    <course id="c2"/>)";

class Selection : public Services {
protected:
    Selection()
    {
        // The menu's own place, c1/menu.xml, is the base for the files it names: guide.PDF is
        // shown as c1/guide.PDF.
        orvel.setMenuXHTML(std::make_shared<XHTML>(menuOf(TwoCourses),
                                                   std::make_shared<Href>(Href::MENU_XHTML, "c1/menu.xml")));
    }

    xml::Node node(const QString& id) const { return orvel.menuXHTML()->getElementById(id); }

    // The first notification taken is the request itself, so it is dropped and the reactions
    // remain. Nothing is awaited; the commands finish within the send.
    QStringList select(const QString& id, const QString& hrefAttribute = {})
    {
        facade->sendNotification(SELECTED_NODE_CHANGE, node(id), hrefAttribute);
        return facade->takeSent().sliced(1);
    }

    // Bound once to the proxy of the current facade. A restart replaces the facade and this
    // reference would not follow, so tests of this fixture must not restart.
    OrvelProxy& orvel = the<OrvelProxy>();
};

} // namespace

TEST(ProgressSummary, TotalsUnitsAndThenTheCourseFromItsSums)
{
    const xml::Node root = menuOf(R"(<course>
        <unit>
            <exercise/>
            <exercise done="junk"><score/></exercise>
            <exercise done="3">
                <score score="50" duration="60"/><score score="-1" duration="0"/><score score="75" duration="121"/>
            </exercise>
        </unit>
        <unit/>
        <unit>)" + QString("<exercise done='1'/>").repeated(28)
                                  + QString("<exercise/>").repeated(69) + "</unit></course>");

    ProgressSummaryTransform().transform(root);
    // The second pass must start its sums afresh and overwrite the first; otherwise the unit would
    // show of=6.
    ProgressSummaryTransform().transform(root);

    const xml::NodeList units = root.descendants("unit");
    // The score of -1 and the duration of 0 are left out: 50 + 75 = 125 over 2 gives 62, and 60 +
    // 121 = 181 over 2 gives 90, both rounded down. The done value that is no number counts as not
    // done, so 1 of 3 gives 33.
    EXPECT_EQ(valuesOf(units[0]), "of=3 count=1 totalDone=3 totalScore=125 scoredCount=2 durationCount=2 "
                                  "duration=181 averageScore=62 averageDuration=90 coverage=33");
    EXPECT_THAT(valuesOf(units[1]), HasText("averageScore=0 averageDuration=0 coverage=0"));
    // The course adds up its units: 3 + 0 + 97 exercises, 1 + 28 of them done, 3 + 28 times in
    // all. Its averages come from the sums 125 and 181, since averaging the averages of the units
    // would let the two without scores pull them down.
    EXPECT_THAT(valuesOf(units[0].parent()), HasText("of=100 count=29 totalDone=31"));
    EXPECT_THAT(valuesOf(units[0].parent()), HasText("averageScore=62 averageDuration=90 coverage=28"));
}

TEST(ProgressSummary, CoverageTakesTheShareBeforeTheHundredAndRoundsDown)
{
    // The division comes first: 29 / 100 is slightly below 0.29 as a double, so times 100 it falls
    // just short of 29 and is cut to 28. Multiplying first would give 29.
    const struct {
        int done;
        int of;
        int coverage;
    } cases[] = {{29, 100, 28}, {57, 100, 56}, {29, 50, 57}, {1, 3, 33}, {2, 3, 66}, {3, 3, 100}};
    for (const auto& [done, of, coverage] : cases) {
        const xml::Node root = menuOf("<course><unit>" + QString("<exercise done='1'/>").repeated(done)
                                      + QString("<exercise/>").repeated(of - done) + "</unit></course>");
        ProgressSummaryTransform().transform(root);
        EXPECT_EQ(root.descendants("unit")[0].numberAttribute("coverage"), coverage) << done << " of " << of;
    }
}

TEST(DirectStartTransform, EnablesItsTargetAndDisablesTheRest)
{
    // Id and flag are run together in document order: c18 is c1 with flag 8, and s11 is s with its
    // own 11. The target and its ancestors get 3, the others 8. An exercise outranks a course, so
    // s is found although c2 was given. Nothing below a disabled course or unit is touched, which
    // is why s can keep its 11.
    const std::pair<DirectStart, QString> cases[] = {
        {{}, "s11"},
        {{.courseID = "c2"}, "c18 s11 c23"},
        {{.courseID = "c2", .exerciseID = "s"}, "c13 u13 p8 q8 r8 s3 t8 u28 c28"},
        {{.unitID = "u1", .groupID = "g2"}, "c13 u13 p8 q3 r8 s8 t8 u28 c28"},
        {{.unitID = "u2"}, "c13 u18 s11 u23 c28"},
    };
    for (const auto& [start, expected] : cases) {
        const xml::Node root = menuOf(TwoCourses);
        DirectStartDisableTransform(start).transform(root);

        QStringList flags;
        for (const xml::Node& node : XHTML(root).select("[enabledFlag]"))
            flags << node.attribute("id") + node.attribute("enabledFlag");
        EXPECT_EQ(flags.join(' '), expected);
    }

    DirectStartDisableTransform lost(DirectStart{.exerciseID = "none"});
    EXPECT_THAT([&] { lost.transform(menuOf(TwoCourses)); }, FailsWith("No unit"));
}

TEST(MenuTransforms, LeaveAMenuInTheXhtmlNamespaceToTheService)
{
    const xml::Node root = menuOf(TwoCourses);
    root.setDeclaredNamespace(XHTML::NAMESPACE);
    // Taken after the namespace is declared, so that any difference comes from the transforms.
    const QString before = root.toXMLString();

    ProgressSummaryTransform().transform(root);
    DirectStartDisableTransform(DirectStart{.exerciseID = "p"}).transform(root);

    EXPECT_EQ(root.toXMLString(), before);
}

TEST_F(Selection, EachKindOfNodeIsSelectedInItsOwnWay)
{
    const auto changed = ElementsAre("jx/selected_node_changed");
    EXPECT_THAT(select("c1"),
                ElementsAre("jx/course_start", "jx/course_started", "jx/selected_node_changed"));
    EXPECT_THAT(select("p"), changed);
    EXPECT_EQ(orvel.selectedGroupNode(), node("g1"));

    EXPECT_THAT(select("54"), changed);
    EXPECT_THAT(select("t"), IsEmpty());
    EXPECT_THAT(select("q"), ElementsAre("jx/pdf_show"));
    EXPECT_EQ(facade->last(PDF_SHOW)->url(), "c1/guide.PDF");
    // Selecting the menu, the sound file and the PDF has left the selection of p in place,
    // although the menu did announce a change.
    EXPECT_EQ(orvel.selectedNode(), node("p"));

    // The second argument names the attribute to take the file from. With q.xml instead of the
    // PDF, q itself becomes the selected node, but without a group.
    EXPECT_THAT(select("q", "answers"), changed);
    EXPECT_FALSE(orvel.selectedGroupNode());
    facade->sendNotification(SELECTED_NODE_UP);
    EXPECT_EQ(orvel.selectedNode(), node("u1"));
}

TEST_F(Selection, NextAndPreviousPassOverOtherGroupsButStopAtADisabledExercise)
{
    // Gives the ids before and after the bar, empty where there is no neighbour. From p the next
    // is r, past q of group g2. From r there is none: s is disabled and ends the search, although
    // t of the same group follows it.
    const auto neighboursOf = [this](const QString& id) {
        orvel.setSelectedNode(node(id));
        return orvel.getPreviousExerciseNode().attribute("id") + '|'
               + orvel.getNextExerciseNode().attribute("id");
    };
    EXPECT_EQ(neighboursOf("p"), "|r");
    EXPECT_EQ(neighboursOf("q"), "|");
    EXPECT_EQ(neighboursOf("r"), "p|");
    EXPECT_EQ(neighboursOf("u1"), "|");
}

TEST_F(Selection, AnExerciseIsIdentifiedByTheSelectionOrByItsOneFile)
{
    const auto uidOf = [this](const char* file) {
        return orvel.getExerciseUID(orvel.createRelativeHref({}, file));
    };
    EXPECT_EQ(uidOf("p.xml"), "54.c1.u1.p");
    EXPECT_THAT([&] { uidOf("same.xml"); }, FailsWith("Found multiple"));
    EXPECT_THAT([&] { uidOf("none.xml"); }, FailsWith("Unable to find"));

    select("r");
    // A selected node is not enough; the UID stays empty until an exercise is running. The
    // selection then settles which of the two nodes with same.xml is meant.
    EXPECT_EQ(orvel.getCurrentExerciseUID(), "");
    orvel.setCurrentExercise(std::make_shared<PlainExercise>(nullptr));
    EXPECT_EQ(orvel.getCurrentExerciseUID(), "54.c1.u1.r");
    // A second exercise is refused while one is set, even when it is the same object.
    EXPECT_THAT([&] { orvel.setCurrentExercise(orvel.currentExercise()); }, FailsWith("multiple exercises"));

    orvel.reset();
    // The reset drops the menu but keeps the selected course, so the search by file has nothing
    // left to look in.
    EXPECT_EQ(orvel.selectedCourseNode().attribute("id"), "c1");
    EXPECT_THAT([&] { uidOf("p.xml"); }, FailsWith("no menu.xml"));
}

} // namespace vindemar::test
