import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The tablet's control over a typed gap or a drop target. It takes the gap's room, which is just as wide
// as its text: the text starts just inside the left edge, and scrolls only while it is typed in, so that
// none of it is hidden. A typed gap has a border; a drop target has only a line under it, from 2 px left of the
// control to 1 px short of its right edge, and shows a drag that it would take by its fill. Disabled, it
// keeps its full colour.
TextField {
    id: field
    objectName: "textDisplay"

    property bool dragOver: false

    padding: 0
    leftPadding: 2
    autoScroll: activeFocus
    opacity: 1
    selectByMouse: !readOnly
    Accessible.name: qsTr("Gap")
    background: Item {
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            visible: !field.readOnly
            color: Theme.card
            border.color: field.activeFocus ? Theme.accent : Theme.mutedText
            border.width: 1
            radius: 3
        }

        Rectangle {
            anchors.fill: parent
            visible: field.readOnly && field.dragOver
            color: Theme.accentSoft
        }

        // Placed 2 px left of the control and 1 px above it; the line runs at its own height + 1.
        Item {
            objectName: "dropTargetBorder"
            x: -2
            y: -1
            width: field.width + 2
            height: field.height + 2
            visible: field.readOnly

            Rectangle {
                x: 0
                y: field.height + 1
                width: field.width + 1
                height: 1
                color: "black"
            }
        }
    }
}
