import QtQuick
import Vindemar.Ui

// The groove that a thumb runs in.
ScrollBarPart {
    property color tint: Theme.line

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: parent.tint
    }
}
