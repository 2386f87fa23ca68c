/*
 * Drives the publication screen in a window together with its mediator and a scripted service,
 * from a teacher's taps to the arguments of the remote call. The fixture logs in and sets the menu
 * before it registers the mediator, so the view can be filled before it is shown. A test that
 * saves or mails scripts the service's answer, taps, calls settleAll() and then reads the recorded
 * calls, the notifications sent and the screen itself.
 */
#include "platform/core/Clock.h"
#include "platform/xml/Parser.h"
#include "publication/SettingsMediator.h"
#include "services/course/CourseProxy.h"
#include "services/notifications/VindemarNotifications.h"
#include "tests/services/Services.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

namespace {

// The screen works on course c1. Course c2 is there to show that a save sends the menu as a whole
// and not just the edited course.
const QString Menu = R"(<orvel><head><script id="model" type="application/xml"><menu id="54">
    <course id="c1" caption="English for Travel">
        <unit id="u1"/><unit id="u2"/><unit id="u3"/>
        <publication/>
    </course>
    <course id="c2" caption="Business English"><unit id="b1"/><publication/></course>
    </menu></script></head><body/></orvel>)";

} // namespace

/// The teacher's screen in a real window, with its mediator, against the stand-in.
class Publishing : public Services, public ScreenDriver {
protected:
    Publishing()
    {
        registerPublicationSkins(engine);
        facade->registerProxy<CourseProxy>();
        loadAccount();
        logIn({.email = TeacherEmail, .password = TeacherPassword});
        // The path given here comes back as the first argument of courseSave.
        menu = std::make_shared<XHTML>(xml::parse(Menu),
                                       std::make_shared<Href>(Href::MENU_XHTML, "c1/menu.xml"));
        the<OrvelProxy>().setMenuXHTML(menu);
        window.resize(1280, 800);
        facade->registerMediator<SettingsMediator>("SettingsMediator", &view);
        show(view);
        facade->takeSent();
    }
    // The mediator was given a pointer to view, so it is removed here, before the member view is
    // destroyed.
    ~Publishing() override { facade->removeMediator("SettingsMediator"); }

    void settleAll()
    {
        // Both bases have a settle(), so each call is qualified. The service goes first, so what
        // its answer changes in the view is there when the screen settles.
        Online::settle();
        ScreenDriver::settle();
    }

    /// A start today, and every unit at once.
    void publishToMorningA()
    {
        tap(find("group Morning A"));
        tap(find("allUnitAvaRadioButton"));
        tap(find("startDateField"));
        tap(find("startDateFieldSet"));
    }

    // The element a save must contain after publishToMorningA(): an interval of 0 for every unit
    // at once, today at midnight as the start, and no endDate attribute.
    QString published() const
    {
        return QString(R"(<group id="12" unitInterval="0" seePastUnits="true" startDate="%1 00:00:00"/>)")
            .arg(Clock::current().now().date().toString("yyyy-MM-dd"));
    }

    int sent(const QString& operation) const { return int(service.operations().count(operation)); }

    XHTMLPtr menu;
    SettingsView view;
};

TEST_F(Publishing, TheTeachersGroupsArePublishedAndTheWholeMenuIsSaved)
{
    EXPECT_EQ(find("group All classes")->property("level").toInt(), 0);
    EXPECT_EQ(find("group Morning A")->property("level").toInt(), 2);
    publishToMorningA();
    EXPECT_THAT(facade->takeSent(), Contains("jx/item_dirty"));
    EXPECT_EQ(facade->last(JXNotifications::ITEM_DIRTY), "settings");

    service.answer("courseSave", true);
    tap(find("saveButton"));
    settleAll();
    // An ASSERT, because argumentsOf() below needs a call to read from.
    ASSERT_EQ(sent("courseSave"), 1);
    const QString text = service.argumentsOf("courseSave").at(1).toText();
    EXPECT_THAT(text, HasText(published()));
    EXPECT_THAT(text, HasText(R"(<course id="c2" caption="Business English">)"));
    EXPECT_EQ(service.argumentsOf("courseSave").at(0).toText(), "c1/menu.xml");
    EXPECT_THAT(facade->takeSent(), Contains("vindemar/course_saved"));
}

