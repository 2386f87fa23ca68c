import QtQuick
import Vindemar.Ui

// One unit of the course: its caption over a dotted rule. A unit that is not yet open is greyed and
// shows a lock; it cannot be picked. A press and hold lifts the row so that it can be dragged elsewhere.
Item {
    id: row

    required property int index
    required property string caption
    required property string enabledFlag
    readonly property ListView list: ListView.view
    readonly property bool isCurrent: ListView.isCurrentItem
    readonly property bool isLocked: (Number(enabledFlag) & 8) !== 0

    implicitHeight: Math.max(Theme.touch + Theme.gap, captionText.implicitHeight + Theme.padding)
    enabled: !isLocked
    z: press.held ? 2 : 0
    Accessible.role: Accessible.ListItem
    Accessible.name: captionText.text

    Rectangle {
        id: face

        anchors.fill: parent
        radius: Theme.radius - 4
        color: row.isCurrent ? Theme.accentSoft : press.pressed ? Theme.ground : "transparent"
        border.width: press.held ? 2 : 0
        border.color: Theme.accent
        scale: press.held ? 1.02 : 1
    }

    Rectangle {
        width: 4
        height: parent.height - Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        radius: 2
        color: Theme.accent
        visible: row.isCurrent
    }

    Text {
        id: captionText

        objectName: "unitCaption"
        anchors.left: parent.left
        anchors.leftMargin: Theme.padding
        anchors.right: lock.visible ? lock.left : parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: row.isCurrent ? Font.DemiBold : Font.Normal
        color: row.isLocked ? Theme.mutedText : Theme.text
    }

    // A small padlock.
    Item {
        id: lock

        objectName: "unitLock"
        visible: row.isLocked
        width: 14
        height: 18
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            width: 10
            height: 10
            x: 2
            radius: 5
            color: "transparent"
            border.width: 2
            border.color: Theme.mutedText
        }

        Rectangle {
            y: 7
            width: 14
            height: 11
            radius: 2
            color: Theme.mutedText
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.padding
        spacing: 4
        visible: row.index < row.list.count - 1 && !row.isCurrent

        Repeater {
            model: Math.max(0, Math.floor((row.width - Theme.padding * 2) / 6))

            Rectangle {
                width: 2
                height: 2
                radius: 1
                color: Theme.line
            }
        }
    }

    MouseArea {
        id: press

        property bool held: false

        anchors.fill: parent
        pressAndHoldInterval: 500
        onClicked: {
            if (!held)
                row.list.currentIndex = row.index;
        }
        onPressAndHold: {
            if (row.list.dragEnabled) {
                held = true;
                preventStealing = true;
            }
        }
        onReleased: mouse => {
            if (!held)
                return;
            const point = mapToItem(row.list.contentItem, mouse.x, mouse.y);
            const target = row.list.indexAt(point.x, point.y);
            held = false;
            preventStealing = false;
            if (target >= 0 && target !== row.index)
                row.list.rowMoved(row.index, target);
        }
        onCanceled: {
            held = false;
            preventStealing = false;
        }
    }
}
