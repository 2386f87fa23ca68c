#pragma once

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "media/AudioPlayer.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"
#include "unit/UnitView.h"
#include "unit/WidgetKinds.h"
#include "unit/WidgetList.h"

#include <QTest>

namespace vindemar::test {

using namespace std::chrono_literals;

/// The real player in the real window, and the learner's ways about it: what the screen shows, its lists
/// and boards, and the login, the courses, the units and the progress tab. The fixture says how the
/// player's requests are answered.
class PlayerScreen : public ScreenDriver {
protected:
    explicit PlayerScreen(ManualClock& clock)
        : m_clock(clock)
    {
        registerSkins(engine);
    }

    /// Until no request is under way, those that answers lead to included.
    virtual void settleRequests() = 0;

    void launchPlayer()
    {
        player.emplace();
        player->onInitialize();
        show(*player);
    }

    /// The player closes as the process would end: its facade goes with it.
    void quitPlayer()
    {
        AudioPlayer::stopAllAudio();
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
    }

    /// Lets answers and frames pass, then a tenth of a second.
    void tick()
    {
        settleRequests();
        ScreenDriver::settle();
        m_clock.advance(100ms);
    }

    /// Lets answers, frames and a little time pass.
    void pass(std::chrono::milliseconds span = 1s)
    {
        for (auto passed = 0ms; passed < span; passed += 100ms)
            tick();
        settleRequests();
        ScreenDriver::settle();
    }

    bool waitUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 100 && !condition(); ++round)
            pass(100ms);
        return condition();
    }

    /// Lets time pass until the player shows that state, then a second more.
    void waitForState(const QString& state)
    {
        for (int round = 0; round < 60 && player->currentState() != state; ++round)
            pass(100ms);
        ASSERT_EQ(player->currentState(), state);
        pass();
    }

    /// Ticks until the player shows that state, then lets what comes of it pass, but no more time.
    void reachState(const QString& state)
    {
        for (int round = 0; round < 60 && player->currentState() != state; ++round)
            tick();
        ASSERT_EQ(player->currentState(), state);
        settleRequests();
        ScreenDriver::settle();
    }

    /// Types the login and taps the button; the answer is left to come.
    void typeLogin(const QString& email = LearnerEmail, const QString& password = LearnerPassword)
    {
        // A refused login leaves the key for another try.
        find("loginKeyInput")->setProperty("text", "");
        typeInto(find("loginKeyInput"), email);
        typeInto(find("passwordInput"), password);
        tap(find("loginButton"));
    }

    void logIn(const QString& email = LearnerEmail, const QString& password = LearnerPassword)
    {
        typeLogin(email, password);
        waitForState("title");
        ASSERT_TRUE(waitUntil([&] { return row("courseList", 0); })) << "no course list";
    }

    void logOut()
    {
        tap(find("logoutButton"));
        waitForState("login");
    }

    /// Opens a course of the list and waits for the first unit's widgets.
    void openCourse(int index = 0)
    {
        QQuickItem* course = row("courseList", index);
        ASSERT_TRUE(course) << "no course " << index;
        tap(course);
        ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; })) << "no unit shown";
        pass();
    }

    void startUnit(int index)
    {
        tap(row("unitList", index));
        ASSERT_TRUE(waitUntil([&] { return board() && board()->count() > 0; }));
        pass();
    }

    void openProgress()
    {
        ASSERT_TRUE(waitUntil([&] { return shown("progressViewNavigatorTab"); }));
        tap(find("progressViewNavigatorTab"));
        pass(2s);
    }

    /// A tap on the tab of the learner's courses, which shows the list or the open course's units.
    void backToCourses()
    {
        tap(find("myCoursesViewNavigatorTab"));
        pass();
    }

    /// Every text that a visible item shows, fields included.
    VINDEMAR_WALKS_EVERY_ITEM QStringList shownTexts() const
    {
        QStringList texts;
        QList<QQuickItem*> pending{window.contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (!item->isVisible() || item->opacity() == 0)
                continue;
            if (const QVariant text = item->property("text");
                text.typeId() == QMetaType::QString && !text.toString().isEmpty())
                texts << text.toString();
            pending << item->childItems();
        }
        return texts;
    }

    QString shownText(const QString& name) const
    {
        const QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }

    /// What the first error pop-up on the screen says of its error, when it says anything.
    QString shownError() const
    {
        QQuickItem* view = shown("errorView");
        const QString text = view ? view->property("errorText").toString() : QString();
        return !text.isEmpty() && textsShownIn(view).contains(text) ? text : QString();
    }

    /// Every item of that class under another, visible or not, in the order of a walk down the tree.
    template <typename T>
    static QList<T*> allOf(QQuickItem* item)
    {
        QList<T*> found;
        if (auto* match = qobject_cast<T*>(item))
            found.append(match);
        for (QQuickItem* child : item->childItems())
            found.append(allOf<T>(child));
        return found;
    }

    /// A row of a shown list, scrolled into sight; null when there is no such row.
    QQuickItem* row(const QString& listName, int index)
    {
        QQuickItem* list = shown(listName);
        if (!list || index >= list->property("count").toInt())
            return nullptr;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
        ScreenDriver::settle();
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    WidgetList* board() const { return qobject_cast<WidgetList*>(shown("widgetList")); }

    AbstractWidget* widget(const QString& id) const
    {
        if (WidgetList* list = board()) {
            for (AbstractWidget* each : list->widgets()) {
                if (each->xml().attribute("id") == id)
                    return each;
            }
        }
        ADD_FAILURE() << "no widget " << id.toStdString();
        return nullptr;
    }

    static QQuickItem* partOf(AbstractWidget* widget, const char* name)
    {
        return widget ? widget->findChild<QQuickItem*>(name) : nullptr;
    }

    /// A tap on a clip's play button, which counts it as heard.
    void playClip(const QString& id) { tap(partOf(widget(id), "playComponent")); }
    /// A tap on a document's picture, which opens it and counts it as read.
    void openDocument(const QString& id) { tap(partOf(widget(id), "thumbnailImage")); }

    /// A picture of the window for a person to look at, when VINDEMAR_SHOTS names a folder.
    void shoot(const QString& name)
    {
        const QString shots = qEnvironmentVariable("VINDEMAR_SHOTS");
        if (!shots.isEmpty())
            window.grabWindow().save(
                QString("%1/%2-%3x%4.png").arg(shots, name).arg(window.width()).arg(window.height()));
    }

    /// Pictures of the window at each size for a person to look at, when VINDEMAR_SHOTS names a folder.
    void shootEachSize(const QString& name)
    {
        if (qEnvironmentVariable("VINDEMAR_SHOTS").isEmpty())
            return;
        const QSize size = window.size();
        for (const QSize other : {size, QSize(768, 1024), QSize(1280, 800)}) {
            fitTo(other);
            shoot(name);
        }
        fitTo(size);
    }

    void fitTo(QSize size)
    {
        window.resize(size);
        player->setSize(size);
        ScreenDriver::settle();
    }

    std::optional<VindemarPlayerDeck> player;

private:
    ManualClock& m_clock;
};

