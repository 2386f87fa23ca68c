/*
 * Runs the course model through its notifications: a loaded menu, a unit start and a course reset
 * each reach CourseProxy by a command. The fixture opens menus directly, without the loader, and
 * the tests then look at the current unit, its widget list, the saved text, the change watcher and
 * the keep-alive calls. The open menu lives in OrvelProxy, so helpers such as unit() read
 * whichever document is open at that moment. Time comes from the fixture's clock and moves only
 * when a test calls wait().
 */
#include "platform/xml/Parser.h"
#include "services/course/CourseCommands.h"
#include "services/course/CourseProxy.h"
#include "services/notifications/VindemarNotifications.h"
#include "tests/services/Services.h"

namespace vindemar::test {

namespace {

// Tests derive variants from this text by replacing or removing exact pieces, such as <orvel> or
// id="u1". A change in its spelling can turn such a replacement into a no-op.
const QString Menu = R"(<orvel><head><script id="model" type="application/xml"><menu id="54">
    <course id="c1" caption="English for Travel">
        <unit id="u1" caption="At the station"><exercise id="e1"/><exercise id="e2"/></unit>
        <unit id="u2" caption="At the hotel"><exercise id="e3"/></unit>
    </course></menu></script></head><body/></orvel>)";

/// The services with the course model and its commands, and a menu that is loaded as the course selector
/// would load it.
class Course : public Services {
protected:
    Course()
    {
        // The facade holds the proxy; the fixture keeps a plain pointer to it.
        course = &facade->registerProxy<CourseProxy>();
        facade->registerCommands({
            commandFor<CourseStartCommand>(MENU_XHTML_LOADED),
            commandFor<UnitStartCommand>(UNIT_START),
            commandFor<CourseResetCommand>(VindemarNotifications::COURSE_RESET),
        });
        loadAccount();
        logIn();
    }

    /// A fresh document for the same course, as a reload gives.
    void openMenu(const QString& text = Menu)
    {
        // The href is read before the reset below drops the menu. A reload thus shares the Href
        // object of the document it replaces, and the first open makes a new one.
        const auto href = the<OrvelProxy>().menuXHTML()
                              ? the<OrvelProxy>().menuXHTML()->href()
                              : std::make_shared<Href>(Href::MENU_XHTML, "c1/menu.xml");
        auto menu = std::make_shared<XHTML>(xml::parse(text), href);
        if (the<OrvelProxy>().menuXHTML())
            the<OrvelProxy>().reset();
        // The menu is set before it is announced, so that whoever hears the notification already
        // finds it in OrvelProxy.
        the<OrvelProxy>().setMenuXHTML(menu);
        facade->sendNotification(MENU_XHTML_LOADED, menu);
    }

    // Needs an open menu. The node belongs to the present document, so the same id gives another
    // node after a reload.
    xml::Node unit(const QString& id) const { return the<OrvelProxy>().menuXHTML()->getElementById(id); }
    // The count runs on through a test, as the recorded calls are not cleared in between.
    int keepAlives() const { return int(service.operations().count("courseSessionUpdate")); }
    void wait(std::chrono::milliseconds time)
    {
        // Timers that fall due are followed by settle(), so their calls have gone out when a test
        // counts them.
        clock.advance(time);
        settle();
    }

    CourseProxy* course = nullptr;
};

} // namespace

TEST_F(Course, TheKeepAliveWaitsAFullPeriodAfterEachFreshStartAndSendsNothingWithoutAMenu)
{
    openMenu();
    EXPECT_THAT(facade->takeSent(), Contains("jx/course_started"));
    wait(59s);
    EXPECT_EQ(keepAlives(), 0);
    // A reload while the course is open does not shift the period.
    openMenu();
    // 59 s before the reload and 1 s after it make up the first 60 s period.
    wait(1s);
    EXPECT_EQ(keepAlives(), 1);
    wait(60s);
    EXPECT_EQ(keepAlives(), 2);

    facade->sendNotification(VindemarNotifications::COURSE_RESET);
    EXPECT_FALSE(the<OrvelProxy>().menuXHTML());
    wait(120s);
    EXPECT_EQ(keepAlives(), 2);
    // A start after a reset counts from zero: the two waits of 30 s below bring it exactly to its
    // first tick.
    openMenu();
    wait(30s);
    // A logout drops the menu but leaves the timer: its ticks send nothing.
    the<OrvelProxy>().reset();
    wait(30s);
    EXPECT_TRUE(course->isKeepingAlive());
    EXPECT_EQ(keepAlives(), 2);
}

