import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The round arrow button at one end of a scroll bar.
AbstractButton {
    id: button

    property color tint: Theme.mutedText
    /// Which way the arrow points: Qt.UpArrow, Qt.DownArrow, Qt.LeftArrow or Qt.RightArrow.
    property int direction: Qt.UpArrow

    state: !enabled ? "disabled" : pressed ? "down" : hovered ? "over" : "up"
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

    background: Rectangle {
        objectName: "fill"
        radius: width / 2
        color: button.pressed ? Qt.darker(button.tint, 1.2) : button.tint
    }

    // A chevron: two corners of a square turned to point the arrow's way.
    contentItem: Item {
        objectName: "labelDisplay"

        Item {
            anchors.centerIn: parent
            width: Math.max(2, parent.width * 0.3)
            height: width
            rotation: ({
                    [Qt.UpArrow]: 45,
                    [Qt.RightArrow]: 135,
                    [Qt.DownArrow]: 225,
                    [Qt.LeftArrow]: 315
                })[button.direction]
            Rectangle {
                width: parent.width
                height: 1.5
                color: Theme.card
            }

            Rectangle {
                width: 1.5
                height: parent.height
                color: Theme.card
            }
        }
    }
}
