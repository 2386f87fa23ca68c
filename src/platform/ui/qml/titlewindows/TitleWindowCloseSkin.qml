import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The close button of a titled window.
Button {
    id: button

    // Given by the window's owner, in the learner's language.
    property string accessibleName: ""

    implicitWidth: 50
    implicitHeight: 50
    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    Accessible.name: accessibleName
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
        color: button.down ? Theme.line : button.hovered ? Theme.ground : "transparent"
    }

    contentItem: Image {
        source: "BackButton.svg"
        sourceSize.width: 24
        sourceSize.height: 24
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
}