TEST_F(Course, AFailedKeepAliveIsTracedWithTheDocumentAndTheTimerRunsOn)
{
    service.fail("courseSessionUpdate", "1", "The session has gone.");
    openMenu();
    // Empties the record, so that the next check sees only what the failed call sends.
    facade->takeSent();
    wait(60s);
    EXPECT_THAT(facade->takeSent(), ElementsAre("trace_error", "vindemar/course_save_error"));
    EXPECT_EQ(facade->last(TRACE_ERROR), "courseSessionUpdate: The session has gone.");
    EXPECT_THAT(facade->last(VindemarNotifications::COURSE_SAVE_ERROR),
                HasText("<orvel xmlns=\"http://www.w3.org/1999/xhtml\">"));
    wait(60s);
    EXPECT_EQ(keepAlives(), 2);
}

TEST_F(Course, AReloadFindsTheUnitOnShowByItsIdInTheNewDocument)
{
    openMenu();
    ASSERT_EQ(course->unitCollection()->count(), 2);
    // Opening a menu does not choose a unit, and without a unit there is no widget list.
    EXPECT_FALSE(course->currentUnit());
    EXPECT_FALSE(course->widgetCollection());

    facade->sendNotification(UNIT_START, unit("u2"));
    EXPECT_THAT(facade->takeSent(), Contains("jx/unit_started"));
    const xml::Node before = course->currentUnit();
    openMenu();
    // Nodes compare by identity: both documents have a u2 with the same content, yet the current
    // unit must be the node of the new one.
    EXPECT_NE(course->currentUnit(), before);
    EXPECT_EQ(course->currentUnit(), unit("u2"));
    EXPECT_EQ(course->widgetCollection()->at(0), unit("e3"));

    // The menu is the one given by the reload, and keepsUnit tells whether the node from before it
    // is still the current unit.
    struct Case {
        const char* what;
        QString menu;
        bool keepsUnit;
    };
    // With ids present but no u1 among them, the unit is dropped. With no ids at all there is
    // nothing to search by, and the node of the earlier document stays current.
    const Case cases[] = {
        {"the unit is gone", QString(Menu).replace("\"u1\"", "\"u9\""), false},
        {"no unit has an id", QString(Menu).remove(" id=\"u1\"").remove(" id=\"u2\""), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row starts from the plain menu, since the one left by the row before has no u1 to
        // start.
        openMenu();
        facade->sendNotification(UNIT_START, unit("u1"));
        const xml::Node current = course->currentUnit();
        openMenu(row.menu);
        EXPECT_EQ(course->currentUnit() == current, row.keepsUnit);
        EXPECT_EQ(bool(course->widgetCollection()), row.keepsUnit);
    }
}

TEST_F(Course, EachUnitStartGivesANewWidgetListAndTheResetKeepsTheLists)
{
    openMenu();
    int announced = 0;
    QObject::connect(course, &CourseProxy::widgetCollectionChanged, [&] { ++announced; });
    facade->sendNotification(UNIT_START, unit("u1"));
    const ElementList* first = course->widgetCollection();
    // Starting the same unit again is not skipped: it gives a second signal and another list
    // object.
    facade->sendNotification(UNIT_START, unit("u1"));
    EXPECT_EQ(announced, 2);
    EXPECT_NE(course->widgetCollection(), first);
    // A node that is no element clears the current unit, and the start is still announced, with an
    // empty node.
    facade->sendNotification(UNIT_START, xml::Node::textNode("not a unit"));
    EXPECT_FALSE(course->currentUnit());
    EXPECT_EQ(facade->last(UNIT_STARTED), xml::Node());

    facade->sendNotification(UNIT_START, unit("u1"));
    // The reset drops the menu but not the model's unit and lists.
    facade->sendNotification(VindemarNotifications::COURSE_RESET);
    EXPECT_TRUE(course->currentUnit());
    EXPECT_EQ(course->unitCollection()->count(), 2);
}

TEST_F(Course, WidgetsAreAddedAndDeletedInTheUnitItself)
{
    openMenu();
    // No unit has been started, so there is no list to add to; the attempt is logged.
    course->widgetAdd(xml::Node::element("exercise"));
    EXPECT_THAT(log.lines(), Contains(HasText("Attempted to add a widget with no widget collection")));

    facade->sendNotification(UNIT_START, unit("u1"));
    course->widgetAdd(xml::Node::element("exercise", {{"id", "e9"}}));
    // Counted in the document, not in the list, to show that the new exercise became the third
    // child of the unit.
    EXPECT_EQ(unit("u1").childElements().size(), 3);
    EXPECT_EQ(unit("u1").lastChild(), unit("e9"));
    course->widgetDelete(unit("e1"));
    EXPECT_EQ(course->widgetCollection()->count(), 2);
    EXPECT_FALSE(unit("e1"));
}

TEST_F(Course, TheSavedTextDeclaresItsNamespaceAgainOnlyOnAPlainRoot)
{
    // Without a menu there is no call to wait for, and the result is empty.
    EXPECT_FALSE(course->courseSave());
    EXPECT_THAT(log.lines(), Contains(HasText("Attempted to save when there was no currentCourse set")));

    // The second root has an attribute and is written as it stands. The closing bracket in the
    // expected text proves that no namespace was added to it.
    for (const auto& [menu, root] :
         {std::pair(Menu, "<orvel xmlns=\"http://www.w3.org/1999/xhtml\">"),
          {QString(Menu).replace("<orvel>", "<orvel lang=\"en\">"), "<orvel lang=\"en\">"}}) {
        openMenu(menu);
        service.answer("courseSave", true);
        course->courseSave();
        settle();
        EXPECT_THAT(service.argumentsOf("courseSave").at(1).toText(), HasText(root));
        EXPECT_EQ(service.argumentsOf("courseSave").at(0).toText(), "c1/menu.xml");
        EXPECT_THAT(facade->takeSent(), Contains("vindemar/course_saved"));
    }
}

TEST_F(Course, AWatchedMenuIsDirtiedByEveryChangeButAWidgetsHeight)
{
    // The height is there from the start, so the test changes an existing value and does not add
    // an attribute.
    openMenu(QString(Menu).replace("<exercise id=\"e1\"/>", "<exercise id=\"e1\" layoutheight=\"80\"/>"));
    const HrefPtr href = the<OrvelProxy>().menuXHTML()->href();
    // This hook starts the watch. openMenu() does not go through the loader, so the test calls it
    // itself.
    course->afterXHTMLLoad(*facade, href);
    facade->takeSent();

    unit("e1").setAttribute("layoutheight", "120");
    EXPECT_THAT(facade->takeSent(), IsEmpty());
    unit("e1").setAttribute("caption", "Buying a ticket");
    EXPECT_THAT(facade->takeSent(), ElementsAre("jx/item_dirty"));
    EXPECT_EQ(facade->last(ITEM_DIRTY), "xhtml");

    course->setXmlWatcherEnabled(false);
    unit("u1").appendChild(xml::Node::element("exercise"));
    EXPECT_THAT(facade->takeSent(), IsEmpty());
    course->setXmlWatcherEnabled(true);
    // The watch ends before a load: although it was switched on again just above, emptying the
    // unit sends nothing.
    course->beforeXHTMLLoad(*facade, href);
    unit("u1").removeChildren();
    EXPECT_THAT(facade->takeSent(), IsEmpty());
}

} // namespace vindemar::test
