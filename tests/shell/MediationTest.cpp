/*
 * Checks how OrvelFacade gives views their mediators as they join, move within or leave the
 * display, and how notifications are first offered as actions. PlainView is mapped to
 * PlainMediator, which writes its registration and removal to a shared journal. Putting a view
 * into the window is enough to trigger this, so tests change the parent item and then read the
 * journal. Views without a mapping serve to show what must be left alone.
 */
#include "platform/messaging/StateMachine.h"
#include "services/documents/Href.h"
#include "shell/OrvelFacade.h"
#include "shell/OrvelMediator.h"
#include "tests/support/Screen.h"

namespace vindemar::test {

namespace {

// Shared by all the mediators here, whichever facade made them, and therefore emptied when the
// fixture is set up.
QStringList journal;

class PlainView : public OrvelView {
    Q_OBJECT

protected:
    QUrl skinSource() const override
    {
        return QUrl::fromLocalFile(sourcePath("tests/platform/ui/skins/BareSkin.qml"));
    }
};
class ButtonsView : public OrvelView {
    Q_OBJECT

protected:
    QUrl skinSource() const override
    {
        return QUrl::fromLocalFile(sourcePath("tests/shell/skins/ButtonsSkin.qml"));
    }
};
// Q_OBJECT gives the class a meta object of its own; without it, Qt would report the class name as
// PlainView.
class DerivedView : public PlainView {
    Q_OBJECT
};

class PlainMediator : public OrvelMediator {
public:
    using OrvelMediator::OrvelMediator;

protected:
    void onRegister() override
    {
        // The base class goes first, here and in onRemove(), so an entry in the journal means that
        // its part is already done.
        OrvelMediator::onRegister();
        journal << "register " + mediatorName();
    }
    void onRemove() override
    {
        OrvelMediator::onRemove();
        journal << "remove " + mediatorName();
    }
};

/// Shows a view of its own while it is registered, as a screen laid over the window does.
class OwnerOfAView : public Mediator {
public:
    explicit OwnerOfAView(QQuickItem* parent)
        : Mediator("OwnerOfAView")
        , m_parent(parent)
    {
    }

protected:
    // Puts a view on the display in the middle of a registration, so the facade has to register a
    // second mediator before it has finished with the first.
    void onRegister() override { m_view->setParentItem(m_parent); }

private:
    QQuickItem* m_parent;
    // Owned by the mediator, so the view is destroyed along with it, even while a facade is being
    // taken down.
    std::unique_ptr<PlainView> m_view = std::make_unique<PlainView>();
};

} // namespace

class Mediation : public Screen {
protected:
    Mediation()
    {
        journal.clear();
        facade.mapView<PlainView, PlainMediator>();
    }

