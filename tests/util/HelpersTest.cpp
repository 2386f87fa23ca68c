/*
 * Covers small helpers that have little to do with each other: class names, view states,
 * coordinate spaces, bound calls, device features and an ordered map. Each test builds its own
 * objects, and the one on devices changes the sandbox's device before each question, since the
 * helpers it asks take no device as an argument.
 */
#include "platform/messaging/Proxy.h"
#include "platform/xml/Node.h"
#include "tests/support/Sandbox.h"
#include "util/ClassUtil.h"
#include "util/Closure.h"
#include "util/PlayerUtils.h"
#include "util/PointUtil.h"
#include "util/RetinaRuntimeDPIProvider.h"
#include "util/StateUtil.h"
#include "util/VectorMap.h"

#include <QQuickItem>

namespace vindemar::test {

using Helpers = Sandbox;

TEST_F(Helpers, AnObjectIsNamedByItsExactClass)
{
    const Proxy proxy("name");
    const QObject plain;
    const QTimer timer;
    const QObject* object = &proxy;

    EXPECT_EQ(ClassUtil::getClassAsString(object), "Proxy");
    EXPECT_EQ(ClassUtil::getQualifiedClassNameAsString(object), "vindemar.Proxy");
    EXPECT_THAT([] { ClassUtil::getClassAsString<QObject>(nullptr); }, FailsWith("must take a Class"));
    // The first object sets the class and the others may derive from it. A QTimer is a QObject,
    // but a plain QObject is no QTimer, so the reverse order gives null.
    EXPECT_EQ(ClassUtil::checkObjectClasses({&plain, &timer}), &typeid(QObject));
    EXPECT_EQ(ClassUtil::checkObjectClasses({&timer, &plain}), nullptr);
}

TEST_F(Helpers, EnteringAnAddedStateRenewsTheSkinState)
{
    // Stands in for a component with just the two methods that adding states needs here, and notes
    // the current state at each renewal.
    struct {
        ViewStates& viewStates() { return states; }
        void invalidateSkinState() { entered << states.current(); }

        ViewStates states;
        QStringList entered;
    } component;

    StateUtil::addStates(component, {}, true);
    StateUtil::addStates(component, {"loading", "login"}, true);
    component.states.setCurrent("login");
    component.states.setCurrent("login");

    // "loading" was entered without being asked for, as the first state added to a component that
    // had none. Setting "login" a second time renews nothing.
    EXPECT_THAT(component.entered, ElementsAre("loading", "login"));
    EXPECT_THROW(component.states.setCurrent("title"), Error);
}

TEST_F(Helpers, ARectangleMovesBetweenSpacesButKeepsItsSize)
{
    QQuickItem root;
    QQuickItem doubled(&root);
    doubled.setPosition({10, 20});
    doubled.setScale(2);

    // The corner is scaled and then moved: 5 * 2 + 10 = 20 and 5 * 2 + 20 = 30. The item has no
    // size, so Qt's scaling about its centre starts from its own corner.
    EXPECT_EQ(PointUtil::convertRectangleCoordinateSpace({5, 5, 30, 40}, doubled, root),
              QRectF(20, 30, 30, 40));
}

TEST_F(Helpers, AClosurePassesItsOwnArgumentsBeforeTheBoundOnes)
{
    QString text = "ab";
    const auto insertAt = qOverload<qsizetype, const QString&>(&QString::insert);

    EXPECT_EQ(Closure::create(&text, insertAt, QString("-"))(1), "a-b");
}

TEST_F(Helpers, TheDeviceDecidesDensityAndRuntimeFeatures)
{
    const auto densityOf = [this](Device::Tablet tablet, int width) {
        device = Device::presentedAs(tablet);
        device.screenResolutionX = width;
        return RetinaRuntimeDPIProvider::runtimeDPI();
    };
    EXPECT_EQ(densityOf(Device::Tablet::iPad, 1536), 320);
    EXPECT_EQ(densityOf(Device::Tablet::iPad, 1500), 160);
    EXPECT_EQ(densityOf(Device::Tablet::Android, 2560), 160);
    EXPECT_TRUE(PlayerUtils::isDeckApplication());

    // The parts compare as numbers, from left to right. As text, "10" would sort before "9" and
    // the last case would fail.
    for (const auto& [version, hasFullscreen] : {std::pair("WIN 9,0,27,9", false),
                                                 {"WIN 9,0,28,0", true},
                                                 {"WIN 9,1,0,0", true},
                                                 {"WIN 10,0,0,0", true}}) {
        device.runtimeVersion = version;
        EXPECT_EQ(PlayerUtils::hasFullscreenMode(), hasFullscreen) << version;
    }
}

TEST_F(Helpers, AVectorMapKeepsTheOrderOfLastPutsAndKeysByIdentity)
{
    const xml::Node a = xml::Node::element("gap");
    const xml::Node twin = a.copy();
    const xml::Node c = a.copy();
    VectorMap<xml::Node, int> map;

    map.put(a, 1);
    map.put(twin, 2);
    map.put(c, 3);
    // Putting a key again moves it to the end with its new value, so the order is now twin, c, a.
    map.put(a, 4);
    EXPECT_EQ(map.remove(c), 3);
    EXPECT_THAT([&] { map.put({}, 5); }, FailsWith("null key"));

    EXPECT_THAT(map.keys(), ElementsAre(twin, a));
    EXPECT_THAT(map.values(), ElementsAre(2, 4));
    EXPECT_FALSE(map.containsKey(c));
}

} // namespace vindemar::test
