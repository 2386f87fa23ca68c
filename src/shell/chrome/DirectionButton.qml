import QtQuick
import QtQuick.Controls.Basic
import Vindemar.Ui

// The round arrow button at one end of a scroll bar.
AbstractButton {
    id: button

    property color tint: Theme.mutedText

    opacity: enabled ? 1 : 0.5
    background: Rectangle {
        objectName: "fill"
        radius: width / 2
        color: button.pressed ? Qt.darker(button.tint, 1.2) : button.tint
    }
}