    // A member of the derived fixture, so it goes before the window that its base holds.
    OrvelFacade facade;
};

TEST_F(Mediation, EachViewOfAMappedClassGetsItsOwnMediatorWhileItIsOnTheDisplay)
{
    std::vector<std::unique_ptr<PlainView>> views(3);
    for (auto& view : views) {
        view = std::make_unique<PlainView>();
        view->setParentItem(window.contentItem());
    }
    ASSERT_EQ(journal.size(), 3);
    // A set drops duplicates, so three entries left means that three different mediator names were
    // given.
    EXPECT_EQ(QSet<QString>(journal.begin(), journal.end()).size(), 3);
    for (const auto& view : views)
        EXPECT_NE(facade.mediatorOf(view.get()), nullptr);

    views[1]->setParentItem(nullptr);
    // Turns the second entry into the one expected last: "register X" becomes "remove X". This
    // also alters the journal, which is not read again.
    EXPECT_EQ(journal.last(), journal[1].replace("register", "remove"));
    EXPECT_EQ(facade.mediatorOf(views[1].get()), nullptr);
}

TEST_F(Mediation, ADerivedClassGetsNoneAndMovingAViewGivesItANewOne)
{
    DerivedView derived;
    // The class is on the display but not mapped. Being derived from a mapped one does not count.
    derived.setParentItem(window.contentItem());
    EXPECT_TRUE(journal.isEmpty());

    QQuickItem other(window.contentItem());
    PlainView view;
    view.setParentItem(window.contentItem());
    // Reports the view a second time by hand; the journal must still hold one entry.
    facade.onViewAdded(&view);
    ASSERT_EQ(journal.size(), 1);
    const QString first = journal[0].mid(QString("register ").size());
    // The view is never without a parent in between, yet the old mediator goes and another comes:
    // one entry becomes three.
    view.setParentItem(&other);
    ASSERT_EQ(journal.size(), 3) << "moved straight from one container to another";
    EXPECT_EQ(journal[1], "remove " + first);
    EXPECT_TRUE(journal[2].startsWith("register PlainMediator"));

    PlainView inner;
    inner.setParentItem(&derived);
    journal.clear();
    // Only the outer view, which has no mediator, changes its parent; the mapped one inside it
    // must still be noticed.
    derived.setParentItem(&other);
    ASSERT_EQ(journal.size(), 2) << "a view inside a moved one moves with it";
    EXPECT_TRUE(journal[0].startsWith("remove PlainMediator"));
    EXPECT_TRUE(journal[1].startsWith("register PlainMediator"));
    EXPECT_EQ(facade.mediatorOf(&inner)->mediatorName(), journal[1].mid(QString("register ").size()));

    // Takes both off the display and clears the journal, so that the next entry can come only from
    // the view joining again.
    view.setParentItem(nullptr);
    inner.setParentItem(nullptr);
    journal.clear();
    view.setParentItem(&other);
    EXPECT_EQ(journal.size(), 1) << "a view that joins is told once";
}

TEST_F(Mediation, AFacadeThatGoesTakesTheViewsThatItsMediatorsOwnWithoutCallingBackIntoItself)
{
    // Made with new so that the test decides when it goes, while the fixture's facade remains.
    auto* owner = new OrvelFacade;
    owner->mapView<PlainView, PlainMediator>();
    owner->registerMediator<OwnerOfAView>(window.contentItem());
    // One mediator is the registered owner, the other belongs to the view that the owner put on
    // the display.
    ASSERT_EQ(owner->mediatorCount(), 2);
    // Destroying the owner destroys its view, which leaves the display while this facade is half
    // taken down. That departure must not lead back into it.
    delete owner;
    // The facade that stays saw the view go.
    EXPECT_EQ(facade.mediatorCount(), 0);
}

TEST_F(Mediation, AViewTakesItsSkinsButtonsAndBindingsSeeANewReferenceAtOnce)
{
    const auto names = [](const QList<QQuickItem*>& items) {
        QStringList names;
        for (const QQuickItem* item : items)
            names << item->property("label").toString();
        return names;
    };
    auto* kept = new QQuickItem;
    PlainView plain;
    // Set before the view has a skin, to see whether the skin's arrival overwrites it.
    plain.setActionContent({kept});
    plain.setParentItem(window.contentItem());
    EXPECT_EQ(plain.actionContent(), QList<QQuickItem*>{kept}) << "a skin without buttons leaves them";
    // Has no parent to delete it, so the test does.
    delete kept;

    ButtonsView view;
    view.setParentItem(window.contentItem());
    EXPECT_EQ(names(view.actionContent()), QStringList{"save"});
    EXPECT_EQ(names(view.navigationContent()), (QStringList{"menu", "help"}));

    int announced = 0;
    QObject::connect(&view, &OrvelView::hrefChanged, [&] { ++announced; });
    view.setHref(std::make_shared<Href>(Href::XHTML, "unit.xhtml", "courses"));
    // The skin's binding has the new address before the event loop has run.
    EXPECT_TRUE(textsShownIn(&view).contains("courses/unit.xhtml"));
    EXPECT_EQ(announced, 0) << "the mediator hears of it in the commit pass";
    // Runs the commit pass, in which the signal is sent, and sent once.
    settle();
    EXPECT_EQ(announced, 1);
}

TEST_F(Mediation, EveryNotificationButTheMachinesOwnIsOfferedAsAnActionFirst)
{
    QStringList offered;
    struct Watcher : Mediator {
        explicit Watcher(QStringList& offered)
            : Mediator("Watcher")
        {
            // The name of the notification on offer comes as the second argument; the body is not
            // used.
            listen(StateMachine::ACTION, [&offered](NoBody, const QString& action) { offered << action; });
        }
    };
    facade.registerMediator<Watcher>(offered);

    facade.sendNotification(NotificationName<>{"gesture_swipe_left"});
    // A notification of the state machine itself. Only the gesture may end up in the list.
    facade.sendNotification(StateMachine::CANCEL);

    EXPECT_EQ(offered, QStringList{"gesture_swipe_left"});
}

} // namespace vindemar::test

#include "MediationTest.moc"
