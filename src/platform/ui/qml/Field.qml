import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// A text field with its label above it.
Column {
    id: field

    property alias label: caption.text
    property alias input: input
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias placeholderText: input.placeholderText
    property alias inputMethodHints: input.inputMethodHints

    spacing: 6

    Text {
        id: caption

        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Medium
        color: Theme.mutedText
        elide: Text.ElideRight
    }

    TextField {
        id: input

        width: parent.width
        implicitHeight: Theme.touch + 4
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        color: Theme.text
        leftPadding: 14
        rightPadding: 14
        selectByMouse: true
        Accessible.name: caption.text

        background: Rectangle {
            radius: 8
            color: input.enabled ? Theme.card : Theme.ground
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.accent : Theme.line
        }
    }
}
