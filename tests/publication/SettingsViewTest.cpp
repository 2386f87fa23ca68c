/*
 * Tests the publication screen without a service or facade: the fixture hands the view its
 * document, group trees, config and texts directly. Tests act through the QML items and then
 * compare three places: the view's working course, the document underneath, and the list of
 * signals in emitted. Edits go into the working course and reach the document only when the save
 * button is tapped, so stored() and view.course() may differ until then. A group with settings
 * that are not valid blocks the save, and several tests follow that rule from the stored XML to
 * the button.
 */
#include "publication/SettingsView.h"

#include "platform/core/Clock.h"
#include "platform/xml/Parser.h"
#include "publication/SettingsMediator.h"
#include "services/config/Config.h"
#include "services/documents/XHTML.h"
#include "tests/support/Screen.h"

#include <QQmlComponent>
#include <QTest>

namespace vindemar::test {

namespace {

// The %1 inside the publication of c1 takes the group elements a test starts with. An empty
// argument leaves c1 unpublished.
const QString Menu = R"(<orvel><head><script id="model" type="application/xml"><menu id="54">
    <course id="c1" caption="English for Travel">
        <unit id="u1"/><unit id="u2"/><unit id="u3"/>
        <publication>%1</publication>
    </course>
    <course id="c2" caption="Business English"><unit id="b1"/><publication/></course>
    </menu></script></head><body/></orvel>)";

/// Texts that show their key.
class KeyedCopy : public CopyProvider {
public:
    QString getCopyForId(const QString& id, const CopyReplacements&) const override
    {
        return id == "pathTMX" ? "courses" : id;
    }
    QString getLanguageCode() const override { return "EN"; }
    QString getDefaultLanguageCode() const override { return "EN"; }
};

// Builds one node of the tree. The subgroups are copied into a list of the base pointer type,
// which is what manageables holds, and a leaf simply gets an empty list.
GroupPtr group(const QString& id, const QString& name, const QList<GroupPtr>& subGroups = {})
{
    auto made = std::make_shared<Group>();
    made->id = id;
    made->name = name;
    made->manageables = QList<ManageablePtr>(subGroups.begin(), subGroups.end());
    return made;
}

// Writes a date the way the screen stores it, with midnight as the time, so results can be
// compared as plain strings.
QString day(int daysFromToday)
{
    return Clock::current().now().date().addDays(daysFromToday).toString("yyyy-MM-dd") + " 00:00:00";
}

} // namespace

class PublicationSettings : public Screen {
protected:
    PublicationSettings()
    {
        registerPublicationSkins(engine);
        settings.prefix = "harbour";
        settings.remoteStartFolder = "https://learn.example/";
        // The view keeps pointers to settings and texts. Both are declared before view, so they
        // are destroyed after it, and a later change to settings shows in the view's next address.
        view.setConfig(&settings);
        view.setCopyProvider(&texts);
        QObject::connect(&view, &SettingsView::dirty, &view, [this] { emitted << "dirty"; });
        QObject::connect(&view, &SettingsView::saveCourse, &view, [this] { emitted << "saveCourse"; });
        QObject::connect(&view, &SettingsView::back, &view, [this] { emitted << "back"; });
        QObject::connect(&view, &SettingsView::sendEmail, &view, [this](const xml::Node& course, double id) {
            // A double is formatted without needless decimals, so group 30 is recorded as
            // "sendEmail c1 30".
            emitted << QString("sendEmail %1 %2").arg(course.attribute("id")).arg(id);
        });
        window.resize(1024, 768);
    }

    // Loads a document with the given group elements and number of units, then the group tree, and
    // shows the view. Call it once at the start of a test; the rows fully open are All classes,
    // Morning classes, Morning A, Morning B, Evening class and Readers.
    void open(const QString& groups = {}, int units = 3)
    {
        QString units_;
        for (int unit = 1; unit <= units; ++unit)
            units_ += QString(R"(<unit id="u%1"/>)").arg(unit);
        // The units are replaced before the groups are put in for %1, so the replacement never
        // touches the group elements of a test. With 3 units the text stays as it is in Menu.
        document = std::make_shared<XHTML>(xml::parse(
            QString(Menu).replace(R"(<unit id="u1"/><unit id="u2"/><unit id="u3"/>)", units_).arg(groups)));
        view.setXhtml(document);
        view.setGroupTrees(
            {group("10", "All classes",
                   {group("11", "Morning classes", {group("12", "Morning A"), group("13", "Morning B")}),
                    group("14", "Evening class")}),
             group("30", "Readers")});
        show(view);
    }