TEST_F(Publishing, AFailedSaveKeepsTheScreenWithTheTeachersWorkAndSaysSoUntilASaveGoesThrough)
{
    int backs = 0;
    QObject::connect(&view, &SettingsView::back, &view, [&] { ++backs; });
    publishToMorningA();
    service.fail("courseSave", "101", "The disk is full.");
    tap(find("saveButton"));
    settleAll();
    EXPECT_THAT(facade->takeSent(), Contains("vindemar/course_save_error"));
    EXPECT_EQ(backs, 0) << "the screen stays";
    QQuickItem* message = find("saveErrorLabel");
    ASSERT_NE(message, nullptr);
    EXPECT_GT(message->height(), 0);
    EXPECT_THAT(message->property("text").toString(), HasText("could not be saved"));
    // The teacher's work is still on the screen, and in the menu, so a second try sends it again.
    tap(find("group Morning A"));
    EXPECT_TRUE(find("allUnitAvaRadioButton")->property("checked").toBool());
    EXPECT_THAT(menu->toXMLString(), HasText(published()));
    EXPECT_TRUE(find("saveButton")->isEnabled());

    // The scripted failure is lifted before the new answer is set. The count below is 2 because
    // the failed call is counted as well.
    service.restore("courseSave");
    service.answer("courseSave", true);
    tap(find("saveButton"));
    settleAll();
    EXPECT_EQ(sent("courseSave"), 2);
    EXPECT_THAT(service.argumentsOf("courseSave").at(1).toText(), HasText(published()));
    EXPECT_EQ(backs, 1) << "the screen leaves once the course is saved";
    EXPECT_EQ(shown("saveErrorLabel"), nullptr);
}

TEST_F(Publishing, TheWelcomeEmailIsAskedForTheSelectedGroup)
{
    tap(find("group Evening class"));
    QMetaObject::invokeMethod(find("tabBar"), "setCurrentIndex", Q_ARG(int, 1));
    settleAll();
    service.answer("sendWelcomeEmail", true);
    tap(find("welcomeEmailButton"));
    settleAll();
    ASSERT_EQ(sent("sendWelcomeEmail"), 1);
    // The group goes as its number, 14 for Evening class, after the course's XML in argument 0.
    EXPECT_EQ(service.argumentsOf("sendWelcomeEmail").at(1).toNumber(), 14);
    EXPECT_THAT(service.argumentsOf("sendWelcomeEmail").at(0).toText(), HasText(R"(<course id="c1")"));
}

TEST_F(Publishing, ALaterMenuOrLoginReachesTheScreenButTheCopyTakenStays)
{
    // Emptying the trees first makes sure that the groups seen after the second login came from
    // that login.
    view.setGroupTrees({});
    settleAll();
    EXPECT_TRUE(view.groups().groups().isEmpty());
    logIn({.email = TeacherEmail, .password = TeacherPassword});
    settleAll();
    EXPECT_FALSE(view.groups().groups().isEmpty());

    auto reloaded =
        std::make_shared<XHTML>(xml::parse(QString(Menu).replace("English for Travel", "Travel English")));
    facade->sendNotification(JXNotifications::MENU_XHTML_LOADED, reloaded);
    settleAll();
    EXPECT_EQ(view.course().attribute("caption"), "English for Travel");

    // A second view that holds no copy yet takes the new caption, so the old caption in the first
    // view is a copy kept and not a notification lost.
    SettingsView fresh;
    facade->registerMediator<SettingsMediator>("FreshSettingsMediator", &fresh);
    facade->sendNotification(JXNotifications::MENU_XHTML_LOADED, reloaded);
    EXPECT_EQ(fresh.course().attribute("caption"), "Travel English");
    // The view is a local, so its mediator has to go before it does.
    facade->removeMediator("FreshSettingsMediator");
}

} // namespace vindemar::test
