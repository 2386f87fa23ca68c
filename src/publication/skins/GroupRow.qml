pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Vindemar.Ui
import Vindemar.Publication

// One learner group of the tree: its branch arrow, a badge, its name in the colour of its settings, and a
// button that deletes those settings.
ItemDelegate {
    id: row

    // Taking the focus on a press ends a typed interval, for the group it was typed for, before the row
    // is chosen.
    focusPolicy: Qt.StrongFocus

    required property int index
    required property string name
    required property int level
    required property bool hasChildren
    required property bool open
    required property string status
    required property bool bold
    required property GroupTree tree

    readonly property color statusColour: status === "valid" ? Theme.success : status === "invalid" ? Theme.danger : Theme.text
    readonly property bool selected: tree !== null && tree.selectedRow === index

    objectName: "group " + name
    implicitHeight: Theme.touch + 4
    topPadding: 0
    bottomPadding: 0
    leftPadding: Theme.gap + level * Theme.padding
    rightPadding: Theme.gap
    Accessible.name: name
    onClicked: tree.select(index)

    background: Rectangle {
        radius: 8
        color: row.selected ? Theme.accentSoft : row.down ? Theme.ground : "transparent"
    }

    contentItem: Row {
        spacing: 4

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: Theme.touch
            objectName: "toggle " + row.name
            visible: row.hasChildren
            Accessible.role: Accessible.Button
            Accessible.name: row.open ? qsTr("Close %1").arg(row.name) : qsTr("Open %1").arg(row.name)

            TapHandler {
                onTapped: row.tree.toggle(row.index)
            }

            Shape {
                anchors.centerIn: parent
                width: 12
                height: 12
                rotation: row.open ? 90 : 0
                antialiasing: true

                Behavior on rotation  {
                    NumberAnimation {
                        duration: 120
                    }
                }

                ShapePath {
                    fillColor: Theme.mutedText
                    strokeColor: "transparent"
                    startX: 3
                    startY: 1

                    PathLine {
                        x: 10
                        y: 6
                    }

                    PathLine {
                        x: 3
                        y: 11
                    }
                }
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: Theme.touch
            visible: !row.hasChildren
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            radius: 13
            color: row.status === "valid" ? Theme.successSoft : row.status === "invalid" ? Theme.dangerSoft : Theme.ground
            border.width: 1
            border.color: Theme.line

            Text {
                anchors.centerIn: parent
                text: row.name.length > 0 ? row.name.charAt(0).toUpperCase() : ""
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
                color: row.statusColour
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 32 - 26 - remove.width - 3 * 4
            leftPadding: 6
            text: row.name
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: row.bold ? Font.Bold : Font.Normal
            color: row.statusColour
            elide: Text.ElideRight
        }

        Button {
            id: remove

            objectName: "delete " + row.name
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            height: Theme.touch
            visible: row.bold
            Accessible.name: qsTr("Delete the settings of %1").arg(row.name)
            onClicked: row.tree.requestDelete(row.index)

            background: Rectangle {
                anchors.centerIn: parent
                width: 28
                height: 28
                radius: 6
                color: remove.down ? Theme.danger : remove.hovered ? Theme.dangerSoft : "transparent"
            }

            contentItem: Item {
                Repeater {
                    model: [45, -45]

                    Rectangle {
                        required property int modelData

                        anchors.centerIn: parent
                        width: 14
                        height: 2
                        radius: 1
                        rotation: modelData
                        color: remove.down ? Theme.card : Theme.danger
                    }
                }
            }
        }
    }
}
