import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// Turns only while something is under way.
BusyIndicator {
    id: spinner

    implicitWidth: 56
    implicitHeight: 56
    visible: running
    Accessible.name: qsTr("Loading")

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: Theme.accentSoft
        }

        Rectangle {
            width: 10
            height: 10
            radius: 5
            color: Theme.accent
            x: parent.width / 2 - 5
            y: 0

            transform: Rotation {
                origin.x: 5
                origin.y: spinner.height / 2
                angle: rotor.angle
            }
        }

        QtObject {
            id: rotor

            property real angle: 0
        }

        NumberAnimation {
            target: rotor
            property: "angle"
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
}
