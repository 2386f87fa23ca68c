import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The logout control: quiet until it is pressed.
Button {
    id: button

    property string accessibleName: text

    implicitWidth: Math.max(90, label.implicitWidth + Theme.wide * 2)
    implicitHeight: Math.max(30, Theme.touch)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallSize + 1
    font.weight: Font.DemiBold
    Accessible.name: accessibleName
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State {
            name: "up"
            PropertyChanges {
                target: face
                color: Theme.card
                border.color: Theme.line
            }
            PropertyChanges {
                target: label
                color: Theme.text
            }
        },
        State {
            name: "over"
            PropertyChanges {
                target: face
                color: Theme.accentSoft
                border.color: Theme.accent
            }
            PropertyChanges {
                target: label
                color: Theme.text
            }
        },
        State {
            name: "down"
            PropertyChanges {
                target: face
                color: Theme.accent
                border.color: Theme.accentPressed
            }
            PropertyChanges {
                target: label
                color: Theme.accentText
            }
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: button
                opacity: 0.5
            }
        }
    ]
    transitions: Transition {
        ColorAnimation {
            target: face
            duration: 120
        }
        ColorAnimation {
            target: label
            duration: 120
        }
    }

    contentItem: Text {
        id: label

        text: button.text
        font: button.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        id: face

        radius: height / 2
        color: Theme.card
        border.width: 1
        border.color: Theme.line
    }
}