/// The learner's main road on the real window against the stand-in, which also plays the outside video
/// service.
class Road : public Online, public PlayerScreen {
protected:
    Road()
        : PlayerScreen(clock)
    {
        settings.setValue("video", "webHost", standIn->base().authority());
    }
    ~Road() override { quitPlayer(); }

    void settleRequests() override { Online::settle(); }

    /// Lets time pass while a held call is under way, in steps small enough for each deadline to be seen.
    void passHolding(std::chrono::milliseconds span)
    {
        const auto step = std::min<std::chrono::milliseconds>(span, 500ms);
        for (auto passed = 0ms; passed < span; passed += step) {
            QTest::qWait(5);
            ScreenDriver::settle();
            clock.advance(step);
        }
        QTest::qWait(20);
        ScreenDriver::settle();
    }

    /// Time goes by as it does, each probe answered before the next is due.
    void letTimePass(std::chrono::seconds span)
    {
        for (auto passed = 0s; passed < span; passed += 30s) {
            clock.advance(30s);
            Online::settle();
        }
        pass();
    }

    /// Like `waitUntil`, while a held call is under way.
    bool waitHolding(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 100 && !condition(); ++round)
            passHolding(100ms);
        return condition();
    }

    /// Waits in real time, since the media backends run on their own.
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                Online::settle();
                return condition();
            },
            milliseconds);
    }

    /// Launches the player, logs in and opens the travel course, whose first unit starts.
    void openTheTravelCourse()
    {
        launchPlayer();
        waitForState("login");
        logIn();
        tap(row("courseList", 0));
        pass();
        ASSERT_TRUE(waitFor([&] { return board() && board()->count() == 7; }));
        pass();
    }

    int sent(const QString& operation) const { return int(service.operations().count(operation)); }
};

} // namespace vindemar::test
