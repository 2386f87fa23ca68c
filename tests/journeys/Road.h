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

// The web engine's items come from a library built without type information, which the sanitizer's check
// of member calls cannot tell from a fault: the walks over every item on the screen leave that check out.
#define VINDEMAR_WALKS_EVERY_ITEM __attribute__((no_sanitize("vptr")))

namespace vindemar::test {

using namespace std::chrono_literals;

/// The learner's main road on the real window against the stand-in: login, a course, its units, the
/// progress tab and the logout, with a way to look at everything that the screen shows.
class Road : public Online, public ScreenDriver {
protected:
    Road()
    {
        registerSkins(engine);
        settings.setValue("video", "webHost", standIn->base().authority());
    }
    ~Road() override { quitPlayer(); }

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

    /// Lets answers, frames and a little time pass.
    void pass(std::chrono::milliseconds span = 1s)
    {
        for (auto passed = 0ms; passed < span; passed += 100ms) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(100ms);
        }
        Online::settle();
        ScreenDriver::settle();
    }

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

    bool waitUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 100 && !condition(); ++round)
            pass(100ms);
        return condition();
    }

    void waitForState(const QString& state)
    {
        ASSERT_TRUE(waitUntil([&] { return player->currentState() == state; }))
            << "still in " << player->currentState().toStdString() << " rather than " << state.toStdString();
        pass();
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

    /// The item of that name that is shown now, if there is one.
    QQuickItem* shown(const QString& name) const { return shownIn(window.contentItem(), name); }
    VINDEMAR_WALKS_EVERY_ITEM static QQuickItem* shownIn(QQuickItem* item, const QString& name)
    {
        if (!item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = shownIn(child, name))
                return found;
        }
        return nullptr;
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

    int sent(const QString& operation) const { return int(service.operations().count(operation)); }

    std::optional<VindemarPlayerDeck> player;
};

} // namespace vindemar::test
