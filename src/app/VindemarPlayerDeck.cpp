/*
 * Sets up the player before it joins the window and turns swipes into notifications. startIn runs
 * onInitialize first, which picks the configuration file and the facade, and attaches the item to
 * the window last, so the stage handlers find that work done. The rich-text options wait in a
 * member until there is a window to give them to.
 */
#include "app/VindemarPlayerDeck.h"

#include "app/Facades.h"
#include "platform/core/Device.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Launch.h"
#include "richtext/Options.h"
#include "services/notifications/CommonNotifications.h"
#include "util/RemoteDelegate.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vindemar {

VindemarPlayerDeck::VindemarPlayerDeck(QQuickItem* parent)
    : PlayerApplication(parent)
{
    connectGuarded(&m_swipes, &SwipeDetector::swiped, this, [this](int offsetX) { onGestureSwipe(offsetX); });
}

void VindemarPlayerDeck::onInitialize()
{
    const QString version = Device::current().runtimeVersion;
    // The text before the first space names the platform, so "AND 1,2" gives "AND". An empty
    // version gives an empty name and ends in the throw below.
    const QString platform = version.split(' ').value(0);
    if (platform == "IOS")
        Launch::current().parameters.insert("configFile", "ios-config.xml");
    else if (platform == "AND")
        Launch::current().parameters.insert("configFile", "android-config.xml");
    else
        throw Error("Unsupported platform - " + version);
    // The throw above leaves these options unset, which is why onAddedToStage tests them before
    // use.
    m_richTextOptions = {.medium = platform == "IOS" ? "ios" : "android",
                         .fontSizeOffset = 4,
                         .touchDropDowns = true,
                         .tabletGaps = true};

    RemoteDelegate::setShowBusyCursor(false);
    setVersionNumber(QCoreApplication::applicationVersion());
    setFacade(&PlayerApplicationFacade::getInstance());
}

void VindemarPlayerDeck::startIn(QQuickWindow& window, QQmlEngine& engine)
{
    QQmlEngine::setContextForObject(this, engine.rootContext());
    guarded([this] { onInitialize(); });
    // The signals below report later changes, so the present size has to be copied once by hand.
    setSize(window.size());
    connect(&window, &QWindow::widthChanged, this, [this](int width) { setWidth(width); });
    connect(&window, &QWindow::heightChanged, this, [this](int height) { setHeight(height); });
    setParentItem(window.contentItem());
}

void VindemarPlayerDeck::onGestureSwipe(double offsetX)
{
    // Without a facade, as before onInitialize has set one, the swipe is dropped.
    if (!facade())
        return;
    if (offsetX < 1)
        facade()->sendNotification(CommonNotifications::GESTURE_SWIPE_LEFT, offsetX);
    else
        facade()->sendNotification(CommonNotifications::GESTURE_SWIPE_RIGHT, offsetX);
}

void VindemarPlayerDeck::onAddedToStage()
{
    PlayerApplication::onAddedToStage();
    // Every rich text in the player's window, pop-ups included, is shown as the tablet shows it.
    if (m_richTextOptions)
        richtext::RichTextOptions::setFor(*window(), *m_richTextOptions);
    m_swipes.watch(window());
}

void VindemarPlayerDeck::onRemovedFromStage()
{
    PlayerApplication::onRemovedFromStage();
    m_swipes.watch(nullptr);
}

} // namespace vindemar
