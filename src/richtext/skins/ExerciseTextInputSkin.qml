import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The pointer's control over a typed gap or a drop target: its text and one line under it. The gap's room
// is just as wide as its text, so the text starts at the left edge and scrolls only while it is typed in.
// Disabled, it keeps its full colour and draws the line grey; focus shows in the line, never as a ring
// round the text. A drop target shows a drag that it would take by its fill.
TextField {
    id: field
    objectName: "textDisplay"

    property bool dragOver: false

    padding: 0
    autoScroll: activeFocus
    opacity: 1
    selectByMouse: !readOnly
    Accessible.name: qsTr("Gap")
    state: (enabled ? "normal" : "disabled") + (placeholderText !== "" && text === "" ? "WithPrompt" : "")
    states: [
        State {
            name: "normal"
        },
        State {
            name: "disabled"

            PropertyChanges {
                target: line
                color: Theme.mutedText
            }
        },
        State {
            name: "normalWithPrompt"
        },
        State {
            name: "disabledWithPrompt"

            PropertyChanges {
                target: line
                color: Theme.mutedText
            }
        }
    ]
    background: Item {
        Rectangle {
            anchors.fill: parent
            visible: field.dragOver
            color: Theme.accentSoft
        }

        Rectangle {
            id: line

            objectName: "line"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: field.activeFocus ? 2 : 1
            color: field.activeFocus ? Theme.accent : Theme.text
        }
    }
}
