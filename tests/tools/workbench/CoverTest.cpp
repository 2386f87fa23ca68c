/*
 * Shows a QML item that counts the taps and keys it gets, lays a workbench cover over it, and
 * checks that both counts stand still while the cover lives and that taps count again once it is
 * destroyed.
 */
#include "tools/workbench/Cover.h"

#include "tests/support/Screen.h"

#include <QQmlComponent>
#include <QTest>

namespace vindemar::test {

namespace {

/// What a screen covers: a player that counts the taps and keys that reach it.
constexpr auto PlayerQml = R"(
import QtQuick

Item {
    id: player
    property int taps: 0
    property int keys: 0

    MouseArea {
        anchors.fill: parent
        onClicked: player.taps++
    }
    Item {
        objectName: "keyTaker"
        Keys.onPressed: player.keys++
    }
}
)";

} // namespace

class Cover : public Screen {};

TEST_F(Cover, WhatTheScreenCoversTakesNeitherTapsNorKeysUntilTheScreenGoes)
{
    QQmlComponent component(&engine);
    component.setData(PlayerQml, QUrl());
    std::unique_ptr<QQuickItem> player(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(player, nullptr) << component.errorString().toStdString();
    show(*player);
    find("keyTaker")->forceActiveFocus();
    pressKey(Qt::Key_A);
    tap(player.get());
    // One of each shows that input reaches the item while it is uncovered; without that, the
    // unchanged counts below would prove nothing.
    ASSERT_EQ(player->property("keys").toInt(), 1);
    ASSERT_EQ(player->property("taps").toInt(), 1);

    // Declared outside the block so that it outlives the cover and its parent can still be read
    // afterwards.
    QQuickItem screen;
    {
        const workbench::Cover cover(screen, window);
        settle();
        EXPECT_EQ(screen.size(), window.contentItem()->size());
        pressKey(Qt::Key_A);
        tap(player.get());
        EXPECT_EQ(player->property("keys").toInt(), 1);
        EXPECT_EQ(player->property("taps").toInt(), 1);
    }
    EXPECT_EQ(screen.parentItem(), nullptr);
    tap(player.get());
    EXPECT_EQ(player->property("taps").toInt(), 2);
}

} // namespace vindemar::test