    // Reads the document and not the view's working course, so it shows what a save has written.
    xml::Node stored(const QString& course = "c1") const
    {
        return document->selectOne("script#model[type='application/xml'] > menu > course#" + course);
    }
    // Gives each group element as text, so a comparison covers the attributes, their values and
    // their order, and also shows an element too many.
    QStringList groupsIn(const xml::Node& course) const
    {
        QStringList texts;
        for (const xml::Node& element : course.child("publication").children("group"))
            texts << element.toXMLString();
        return texts;
    }
    QString status(const QString& name) { return find("group " + name)->property("status").toString(); }
    bool canTapSave() { return find("saveButton")->isEnabled(); }
    /// As the picker does when a day is chosen.
    void pick(const QString& field, const QDate& date)
    {
        QQuickItem* item = find(field);
        // Noon is passed to show that only the day counts: 1 March 2026 at 12:00 is stored as
        // "2026-03-01 00:00:00". An invalid date becomes an empty QVariant, which takes the date
        // away.
        item->setProperty("date", date.isValid() ? QVariant(QDateTime(date, QTime(12, 0))) : QVariant());
        // Setting the property alone is not a choice by the user. The signal is what makes the
        // screen take the date over.
        QMetaObject::invokeMethod(item, "committed");
        settle();
    }
    /// A press and a release with the window's passes in between, as a finger gives them.
    void pressAndRelease(QQuickItem* item)
    {
        // The mouse events go to the window, so the centre of the item is needed in scene
        // coordinates.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, centre);
        settle();
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, centre);
        settle();
    }
    // Lists the marks from the data given to the calendar, whether or not their month is on
    // display. The cells are what the calendar draws.
    QStringList calendarMarks()
    {
        QStringList marks;
        for (const CalendarItem& item : view.calendar->dataProvider())
            marks << item.label + " " + item.date.toString("yyyy-MM-dd");
        return marks;
    }

    KeyedCopy texts;
    Config settings;
    SettingsView view;
    XHTMLPtr document;
    QStringList emitted;
};

// A skin that does not compile would take the program down as it is made, without saying why.
TEST_F(PublicationSettings, EverySkinCompiles)
{
    for (const char* skin : {"SettingsSkin", "CalendarSkin", "GroupRow", "DateField"}) {
        // Loading synchronously has the errors ready for the check on the next statement.
        QQmlComponent component(&engine, QUrl(QString("qrc:/Vindemar/Publication/%1.qml").arg(skin)),
                                QQmlComponent::PreferSynchronous);
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
    }
}

