import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The face of a course row: a card that darkens a little while it is pressed.
Button {
    id: button

    implicitWidth: 21
    implicitHeight: 21
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State {
            name: "up"
        },
        State {
            name: "over"
        },
        State {
            name: "down"
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: button
                opacity: 0.5
            }
        }
    ]

    contentItem: Text {
        text: button.text
        font.family: Theme.fontFamily
        color: Theme.text
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            visible: button.state !== "over"
            color: Theme.card
            border.width: 1
            border.color: Theme.line
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            visible: button.state === "over"
            color: Theme.card
            border.width: 1
            border.color: Theme.accent
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            visible: button.state === "down"
            color: Theme.accentSoft
        }
    }
}
