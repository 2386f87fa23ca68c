/*
 * Shows a CourseView inside a ViewNavigator and checks which units may start, how adding and
 * deleting units changes the list and the document, and how publishing, its menu and the settings
 * button behave. showCourse turns unit markup into a document, hands the view a list of its unit
 * elements and records what unitSelect sends in started, so a tap can be read back as unit ids. It
 * has to run before a test uses view, list or a row. The editing and publishing tests pass the
 * builder skin, whose buttons they tap.
 */
#include "app/Skins.h"
#include "course/CourseView.h"
#include "course/LaterScreens.h"
#include "platform/ui/ViewNavigator.h"
#include "platform/xml/Parser.h"
#include "services/config/Config.h"
#include "services/documents/XHTML.h"
#include "tests/support/KeyCopy.h"
#include "tests/support/Screen.h"

#include <QTest>

namespace vindemar::test {

namespace {

// Both strings go into the course element as raw markup, the publication before the units, so a
// caller must pass well-formed elements. With both empty the course has no children at all.
XHTMLPtr courseOf(const QString& units, const QString& publication = {})
{
    return std::make_shared<XHTML>(xml::parse(
        "<orvel><head><script id='model' type='application/xml'><menu><course id='7' caption='Sailing'>"
        + publication + units + "</course></menu></script></head><body/></orvel>"));
}

// An empty subclass gives the navigator a class of its own to open, which is enough for counting
// its views.
class Settings : public View {};

} // namespace

/// The course screen in a navigator, as the title screen shows it, with the units of its document.
class CourseScreen : public Screen {
protected:
    CourseScreen() { registerSkins(engine); }

    void showCourse(const QString& units, const QUrl& skin = {}, const QString& publication = {})
    {
        document = courseOf(units, publication);
        list = ElementList::childrenOf(document->selectOne("course"), "unit");
        // The navigator makes the view through this factory, which reads document and list from
        // the fixture, so both are filled in first. The skin is captured by value because the
        // argument ends with this call.
        navigator.setFirstView({typeid(CourseView), [this, skin] {
                                    auto* made = new CourseView;
                                    made->setSkin(skin);
                                    made->setCopyProvider(&texts);
                                    made->setConfig(&config);
                                    made->setXhtml(document);
                                    // The view gets a bare pointer; the fixture keeps ownership of
                                    // the list, so the list must stay alive as long as the view
                                    // uses it.
                                    made->setUnitListCollection(list.get());
                                    // Connected before the factory hands the view over, so the
                                    // unit that starts by itself once the screen is up is recorded
                                    // along with the tapped ones.
                                    QObject::connect(made, &CourseView::unitSelect, made,
                                                     [this](const xml::Node& unit) { started.append(unit); });
                                    return made;
                                }});
        show(navigator);
        settle();
        view = qobject_cast<CourseView*>(navigator.activeView());
        ASSERT_NE(view, nullptr);
    }