TEST_F(PublicationSettings, ATeacherGivesAGroupAStartAndAWeeklyIntervalSeesTheUnitsAndSaves)
{
    open();
    EXPECT_EQ(view.skinState(), "calendar");
    EXPECT_TRUE(canTapSave());

    tap(find("group Morning A"));
    EXPECT_EQ(view.selectedGroup().attribute("id"), "12");
    // Selecting a group is not a setting, so its status stays "none".
    EXPECT_EQ(status("Morning A"), "none");

    // The interval is taken when the teacher moves on by the keyboard too.
    tap(find("unitSuccessiveRadioButton"));
    typeInto(find("unitIntervalTextInput"), "7");
    pressKey(Qt::Key_Tab);
    settle();
    EXPECT_EQ(view.selectedGroup().attribute("unitInterval"), "7");
    // An interval without a start date is a schedule half made: the group turns invalid and the
    // save is blocked until the start is set below.
    EXPECT_EQ(status("Morning A"), "invalid");
    EXPECT_FALSE(canTapSave());

    tap(find("noRadioButton"));
    // The picker is confirmed without choosing a day, which gives today.
    tap(find("startDateField"));
    tap(find("startDateFieldSet"));
    EXPECT_EQ(view.selectedGroup().attribute("startDate"), day(0));
    EXPECT_EQ(status("Morning A"), "valid");
    EXPECT_TRUE(find("group Morning A")->property("bold").toBool());
    EXPECT_TRUE(canTapSave());

    const QString format = "yyyy-MM-dd";
    // With an interval of 7 and three units the marks fall on today, today + 7 and today + 14.
    EXPECT_EQ(calendarMarks(),
              (QStringList{"U1 " + Clock::current().now().date().toString(format),
                           "U2 " + Clock::current().now().date().addDays(7).toString(format),
                           "U3 " + Clock::current().now().date().addDays(14).toString(format)}));
    const auto shown = std::find_if(
        view.calendar->cells().begin(), view.calendar->cells().end(),
        [](const CalendarCell& cell) { return cell.date.date() == Clock::current().now().date(); });
    // The iterator is read below, so the test must stop here if today is not among the cells.
    ASSERT_NE(shown, view.calendar->cells().end());
    EXPECT_EQ(shown->labels, QStringList{"U1"});

    // Another group looked at in passing leaves nothing behind.
    tap(find("group Evening class"));
    tap(find("saveButton"));
    // The three changes are the interval, the choice about past units and the start date.
    // Selecting groups and choosing "one after another" without an interval are not changes.
    EXPECT_EQ(emitted.filter("dirty").size(), 3);
    // The screen leaves once the service has saved the course, which its mediator hears.
    EXPECT_EQ(emitted.last(), "saveCourse");
    EXPECT_FALSE(emitted.contains("back"));
    // Exactly one element is expected, so neither the visit to Evening class nor an empty end date
    // has left a trace in the document.
    EXPECT_EQ(groupsIn(stored()),
              QStringList{QString(R"(<group id="12" unitInterval="7" seePastUnits="false" )"
                                  R"(startDate="%1"/>)")
                              .arg(day(0))});
    // The other course of the menu is still there, as it was.
    EXPECT_EQ(stored("c2").attribute("caption"), "Business English");
    EXPECT_EQ(document->select("script#model[type='application/xml'] > menu > course").size(), 2);
}

TEST_F(PublicationSettings, ThePickersButtonsSayWhatTheCopySaysAndCancelSetsNoDay)
{
    open();
    tap(find("group Morning A"));
    tap(find("endDateField"));
    // The provider returns the key as the text, so these checks show which key each button asks
    // for.
    EXPECT_EQ(find("endDateFieldSet")->property("text").toString(), "setDateButton");
    EXPECT_EQ(find("endDateFieldCancel")->property("text").toString(), "cancelButton");
    tap(find("endDateFieldCancel"));
    EXPECT_FALSE(view.selectedGroup().hasAttribute("endDate"));
    EXPECT_TRUE(emitted.filter("dirty").isEmpty());
}