    // Asks the list for the item of a row by method name. The result stays null if the call fails
    // or the list has made no item for that index, so a row must be in view before it is tapped.
    QQuickItem* row(int index)
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(find("unitList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                  Q_ARG(int, index));
        return item;
    }

    // Ids come in the order of the signals, repeats included. They are read from the nodes at the
    // time of the call, not when the unit started.
    QStringList startedIds() const
    {
        QStringList ids;
        for (const xml::Node& unit : started)
            ids << unit.attribute("id");
        return ids;
    }

    static QUrl builderSkin()
    {
        return QUrl::fromLocalFile(sourcePath("tests/course/skins/BuilderCourseSkin.qml"));
    }

    // Members are destroyed from the last to the first, so the navigator goes before the list,
    // document, config and texts that its view was given.
    KeyCopy texts;
    Config config;
    XHTMLPtr document;
    std::unique_ptr<ElementList> list;
    ViewNavigator navigator;
    CourseView* view = nullptr;
    xml::NodeList started;
};

TEST_F(CourseScreen, OnlyTheDisabledBitLocksAUnitAndALockedRowShowsSo)
{
    // The bit tested has the value 8: 9 is 8 + 1 and 12 is 8 + 4, so both lock the unit, while 0,
    // 1 and 4 lack it. An empty flag, one that is no number and a missing one leave the unit
    // available.
    const std::vector<std::pair<QString, bool>> cases = {
        {"enabledFlag='8'", false}, {"enabledFlag='9'", false},   {"enabledFlag='12'", false},
        {"enabledFlag='1'", true},  {"enabledFlag='4'", true},    {"enabledFlag='0'", true},
        {"enabledFlag=''", true},   {"enabledFlag='soon'", true}, {"", true},
    };
    QString units;
    // The loop index becomes the unit's position in the list, which lets the second loop match
    // rows to cases.
    for (size_t index = 0; index < cases.size(); ++index)
        units += QString("<unit id='%1' %2/>").arg(index).arg(cases[index].first);
    showCourse(units);
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [flag, available] = cases[index];
        EXPECT_EQ(CourseView::isAvailable(list->at(int(index))), available) << flag.toStdString();
        // Fatal, because the next line dereferences the row.
        ASSERT_NE(row(int(index)), nullptr);
        EXPECT_EQ(row(int(index))->isEnabled(), available) << flag.toStdString();
    }
}

TEST_F(CourseScreen, TheFirstAvailableUnitStartsOnceAndATapStartsAnother)
{
    // Unit a carries the flag 8 and is passed over, so b at index 1 is the one that starts without
    // a tap.
    showCourse("<unit id='a' caption='Locked' enabledFlag='8'/><unit id='b' caption='Open'/>"
               "<unit id='c' caption='Next'/>");
    EXPECT_EQ(find("courseCaptionLabel")->property("text").toString(), "Sailing");
    EXPECT_EQ(startedIds(), QStringList{"b"});
    EXPECT_EQ(find("unitList")->property("currentIndex").toInt(), 1);

    tap(row(0));
    EXPECT_EQ(startedIds(), QStringList{"b"}) << "a locked unit starts nothing";
    // The first tap starts c; the second finds it already playing and must add nothing to started.
    tap(row(2));
    tap(row(2));
    EXPECT_EQ(startedIds(), (QStringList{"b", "c"})) << "the unit that plays is not started again";
    EXPECT_EQ(view->skinState(), "unitplayer");
}

TEST_F(CourseScreen, ACourseWhoseUnitsAreAllLockedStartsNothing)
{
    // The flag 9 contains the 8 as well, so neither unit qualifies and the list keeps no current
    // row, which is index -1.
    showCourse("<unit id='a' enabledFlag='8'/><unit id='b' enabledFlag='9'/>");
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(find("unitList")->property("currentIndex").toInt(), -1);
}

TEST_F(CourseScreen, ACourseWithoutUnitsStartsNothing)
{
    showCourse({});
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(CourseScreen, DeletingTheOnlyUnitEmptiesItAndDeletingTheFirstOfSeveralRemovesIt)
{
    // Two child elements make an emptied unit distinguishable from an untouched one.
    showCourse("<unit id='a' caption='Only'><text/><image/></unit>", builderSkin());
    tap(find("deleteUnit0"));
    tap(find("noButton"));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->at(0).children().size(), 2) << "no changes nothing";

    tap(find("deleteUnit0"));
    tap(find("yesButton"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->at(0).children().size(), 0);
    EXPECT_EQ(list->at(0).attribute("caption"), "newUnitCaption");
    // The first a is the automatic start when the screen appeared, the second the restart after
    // emptying. The emptied unit therefore keeps its id while its caption and children are
    // replaced.
    EXPECT_EQ(startedIds(), (QStringList{"a", "a"}));

    tap(find("addUnitButton"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->at(1).attribute("caption"), "newUnitCaption");
    EXPECT_EQ(document->selectOne("course").children("unit").size(), 2) << "the unit is in the course too";

    // With two units present, the same button and answer now take the element out of both the list
    // and the course, instead of emptying it.
    tap(find("deleteUnit0"));
    tap(find("yesButton"));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(document->selectOne("course").children("unit").size(), 1);
}

TEST_F(CourseScreen, DeletingALaterUnitStartsTheOneBeforeItOnce)
{
    showCourse("<unit id='a'/><unit id='b'/><unit id='c'/>", builderSkin());
    // Drops the automatic start of a, leaving just what the deletion causes.
    started.clear();
    tap(find("deleteUnit1"));
    tap(find("yesButton"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(startedIds(), QStringList{"a"});
}

TEST_F(CourseScreen, OneClickPublishingRunsForAYearAndLeavesAPublishedCourseAlone)
{
    showCourse("<unit id='a'/>", builderSkin());
    auto group = std::make_shared<Group>();
    group->id = "20";
    view->setGroup(group);
    int published = 0;
    QObject::connect(view, &CourseView::coursePublish, view, [&] { ++published; });

    EXPECT_TRUE(view->canPublish());
    // A leap day is the hard case: 2029 has no 29 February, and the period is expected to end on 1
    // March. QDate::addYears would give 28 February instead.
    view->publishNow(QDate(2028, 2, 29));
    const xml::Node made = document->selectOne("publication group");
    ASSERT_TRUE(made);
    EXPECT_EQ(made.attribute("id"), "20");
    EXPECT_EQ(made.attribute("startDate"), "2028-02-29");
    EXPECT_EQ(made.attribute("endDate"), "2029-03-01");
    EXPECT_EQ(made.attribute("seePastUnits"), "true");
    EXPECT_EQ(made.attribute("unitInterval"), "0");
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(view->canPublish());

    // The button takes the same action as the direct call above. The course has its group by now,
    // so neither a second group nor a second signal may appear.
    tap(find("oneClickPublishButton"));
    EXPECT_EQ(document->select("publication group").size(), 1);
    EXPECT_EQ(published, 1);
}

TEST_F(CourseScreen, ThePublishMenuClosesOnATapOutsideItOrOnAnItemButNotOnItsBackground)
{
    showCourse("<unit id='a'/>", builderSkin(), "<publication><group id='1'/></publication>");
    QQuickItem* menu = find("publishSelectionGroup");
    // Takes a point in the item's own coordinates, so that a test can hit the menu's background
    // between its items.
    const auto tapAt = [this](QQuickItem* item, QPointF point) {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
        settle();
    };
    tap(find("publishCourseButton"));
    EXPECT_EQ(menu->opacity(), 1);
    tapAt(menu, {250, 80});
    EXPECT_EQ(menu->opacity(), 1) << "its background keeps it open";
    tapAt(find("unitList"), {150, 250});
    EXPECT_EQ(menu->opacity(), 0);
    // The button has to come back unchecked together with the menu, since the next step taps it
    // again to reopen the menu.
    EXPECT_FALSE(find("publishCourseButton")->property("checked").toBool());

    tap(find("publishCourseButton"));
    tap(find("oneClickPublishButton"));
    EXPECT_EQ(menu->opacity(), 0) << "an item closes it";
}

TEST_F(CourseScreen, TheSettingsOpenOnTheCoursesNavigatorAfterTheHelpForAnUnpublishedCourse)
{
    // This setting is shared by the whole process, so it is filled before the tap and cleared at
    // the end to keep it from reaching other tests.
    LaterScreens::settings = ViewClass::of<Settings>();
    showCourse("<unit id='a'/>", builderSkin());
    int helped = 0;
    QObject::connect(view, &CourseView::helpPublish, view, [&] { ++helped; });
    tap(find("publishSettingsButton"));
    EXPECT_EQ(helped, 1);
    // The course view and the settings view on top of it make two.
    EXPECT_EQ(navigator.length(), 2);
    LaterScreens::settings = {};
}

} // namespace vindemar::test