TEST_F(PublicationSettings, EveryMarkOfTheCalendarCanBeReadAndTheMonthFitsTheWindow)
{
    // An interval of 0 puts all seven units on today, which is the fullest a day gets here and so
    // the hardest case for the space in a cell.
    open(QString(R"(<group id="12" unitInterval="0" seePastUnits="true" startDate="%1"/>)").arg(day(0)), 7);
    tap(find("group Morning A"));
    for (const QSize size : {QSize(1024, 768), QSize(768, 1024), QSize(1280, 800)}) {
        window.resize(size);
        view.setSize(size);
        settle();
        const QString where = QString("at %1x%2").arg(size.width()).arg(size.height());
        // When VINDEMAR_SHOTS names a folder, a picture of each size is written there for looking
        // at. The checks do not depend on it.
        if (const QString shots = qEnvironmentVariable("VINDEMAR_SHOTS"); !shots.isEmpty())
            window.grabWindow().save(
                QString("%1/calendar-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
        // What the pane around the calendar shows without being scrolled.
        QQuickItem* pane = view.calendar.get();
        // Climbs from the calendar to the nearest item that scrolls. The loop ends with null if
        // there is none, which the assertion below catches.
        while (pane && !pane->inherits("QQuickFlickable"))
            pane = pane->parentItem();
        ASSERT_TRUE(pane);
        // The pane may reach beyond the window, so its rectangle is cut to the window's size. What
        // is left is what a user sees without scrolling.
        const QRectF seen = pane->mapRectToScene(pane->boundingRect()).intersected(QRectF(QPointF(), size));
        QList<DayRenderer*> days;
        // Walks the item tree level by level, because the day cells may lie at any depth below the
        // calendar.
        for (QList<QQuickItem*> pending{view.calendar.get()}; !pending.isEmpty();) {
            QQuickItem* item = pending.takeFirst();
            if (auto* day = qobject_cast<DayRenderer*>(item))
                days << day;
            pending << item->childItems();
        }
        // Six weeks of seven days: the grid has the same number of cells for every month.
        ASSERT_EQ(days.size(), 42);
        QStringList readable;
        for (DayRenderer* day : days) {
            const QRectF box = day->mapRectToScene(day->boundingRect());
            EXPECT_TRUE(seen.contains(box)) << "The whole month shows " << where.toStdString();
            QList<QQuickItem*> pending = day->childItems();
            while (!pending.isEmpty()) {
                QQuickItem* item = pending.takeFirst();
                pending << item->childItems();
                const QString text = item->property("text").toString();
                // Marks start with U, which leaves out the day numbers and other items without
                // such a text. Hidden items do not count as readable.
                if (!text.startsWith('U') || !item->isVisible())
                    continue;
                // A mark is readable when all of it lies inside its day, which clips what overflows.
                if (box.contains(item->mapRectToScene(item->boundingRect())))
                    readable << text;
            }
        }
        // The order of the walk is not what is tested, so the names are sorted first. Text order
        // equals unit order only up to U9; U10 would come before U2.
        readable.sort();
        EXPECT_EQ(readable, (QStringList{"U1", "U2", "U3", "U4", "U5", "U6", "U7"})) << where.toStdString();
    }
}

TEST_F(PublicationSettings, BackLeavesTheDocumentAsItWas)
{
    open(R"(<group id="14" seePastUnits="true" unitInterval="0" startDate="2026-09-01"/>)");
    // The whole document is kept as text, so any difference after going back shows, not only one
    // in the edited group.
    const QString before = document->toXMLString();
    tap(find("group Evening class"));
    tap(find("unitSuccessiveRadioButton"));
    typeInto(find("unitIntervalTextInput"), "3");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(view.selectedGroup().attribute("unitInterval"), "3");
    tap(find("delete Evening class"));
    // Deleting may remove the element or only empty it, and both pass. The first child is asked
    // for its start only when there is one.
    EXPECT_FALSE(view.course().child("publication").hasChildElements()
                 && view.course().child("publication").firstChild().hasAttribute("startDate"));

    tap(find("backButton"));
    EXPECT_EQ(emitted.filter("back").size(), 1);
    EXPECT_FALSE(emitted.contains("saveCourse"));
    EXPECT_EQ(document->toXMLString(), before);
}

TEST_F(PublicationSettings, AGroupWithIncompleteOrContradictorySettingsIsRedAndBlocksSave)
{
    // The choice about past units counts as a setting, but without a start date the group is not
    // valid.
    open(R"(<group id="13" seePastUnits="false"/>)");
    EXPECT_EQ(status("Morning B"), "invalid");
    EXPECT_TRUE(find("group Morning B")->property("bold").toBool());
    EXPECT_EQ(status("Morning A"), "none");
    EXPECT_FALSE(canTapSave());
    // The tap on the disabled button must not send anything, neither a save nor a change.
    tap(find("saveButton"));
    EXPECT_TRUE(emitted.isEmpty());

    // Deleting the settings makes the tree clean again.
    tap(find("delete Morning B"));
    EXPECT_EQ(status("Morning B"), "none");
    EXPECT_TRUE(canTapSave());
    EXPECT_EQ(emitted, QStringList{"dirty"});
}

TEST_F(PublicationSettings, ABranchClosesAndOpensAndTheSelectionOutlivesIt)
{
    open();
    tap(find("group Morning A"));
    EXPECT_EQ(view.groups().rowCount(), 6);
    tap(find("toggle Morning classes"));
    // Closing Morning classes hides Morning A and Morning B, so 6 rows become 4.
    EXPECT_EQ(view.groups().rowCount(), 4);
    // The selected group has no row while its branch is closed, but the selection itself stays, as
    // the next check shows.
    EXPECT_EQ(view.groups().selectedRow(), -1);
    EXPECT_EQ(view.selectedGroup().attribute("id"), "12");
    tap(find("toggle All classes"));
    EXPECT_EQ(view.groups().rowCount(), 2);
    tap(find("toggle All classes"));
    // Reopening All classes leaves Morning classes closed, as it was. The second tap is therefore
    // needed to get back to 6 rows; if the parent opened everything, this tap would close the
    // branch and leave 4.
    tap(find("toggle Morning classes"));
    EXPECT_EQ(view.groups().rowCount(), 6);
    // Rows count from 0, so Morning A is back in the third place.
    EXPECT_EQ(view.groups().selectedRow(), 2);
}

TEST_F(PublicationSettings, AGroupIsJudgedByItsFirstElement)
{
    struct Case {
        QString element;
        bool hasSettings;
        bool isValid;
    };
    // The cases fix these rules. An id alone, or an endDate of "null", is no setting. An empty
    // interval is accepted with a valid start, and a date may come with or without its time. The
    // end must lie after the start: 2026-03-01 to 2026-03-01 fails, to 2026-03-02 passes. A date
    // that cannot be read makes the group invalid. With two elements for one group, the first
    // decides even if the second is complete.
    const std::vector<Case> cases = {
        {"", false, false},
        {R"(<group id="12"/>)", false, false},
        {R"(<group id="12" endDate="null"/>)", false, false},
        {R"(<group id="12" seePastUnits="true"/>)", true, false},
        {R"(<group id="12" seePastUnits="true" unitInterval="0" startDate="2026-03-01"/>)", true, true},
        {R"(<group id="12" seePastUnits="true" unitInterval="" startDate="2026-03-01 00:00:00" endDate="null"/>)",
         true, true},
        {R"(<group id="12" seePastUnits="true" unitInterval="7" startDate="2026-03-01" endDate="2026-03-01"/>)",
         true, false},
        {R"(<group id="12" seePastUnits="true" unitInterval="7" startDate="2026-03-01" endDate="2026-03-02"/>)",
         true, true},
        {R"(<group id="12" seePastUnits="true" unitInterval="7" startDate="2026-03-01" endDate="soon"/>)",
         true, false},
        {R"(<group id="12" seePastUnits="true" unitInterval="7" startDate="later" endDate="2026-03-02"/>)",
         true, false},
        {R"(<group id="12" seePastUnits="true"/><group id="12" seePastUnits="true" unitInterval="0" startDate="2026-03-01"/>)",
         true, false},
    };
    const GroupPtr morningA = group("12", "Morning A");
    for (const Case& test : cases) {
        // A new view for each case, so that no working course is carried over from the one before.
        SettingsView fresh;
        fresh.setXhtml(std::make_shared<XHTML>(xml::parse(Menu.arg(test.element))));
        fresh.setGroupTrees({group("11", "Morning classes", {morningA})});
        EXPECT_EQ(fresh.hasSettings(*morningA), test.hasSettings) << test.element.toStdString();
        EXPECT_EQ(fresh.areSettingsValid(*morningA), test.isValid) << test.element.toStdString();
        // A group without settings does not stand in the way of a save; only one with invalid
        // settings does.
        EXPECT_EQ(fresh.canSave(), !test.hasSettings || test.isValid) << test.element.toStdString();
    }
}

TEST_F(PublicationSettings, TheFieldsShowTheStoredScheduleAndEveryChangeToItCounts)
{
    open(
        R"(<group id="12" seePastUnits="true" unitInterval="0" startDate="2026-03-01" endDate="2026-04-01"/>)"
        R"(<group id="13" seePastUnits="false" unitInterval="07" startDate="2026-03-01" endDate="null"/>)");
    tap(find("group Morning A"));
    EXPECT_EQ(find("allUnitAvaRadioButton")->property("text").toString(), "allUnitAvaRadioButton");
    EXPECT_TRUE(find("allUnitAvaRadioButton")->property("checked").toBool());
    // With every unit available at once there are no past units to choose about, so that choice is
    // disabled, and the stored interval of 0 shows as an empty field.
    EXPECT_FALSE(find("yesRadioButton")->isEnabled());
    EXPECT_EQ(find("unitIntervalTextInput")->property("text").toString(), "");
    EXPECT_EQ(find("endDateField")->property("date").toDateTime().date(), QDate(2026, 4, 1));
    // All units at once puts every mark on the start day.
    EXPECT_EQ(calendarMarks(), (QStringList{"U1 2026-03-01", "U2 2026-03-01", "U3 2026-03-01"}));

    // Taking the end date away is a change like any other, and the group stays valid.
    emitted.clear();
    tap(find("clearEndDateButton"));
    EXPECT_FALSE(view.selectedGroup().hasAttribute("endDate"));
    EXPECT_EQ(emitted, QStringList{"dirty"});
    EXPECT_EQ(status("Morning A"), "valid");

    tap(find("group Morning B"));
    EXPECT_TRUE(find("unitSuccessiveRadioButton")->property("checked").toBool());
    EXPECT_TRUE(find("noRadioButton")->property("checked").toBool());
    EXPECT_TRUE(find("yesRadioButton")->isEnabled());
    // The field shows the stored text as it is, while the calendar reads it as 7 days: 1, 8 and 15
    // March.
    EXPECT_EQ(find("unitIntervalTextInput")->property("text").toString(), "07");
    EXPECT_FALSE(find("endDateField")->property("date").isValid());
    EXPECT_EQ(find("endDateField")->property("text").toString(), "noEndDatePrompt");
    EXPECT_EQ(find("startDateField")->property("text").toString(), "1 March 2026");
    EXPECT_EQ(calendarMarks(), (QStringList{"U1 2026-03-01", "U2 2026-03-08", "U3 2026-03-15"}));

    // An end on the day of the start is refused, as it leaves no time in between. Taking the end
    // away makes the group valid again.
    pick("endDateField", QDate(2026, 3, 1));
    EXPECT_EQ(view.selectedGroup().attribute("endDate"), "2026-03-01 00:00:00");
    EXPECT_EQ(status("Morning B"), "invalid");
    EXPECT_FALSE(canTapSave());
    pick("endDateField", QDate());
    EXPECT_FALSE(view.selectedGroup().hasAttribute("endDate"));
    EXPECT_TRUE(canTapSave());

    // Choosing all units at once also resets the choice about past units, which was "false" for
    // this group, to "true".
    tap(find("allUnitAvaRadioButton"));
    EXPECT_EQ(view.selectedGroup().attribute("unitInterval"), "0");
    EXPECT_EQ(view.selectedGroup().attribute("seePastUnits"), "true");
    EXPECT_FALSE(find("noRadioButton")->isEnabled());
}

// Choosing units one after another puts the teacher in the interval field; the next press elsewhere
// takes the focus away from it while it is still empty.
TEST_F(PublicationSettings, UnitsOneAfterAnotherStayChosenUntilAnIntervalIsTyped)
{
    open(R"(<group id="13" seePastUnits="true" unitInterval="0" startDate="2026-03-01"/>)");
    // Morning A has nothing stored, so its interval before is empty; Morning B has 0, which on its
    // own means all units at once. The choice must hold from both starting points.
    for (const QString name : {"Morning A", "Morning B"}) {
        tap(find("group " + name));
        const QString before = view.selectedGroup().attribute("unitInterval");
        tap(find("unitSuccessiveRadioButton"));
        EXPECT_TRUE(find("unitIntervalTextInput")->hasActiveFocus());
        // The press takes the focus from the empty field before the release makes the choice.
        // Leaving the field empty must neither store an interval nor switch back to all units at
        // once.
        pressAndRelease(find("noRadioButton"));
        EXPECT_EQ(view.selectedGroup().attribute("seePastUnits"), "false") << name.toStdString();
        EXPECT_EQ(view.selectedGroup().attribute("unitInterval"), before) << name.toStdString();
        EXPECT_TRUE(find("unitSuccessiveRadioButton")->property("checked").toBool()) << name.toStdString();
        EXPECT_FALSE(find("allUnitAvaRadioButton")->property("checked").toBool()) << name.toStdString();
        EXPECT_TRUE(find("noRadioButton")->property("checked").toBool()) << name.toStdString();
        EXPECT_TRUE(find("yesRadioButton")->isEnabled()) << name.toStdString();

        typeInto(find("unitIntervalTextInput"), "5");
        // One press does two things here: the field loses the focus and its 5 is stored, then the
        // release sets the choice about past units.
        pressAndRelease(find("yesRadioButton"));
        EXPECT_EQ(view.selectedGroup().attribute("unitInterval"), "5") << name.toStdString();
        EXPECT_EQ(view.selectedGroup().attribute("seePastUnits"), "true") << name.toStdString();
        EXPECT_TRUE(find("unitSuccessiveRadioButton")->property("checked").toBool()) << name.toStdString();
    }
    // Looking at another group and back shows what is stored, and nothing more.
    tap(find("group Evening class"));
    EXPECT_FALSE(find("unitSuccessiveRadioButton")->property("checked").toBool());
    EXPECT_FALSE(find("yesRadioButton")->isEnabled());
}

TEST_F(PublicationSettings, TheAboutTextsAreStoredTrimmedAndTheStartAddressIsEscaped)
{
    open();
    QMetaObject::invokeMethod(find("tabBar"), "setCurrentIndex", Q_ARG(int, 2));
    settle();
    EXPECT_EQ(view.skinState(), "about");

    // The blanks are added to the name already in the field. Trimmed, the name is the same as
    // before, so the caption stays and no change is reported.
    typeInto(find("aboutCourseNameTextInput"), "   ");
    pressKey(Qt::Key_Tab);
    typeInto(find("aboutAuthorTextInput"), "  Ruth Lindqvist ");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(view.course().attribute("caption"), "English for Travel");
    // Clearing the old name first leaves only blanks, which trim to an empty caption. That is a
    // change and is stored.
    find("aboutCourseNameTextInput")->setProperty("text", "   ");
    typeInto(find("aboutCourseNameTextInput"), " ");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(view.course().attribute("caption"), "");
    EXPECT_EQ(view.course().attribute("author"), "Ruth Lindqvist");
    // The description was passed through but not changed.
    EXPECT_FALSE(view.course().hasAttribute("description"));
    // One change is the author and the other the emptied caption.
    EXPECT_EQ(emitted, (QStringList{"dirty", "dirty"}));

    EXPECT_EQ(find("directStartURLLabel")->property("text").toString(),
              "https://learn.example/courses/Player.php?prefix=harbour&course=c1");
    // The prefix and the course id are escaped as values: & becomes %26, = becomes %3D, a space
    // %20 and # becomes %23. Unescaped, they would split the query or cut it short.
    settings.prefix = "a&b=c";
    view.course().setAttribute("id", "c 1#x");
    EXPECT_EQ(view.directStartURL(),
              "https://learn.example/courses/Player.php?prefix=a%26b%3Dc&course=c%201%23x");
    // An empty prefix keeps its parameter in the address, with nothing after the equals sign.
    settings.prefix.clear();
    EXPECT_EQ(view.directStartURL(), "https://learn.example/courses/Player.php?prefix=&course=c%201%23x");
}

TEST_F(PublicationSettings, TheWelcomeEmailGoesToTheSelectedGroupOnly)
{
    open();
    QMetaObject::invokeMethod(find("tabBar"), "setCurrentIndex", Q_ARG(int, 1));
    settle();
    EXPECT_EQ(view.skinState(), "email");
    tap(find("sendAlertEmailCheckbox"));
    EXPECT_EQ(view.course().attribute("sendNotifications"), "true");
    EXPECT_EQ(emitted, QStringList{"dirty"});

    emitted.clear();
    // The signal is raised directly, so this holds whatever state the button is in: with no group
    // selected, no email is asked for.
    QMetaObject::invokeMethod(find("welcomeEmailButton"), "clicked");
    EXPECT_TRUE(emitted.isEmpty());
    tap(find("group Readers"));
    tap(find("welcomeEmailButton"));
    EXPECT_EQ(emitted, QStringList{"sendEmail c1 30"});
}

TEST_F(PublicationSettings, TheScreenWaitsForItsDocumentAndGroupsAndGivesACourseAPublication)
{
    // The groups come before the document here, the other way round from open(). Until the
    // document is there, the tree stays empty and saving is blocked.
    view.setGroupTrees({group("30", "Readers")});
    show(view);
    EXPECT_FALSE(canTapSave());
    EXPECT_TRUE(view.calendar->dataProvider().empty());
    EXPECT_EQ(find("groupTree")->property("count").toInt(), 0);

    const QString bare = R"(<orvel><head><script id="model" type="application/xml"><menu>
        <course id="c9"><unit id="u1"/></course></menu></script></head><body/></orvel>)";
    document = std::make_shared<XHTML>(xml::parse(bare));
    view.setXhtml(document);
    settle();
    EXPECT_TRUE(canTapSave());
    EXPECT_EQ(find("groupTree")->property("count").toInt(), 1);
    // A course can be saved with no groups at all, since there is then none with invalid settings.
    view.setGroupTrees({});
    settle();
    EXPECT_TRUE(canTapSave());
    EXPECT_TRUE(view.course().child("publication"));
    // The missing publication is added to the working course only. The document gets it with the
    // save, and adding it is not reported as a change.
    EXPECT_FALSE(stored("c9").child("publication"));

    tap(find("saveButton"));
    EXPECT_TRUE(stored("c9").child("publication"));
    EXPECT_EQ(emitted, (QStringList{"saveCourse"}));
}

} // namespace vindemar::test
